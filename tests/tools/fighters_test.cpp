// SPDX-License-Identifier: GPL-3.0-or-later
// The eight character datafiles as the game reads them: a bitmap for every
// frame the character's attack reaches, each cropped to its pose but padded
// behind so the body stays put, placed by its own size; player 2's fighter
// the same figure facing the other way, lit from the same side; every blow
// landing on whoever takes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "assets.h"
#include "fighters/roster_designs.h"
#include "palette.h"
#include "fighters/fight_sounds.h"
#include "fighters/fighters.h"
#include "fighters/hit_spark.h"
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
    // Tight above, below and in front; behind the body a frame may hold empty
    // columns that keep the hip in its place.
    for (int c = 0; c < ROSTER_SIZE; ++c)
        for (int player = 1; player <= 2; ++player)
            for (int n = 0; n <= highest_shown_frame(c); ++n) {
                BITMAP *b = frame(c, player, n);
                SCOPED_TRACE(std::string(roster[c].display_name) + " player " + std::to_string(player) +
                             " frame " + std::to_string(n));
                EXPECT_TRUE(row_has_ink(b, 0));
                if (n != KNOCKED_DOWN_FRAME) {
                    EXPECT_TRUE(row_has_ink(b, b->h - 1)) << "the feet rest on the bottom row";
                }
                EXPECT_TRUE(column_has_ink(b, player == 1 ? b->w - 1 : 0)) << "the front edge";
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
    // is dark, so the fighters stand out from any backdrop. The dust under a
    // knocked-down figure, in the rows the game sinks below the ground and
    // never shows, is the one light thing.
    const pal::palette &palette = pal::game_palette();
    for (int c = 0; c < ROSTER_SIZE; ++c)
        for (int n = 0; n <= highest_shown_frame(c); ++n) {
            BITMAP *b = frame(c, 1, n);
            int light_edges = 0;
            int figure_rows = n == KNOCKED_DOWN_FRAME ? b->h - roster[c].knock_down_offset : b->h;
            for (int y = 0; y < figure_rows; ++y)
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

// Where the game draws a frame of player p's fighter standing on foot_line:
// its top-left corner on the screen.
struct placed {
    int x, y;
};
placed place_frame(int player, BITMAP *b, int foot_line)
{
    return {fighter_left_x(player, b->w), foot_line - b->h};
}

// Screen x of a point at column x of a player-1 frame, for either player:
// player 2's frame is the same picture turned round.
int screen_x(int player, BITMAP *b, int x)
{
    int left = fighter_left_x(player, b->w);
    return player == 1 ? left + x : left + b->w - 1 - x;
}

TEST_F(fighter_files, the_hip_stays_put_unless_the_pose_moves_it)
{
    // Frames are placed by their back edge: each is padded so the hip lies
    // the same distance from that edge in all of them, plus the step the pose
    // means (a lunge, a leap, a recoil). The stance frames take no step.
    for (int c = 0; c < ROSTER_SIZE; ++c) {
        character_design d = character_design_of(c, 1);
        int rest = hip_from_back(d);
        for (int player = 1; player <= 2; ++player) {
            std::vector<fighter_frame> built = draw_fighter_frames(c, player);
            for (int n = 0; n <= highest_shown_frame(c); ++n) {
                SCOPED_TRACE(std::string(roster[c].display_name) + " player " + std::to_string(player) +
                             " frame " + std::to_string(n));
                BITMAP *b = frame(c, player, n);
                ASSERT_EQ(b->w, built[n].picture.w);
                int hip = built[n].marks.hip_x;
                EXPECT_EQ(hip, rest + int(d.frames[n].step)) << "hip off its place";
                EXPECT_EQ(screen_x(player, b, hip), player == 1 ? FIGHTER_1_ANCHOR_X + hip : FIGHTER_2_ANCHOR_X - 1 - hip);
            }
        }
        EXPECT_EQ(d.frames[STANCE_FRAME_A].step, 0) << roster[c].display_name;
        EXPECT_EQ(d.frames[STANCE_FRAME_B].step, 0) << roster[c].display_name;
    }
}

TEST_F(fighter_files, every_blow_lands_on_the_opponent)
{
    // At every step of an attack whose frame shows a burst, placed where the
    // game puts it (its anchor, the step's height code), the burst sits on
    // the surface of the struck opponent's body, whoever the opponent is, on
    // either side: it touches the body but is not buried in it, where the
    // right fighter, drawn last, would hide the left one's burst.
    const int reach = 3, buried = 5;
    for (int c = 0; c < ROSTER_SIZE; ++c) {
        std::vector<fighter_frame> built = draw_fighter_frames(c, 1);
        int blows = 0;
        for (int player = 1; player <= 2; ++player) {
            int other = 3 - player;
            const char *m = roster[c].move_sequence;
            for (int i = 0; m[i]; ++i) {
                int n = move_code_frame(m[i]);
                const figure_marks &mk = built[n].marks;
                if (!mk.strikes) continue;
                ++blows;
                BITMAP *b = frame(c, player, n);
                int foot_line = height_code_foot_line(roster[c].height_sequence[i]);
                int bx = screen_x(player, b, mk.strike_x), by = foot_line - b->h + mk.strike_y;
                for (int o = 0; o < ROSTER_SIZE; ++o) {
                    BITMAP *struck = frame(o, other, STRUCK_FRAME);
                    placed at = place_frame(other, struck, GROUND_LINE);
                    auto body_at = [&](int x, int y) {
                        int fx = x - at.x, fy = y - at.y;
                        return fx >= 0 && fy >= 0 && fx < struck->w && fy < struck->h && getpixel(struck, fx, fy) != 0;
                    };
                    bool touches = false, open = false;
                    for (int y = by - buried; y <= by + buried; ++y)
                        for (int x = bx - buried; x <= bx + buried; ++x) {
                            bool body = body_at(x, y);
                            if (std::abs(x - bx) <= reach && std::abs(y - by) <= reach) touches |= body;
                            open |= !body;
                        }
                    EXPECT_TRUE(touches && open) << roster[c].display_name << " (player " << player << ") step " << i
                                         << " frame " << n << ": burst at " << bx << "," << by << (touches ? " buried in " : " misses ")
                                         << roster[o].display_name << " at " << at.x << "," << at.y << " "
                                         << struck->w << "x" << struck->h;
                }
            }
        }
        EXPECT_GT(blows, 0) << roster[c].display_name << " never lands a blow";
    }
}

TEST_F(fighter_files, a_knocked_down_fighter_lies_above_the_status_box)
{
    // The game sinks the knocked-down frame by the character's offset and
    // draws nothing of it below the ground, where the status lines begin:
    // only dust may lie there, so the figure itself shows whole.
    const pal::palette &palette = pal::game_palette();
    for (int c = 0; c < ROSTER_SIZE; ++c)
        for (int player = 1; player <= 2; ++player) {
            BITMAP *b = frame(c, player, KNOCKED_DOWN_FRAME);
            int top = GROUND_LINE + roster[c].knock_down_offset - b->h;
            int dark_below = 0, figure_rows = 0;
            for (int y = 0; y < b->h; ++y)
                for (int x = 0; x < b->w; ++x) {
                    int p = getpixel(b, x, y);
                    if (p == 0) continue;
                    bool light = palette[p].r + palette[p].g + palette[p].b > 90;
                    if (top + y >= GROUND_LINE && !light) ++dark_below;
                    if (top + y == GROUND_LINE - 1) ++figure_rows;
                }
            EXPECT_EQ(dark_below, 0) << roster[c].display_name << " player " << player;
            EXPECT_GT(figure_rows, 0) << roster[c].display_name << " floats above the ground";
        }
}

TEST_F(fighter_files, both_fighters_are_lit_from_the_upper_left)
{
    // Inside the outline, the shading levels on the left rim of a figure are
    // lighter than those on its right rim, for the fighter facing right and
    // for the one facing left alike.
    auto level = [](int p) { return (p - pal::FIRST_RAMP_ENTRY) % pal::RAMP_LEVELS; };
    for (int c = 0; c < ROSTER_SIZE; ++c)
        for (int player = 1; player <= 2; ++player) {
            long left = 0, right = 0, left_n = 0, right_n = 0;
            for (int n = 0; n <= VICTORY_FRAME; ++n) {
                BITMAP *b = frame(c, player, n);
                for (int y = 0; y < b->h; ++y)
                    for (int x = 2; x < b->w - 2; ++x) {
                        int p = getpixel(b, x, y);
                        if (p < pal::FIRST_RAMP_ENTRY || p >= pal::ramp(pal::RAMP_COUNT, 0)) continue;
                        if (getpixel(b, x - 2, y) == 0) left += level(p), ++left_n;
                        if (getpixel(b, x + 2, y) == 0) right += level(p), ++right_n;
                    }
            }
            ASSERT_GT(left_n, 0);
            ASSERT_GT(right_n, 0);
            EXPECT_GT(double(left) / left_n, double(right) / right_n + 1.0)
                << roster[c].display_name << " player " << player;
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

namespace {

// The game's impact sound plays on exactly the attack frames drawn with an
// impact burst, so a blow is heard where it is seen to land.
TEST(fight_sounds, blows_are_the_frames_drawn_with_an_impact_burst)
{
    const int hit = FX_HIT_FIST | FX_HIT_FOOT | FX_HIT_BACK_FIST | FX_HIT_BACK_FOOT | FX_HIT_KNEE;
    for (int c = 0; c < ROSTER_SIZE; ++c) {
        SCOPED_TRACE(roster[c].display_name);
        character_design d = character_design_of(c, 1);
        for (int frame = 6; frame < int(d.frames.size()); ++frame) {
            char move = char('A' + frame);
            bool drawn_as_blow = (d.frames[size_t(frame)].effects & hit) != 0;
            EXPECT_EQ(find_strike_point(c, move) != nullptr, drawn_as_blow) << "move " << move;
        }
    }
}

// The game draws a blow's spark where the data builder put the burst: the
// strike points it holds are those of the frames as drawn.
TEST(fight_sounds, strike_points_are_where_the_frames_land_their_blows)
{
    for (int c = 0; c < ROSTER_SIZE; ++c) {
        SCOPED_TRACE(roster[c].display_name);
        std::vector<fighter_frame> built = draw_fighter_frames(c, 1);
        for (size_t n = 6; n < built.size(); ++n) {
            const strike_point *p = find_strike_point(c, char('A' + n));
            if (!built[n].marks.strikes) continue;
            ASSERT_NE(p, nullptr) << "frame " << n;
            EXPECT_EQ(p->from_back, built[n].marks.strike_x) << "frame " << n;
            EXPECT_EQ(p->above_foot, built[n].picture.h - built[n].marks.strike_y) << "frame " << n;
        }
    }
}

}  // namespace
