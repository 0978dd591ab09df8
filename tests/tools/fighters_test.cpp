// SPDX-License-Identifier: GPL-3.0-or-later
// The eight character datafiles as the game reads them: a bitmap for every
// frame the character's attack reaches, each cropped to its pose and placed
// by its own size, and player 2's fighter the same figure facing the other
// way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>

#include "assets.h"
#include "fighters/roster_designs.h"
#include "palette.h"
#include "fighters/fighters.h"
#include "fighters/roster.h"
#include "present/allegro.h"
#include "present/catalogue.h"

namespace {

struct character_files {
    DATAFILE *file[3] = {nullptr, nullptr, nullptr};  // by player number
};

class fighter_files : public ::testing::Test {
protected:
    static character_files loaded[ROSTER_SIZE];
    static void SetUpTestSuite()
    {
        for (int c = 0; c < ROSTER_SIZE; ++c) {
            loaded[c].file[1] = load_datafile(roster[c].player_1_datafile);
            loaded[c].file[2] = load_datafile(roster[c].player_2_datafile);
        }
    }
    static void TearDownTestSuite()
    {
        for (character_files &f : loaded)
            for (DATAFILE *&d : f.file)
                if (d) {
                    unload_datafile(d);
                    d = nullptr;
                }
    }
    void SetUp() override
    {
        for (int c = 0; c < ROSTER_SIZE; ++c) {
            ASSERT_NE(loaded[c].file[1], nullptr) << roster[c].player_1_datafile << " does not load";
            ASSERT_NE(loaded[c].file[2], nullptr) << roster[c].player_2_datafile << " does not load";
        }
    }
    // The highest frame the game may show of character c: the poses and
    // every frame its move sequence names.
    static int highest_shown_frame(int c)
    {
        int highest = VICTORY_FRAME;
        for (const char *m = roster[c].move_sequence; *m; ++m)
            highest = std::max(highest, move_code_frame(*m));
        return highest;
    }
    static BITMAP *frame(int c, int player, int n) { return (BITMAP *)loaded[c].file[player][n].dat; }
};
character_files fighter_files::loaded[ROSTER_SIZE];

bool row_has_ink(BITMAP *b, int y)
{
    for (int x = 0; x < b->w; ++x)
        if (getpixel(b, x, y) != 0) return true;
    return false;
}

bool column_has_ink(BITMAP *b, int x)
{
    for (int y = 0; y < b->h; ++y)
        if (getpixel(b, x, y) != 0) return true;
    return false;
}

TEST_F(fighter_files, hold_a_bitmap_for_every_frame_the_game_shows)
{
    for (int c = 0; c < ROSTER_SIZE; ++c)
        for (int player = 1; player <= 2; ++player)
            for (int n = 0; n <= highest_shown_frame(c); ++n) {
                ASSERT_NE(loaded[c].file[player][n].type, DAT_END)
                    << roster[c].display_name << " player " << player << " stops before frame " << n;
                EXPECT_EQ(loaded[c].file[player][n].type, DAT_BITMAP);
                EXPECT_EQ(bitmap_color_depth(frame(c, player, n)), 8);
            }
}

TEST_F(fighter_files, frames_are_cropped_to_poses_of_fighter_height)
{
    for (int c = 0; c < ROSTER_SIZE; ++c)
        for (int player = 1; player <= 2; ++player)
            for (int n = 0; n <= highest_shown_frame(c); ++n) {
                BITMAP *b = frame(c, player, n);
                SCOPED_TRACE(std::string(roster[c].display_name) + " player " + std::to_string(player) +
                             " frame " + std::to_string(n));
                EXPECT_TRUE(row_has_ink(b, 0));
                EXPECT_TRUE(row_has_ink(b, b->h - 1)) << "the feet rest on the bottom row";
                EXPECT_TRUE(column_has_ink(b, 0));
                EXPECT_TRUE(column_has_ink(b, b->w - 1));
                EXPECT_GE(b->h, 60);
                EXPECT_LE(b->h, 110);
            }
}

TEST_F(fighter_files, fighters_at_rest_do_not_overlap)
{
    // Fighter 1's stance frame placed at its anchor ends left of fighter 2's
    // stance frame placed at its own, in either phase of the stance.
    for (int c1 = 0; c1 < ROSTER_SIZE; ++c1)
        for (int c2 = 0; c2 < ROSTER_SIZE; ++c2)
            for (int phase = 0; phase < 2; ++phase) {
                BITMAP *left = frame(c1, 1, STANCE_FRAME_A + phase);
                BITMAP *right = frame(c2, 2, STANCE_FRAME_B - phase);
                int left_end = fighter_left_x(1, left->w) + left->w;
                EXPECT_LE(left_end, fighter_left_x(2, right->w))
                    << roster[c1].display_name << " against " << roster[c2].display_name;
            }
}

TEST_F(fighter_files, every_attack_reaches_past_the_middle_of_the_fighters)
{
    const int middle = (FIGHTER_1_ANCHOR_X + FIGHTER_2_ANCHOR_X) / 2;
    for (int c = 0; c < ROSTER_SIZE; ++c) {
        int reach_1 = 0, reach_2 = 1000;
        for (const char *m = roster[c].move_sequence; *m; ++m) {
            BITMAP *f1 = frame(c, 1, move_code_frame(*m)), *f2 = frame(c, 2, move_code_frame(*m));
            reach_1 = std::max(reach_1, fighter_left_x(1, f1->w) + f1->w);
            reach_2 = std::min(reach_2, fighter_left_x(2, f2->w));
        }
        EXPECT_GT(reach_1, middle) << roster[c].display_name << " on the left";
        EXPECT_LT(reach_2, middle) << roster[c].display_name << " on the right";
    }
}

TEST_F(fighter_files, player_2_is_the_same_figure_facing_left_in_other_colours)
{
    for (int c = 0; c < ROSTER_SIZE; ++c) {
        std::set<int> colours[3];
        for (int n = 0; n <= highest_shown_frame(c); ++n) {
            BITMAP *a = frame(c, 1, n), *b = frame(c, 2, n);
            ASSERT_EQ(a->w, b->w) << roster[c].display_name << " frame " << n;
            ASSERT_EQ(a->h, b->h) << roster[c].display_name << " frame " << n;
            int mismatched = 0;
            for (int y = 0; y < a->h; ++y)
                for (int x = 0; x < a->w; ++x) {
                    int pa = getpixel(a, x, y), pb = getpixel(b, a->w - 1 - x, y);
                    mismatched += (pa != 0) != (pb != 0);
                    colours[1].insert(pa);
                    colours[2].insert(pb);
                }
            EXPECT_EQ(mismatched, 0) << roster[c].display_name << " frame " << n;
        }
        EXPECT_NE(colours[1], colours[2]) << roster[c].display_name << " wears the same colours twice";
    }
}

TEST_F(fighter_files, figures_have_a_dark_outline_and_steady_colours)
{
    // Every painted pixel next to a transparent one, or on the frame's edge,
    // is dark, so the fighters stand out from any backdrop.
    const pal::palette &palette = pal::game_palette();
    for (int c = 0; c < ROSTER_SIZE; ++c)
        for (int n = 0; n <= highest_shown_frame(c); ++n) {
            BITMAP *b = frame(c, 1, n);
            int light_edges = 0;
            for (int y = 0; y < b->h; ++y)
                for (int x = 0; x < b->w; ++x) {
                    int p = getpixel(b, x, y);
                    if (p == 0) continue;
                    bool edge = x == 0 || y == 0 || x == b->w - 1 || y == b->h - 1 ||
                                getpixel(b, x - 1, y) == 0 || getpixel(b, x + 1, y) == 0 ||
                                getpixel(b, x, y - 1) == 0 || getpixel(b, x, y + 1) == 0;
                    if (edge && palette[p].r + palette[p].g + palette[p].b > 60) ++light_edges;
                    EXPECT_LT(p, pal::CYCLED) << "animated colour in frame " << n;
                }
            EXPECT_EQ(light_edges, 0) << roster[c].display_name << " frame " << n;
        }
}

bool same_picture(BITMAP *a, BITMAP *b)
{
    if (a->w != b->w || a->h != b->h) return false;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x)
            if (getpixel(a, x, y) != getpixel(b, x, y)) return false;
    return true;
}

TEST_F(fighter_files, every_change_of_frame_in_the_idle_and_the_attack_shows)
{
    // The two stance frames alternate while a player thinks; consecutive
    // attack steps with different letters must move the fighter too.
    for (int c = 0; c < ROSTER_SIZE; ++c) {
        EXPECT_FALSE(same_picture(frame(c, 1, STANCE_FRAME_A), frame(c, 1, STANCE_FRAME_B)))
            << roster[c].display_name << " stands still in the idle";
        const char *m = roster[c].move_sequence;
        for (int i = 1; m[i]; ++i) {
            if (m[i] == m[i - 1]) continue;
            EXPECT_FALSE(same_picture(frame(c, 1, move_code_frame(m[i - 1])), frame(c, 1, move_code_frame(m[i]))))
                << roster[c].display_name << " steps " << i - 1 << " and " << i;
        }
    }
}

TEST(fighter_designs, keep_the_body_in_place_from_step_to_step)
{
    // Frames are placed by their back edge, so a pose that reaches far
    // behind the body pushes the body forward. From one attack step to the
    // next the hip may move, but not leap about.
    const int most = 24;
    for (int c = 0; c < ROSTER_SIZE; ++c) {
        character_design d = character_design_of(c, 1);
        std::vector<int> hip(d.frames.size());
        for (size_t n = 0; n < d.frames.size(); ++n) draw_figure(d.build, d.look, d.frames[n], 1.0f, &hip[n]);
        const char *m = roster[c].move_sequence;
        for (int i = 0; m[i]; ++i) {
            int from = i == 0 ? STANCE_FRAME_A : move_code_frame(m[i - 1]), to = move_code_frame(m[i]);
            EXPECT_LE(std::abs(hip[to] - hip[from]), most)
                << roster[c].display_name << " step " << i << ": frame " << from << " to " << to;
        }
        EXPECT_LE(std::abs(hip[STANCE_FRAME_A] - hip[STANCE_FRAME_B]), 3) << roster[c].display_name << " idle";
    }
}

TEST(fighter_frames, come_out_the_same_on_every_build)
{
    for (int c = 0; c < ROSTER_SIZE; ++c) {
        std::vector<image> first = make_fighter_frames(c, 2), again = make_fighter_frames(c, 2);
        ASSERT_EQ(first.size(), again.size());
        for (size_t n = 0; n < first.size(); ++n) EXPECT_EQ(first[n].px, again[n].px) << c << " " << n;
    }
}

}  // namespace
