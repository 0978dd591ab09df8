// SPDX-License-Identifier: GPL-3.0-or-later
// The fighters: height and move codes, the attack steps, the idle stance,
// and where draw_fighters puts each frame on the composite.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <tuple>

#include "match/board.h"
#include "match/chain_view.h"
#include "fighters/fight_sounds.h"
#include "fighters/fighters.h"
#include "fighters/hit_spark.h"
#include "fighters/roster.h"
#include "present/assets.h"
#include "present/catalogue.h"
#include "present/layers.h"
#include "session/players.h"
#include "support/game_fixture.h"
#include "support/test_position.h"

namespace {

// Pins the mapping the cases show. '0' and 'a' stand on 440, and each lower-case letter after 'a'
// lifts the foot line by 4, so 'd' gives 440 - 3*4 = 428 and 0x7f gives 440 - 30*4 = 320. Capitals
// go the other way: 'B' gives 444 and 'I' gives 440 + 8*4 = 472.
TEST(fighter_codes, height_codes_give_foot_lines)
{
    const struct {
        char code;
        int foot_line;
    } cases[] = {{'0', 440}, {'a', 440}, {'d', 428}, {'f', 420}, {'h', 412}, {'j', 404}, {'p', 380},
                 {'q', 376}, {'v', 356}, {'x', 348}, {'z', 340}, {'\x7f', 320}, {'A', 440}, {'B', 444},
                 {'I', 472}};
    for (auto &k : cases)
        EXPECT_EQ(height_code_foot_line(k.code), k.foot_line) << "code 0x" << std::hex << int(k.code);
}

// A move code's frame is its distance from 'A': 'G' is 6 and 'P' is 15.
TEST(fighter_codes, move_codes_give_frames)
{
    EXPECT_EQ(move_code_frame('A'), 0);
    EXPECT_EQ(move_code_frame('G'), 6);
    EXPECT_EQ(move_code_frame('P'), 15);
}

using fighter_test = game_test;

// character is a roster index, mover is player 1 or 2, and frame, foot_line and next_index are
// what the mover shows, and what index becomes, after that step.
struct attack_case {
    const char *name;
    int character, mover;
    int position;  // the step shown is the one at this position
    int frame, foot_line, next_index;
};

TEST_F(fighter_test, attack_steps_follow_the_move_and_height_sequences)
{
    // The wrap cases rest on the sequence lengths checked below. Kirr Li has 43 steps, so position
    // 42 is her last and sends index back to 0, and step 43 is position 0 again. Bob has 26 steps,
    // so step 26 repeats his position 0.
    const attack_case cases[] = {
        {"rkirr_position_30_highest", 1, 1, 30, 10, 320, 31},
        {"zangkirr_position_5_stance_frame", 2, 2, 5, 0, 440, 6},
        {"zangkirr_position_8_rises_to_340", 2, 1, 8, 9, 340, 9},
        {"bob_position_3", 3, 2, 3, 7, 404, 4},
        {"kirr_li_last_position_wraps", 0, 1, 42, 15, 412, 0},
        {"kirr_li_44th_step_is_position_0_again", 0, 2, 43, 6, 440, 1},
        {"bob_27th_step", 3, 1, 26, 6, 440, 1},
    };
    for (const attack_case &k : cases) {
        // Players are numbered 1 and 2, so 3 - mover is always the other one.
        int other = 3 - k.mover;
        choose_character(k.mover, k.character);
        // The victim is first put in a stance and off the ground, so the checks below show that
        // step_attack itself strikes it and puts it back on GROUND_LINE.
        fighters[other].frame = STANCE_FRAME_A;
        fighters[other].foot_line = 300;
        int index = 0;
        // Starting from index 0 and stepping position + 1 times leaves the step at position as the
        // last one shown.
        for (int step = 0; step <= k.position; ++step) step_attack(k.mover, index);
        EXPECT_EQ(fighters[k.mover].frame, k.frame) << k.name;
        EXPECT_EQ(fighters[k.mover].foot_line, k.foot_line) << k.name;
        EXPECT_EQ(index, k.next_index) << k.name;
        EXPECT_EQ(fighters[other].frame, STRUCK_FRAME) << k.name;
        EXPECT_EQ(fighters[other].foot_line, GROUND_LINE) << k.name;
    }
}

// Only the move sequence's end counts: a longer height sequence is read
// at the same positions and never tested.
TEST_F(fighter_test, attack_wraps_at_the_end_of_the_move_sequence)
{
    // The move sequence has two codes and the height sequence four. Expected steps: G is frame 6
    // at '0' = 440, then H is frame 7 at 'h' = 412, then the index returns to 0, so "dd" is never
    // used.
    std::strcpy(move_sequence[1], "GH");
    std::strcpy(height_sequence[1], "0hdd");
    const struct {
        int frame, foot_line, next_index;
    } steps[] = {{6, 440, 1}, {7, 412, 0}, {6, 440, 1}, {7, 412, 0}};
    int index = 0;
    for (auto &k : steps) {
        step_attack(1, index);
        EXPECT_EQ(fighters[1].frame, k.frame);
        EXPECT_EQ(fighters[1].foot_line, k.foot_line);
        EXPECT_EQ(index, k.next_index);
    }
}

// Over a whole attack of every character: the sequences are as long as
// each other, every frame lies in the character's datafile, every step
// stands on or above the ground, and the attack opens with two steps of
// frame 6 on the ground.
TEST_F(fighter_test, every_roster_attack_stays_within_its_frames_and_above_ground)
{
    // Move sequence lengths by roster index. The height sequences must match them.
    const int lengths[ROSTER_SIZE] = {43, 34, 43, 26};
    for (int c = 0; c < ROSTER_SIZE; ++c) {
        const character &ch = roster[c];
        ASSERT_EQ(std::strlen(ch.move_sequence), size_t(lengths[c])) << ch.display_name;
        EXPECT_EQ(std::strlen(ch.height_sequence), size_t(lengths[c])) << ch.display_name;
        choose_character(1, c);
        int index = 0, highest = 0;
        for (int step = 0; step < lengths[c]; ++step) {
            step_attack(1, index);
            int frame = fighters[1].frame, foot = fighters[1].foot_line;
            EXPECT_GE(frame, 0) << ch.display_name << " step " << step;
            EXPECT_LE(frame, ch.highest_frame) << ch.display_name << " step " << step;
            // No attack step shows frames 1 to 5 unless one of them is the stance frame. Every
            // other step is frame 6 or above.
            EXPECT_TRUE(frame == STANCE_FRAME_A || frame >= 6) << ch.display_name << " step " << step;
            EXPECT_LE(foot, GROUND_LINE) << ch.display_name << " step " << step;
            // The foot line stays between 300 and GROUND_LINE, never below the ground.
            EXPECT_GE(foot, 300) << ch.display_name << " step " << step;
            if (step < 2) {
                EXPECT_EQ(frame, 6) << ch.display_name << " step " << step;
                EXPECT_EQ(foot, GROUND_LINE) << ch.display_name << " step " << step;
            }
            highest = std::max(highest, frame);
            // After each step, index is the next position modulo the length, so a whole attack
            // returns it to 0.
            EXPECT_EQ(index, (step + 1) % lengths[c]) << ch.display_name;
        }
        // The attack reaches the character's highest frame, so the datafile's last frame is
        // actually used.
        EXPECT_EQ(highest, ch.highest_frame) << ch.display_name;
    }
}

// The fight's sounds along the attacks: the impact on a step whose move is
// a blow, the whoosh on the step that swings into one (also across the
// end of the sequence), nothing on the others.
TEST_F(fighter_test, attack_steps_sound_a_whoosh_into_a_blow_and_an_impact_on_it)
{
    // A sound of -1 means the step makes no sound.
    const struct {
        const char *name;
        int character, position, sound;
    } cases[] = {
        {"kirr_li_ready", 0, 0, -1},
        {"kirr_li_jab_into_the_cross", 0, 2, WHOOSH_SOUND},
        {"kirr_li_cross", 0, 3, IMPACT_SOUND},
        {"kirr_li_side_kick_after_the_cross", 0, 4, IMPACT_SOUND},
        {"kirr_li_crouch_before_the_leap", 0, 14, -1},
        {"kirr_li_tuck_into_the_flying_kick", 0, 15, WHOOSH_SOUND},
        {"kirr_li_last_kick", 0, 42, IMPACT_SOUND},
        {"rkirr_hop_into_the_punch", 1, 2, WHOOSH_SOUND},
        {"rkirr_knee", 1, 4, IMPACT_SOUND},
        {"rkirr_last_step_wraps_to_the_crouch", 1, 33, -1},
        {"zangkirr_fists_up_into_the_smash", 2, 13, WHOOSH_SOUND},
        {"zangkirr_smash", 2, 14, IMPACT_SOUND},
        {"zangkirr_leap", 2, 6, -1},
        {"bob_haymaker_drawn_back", 3, 5, WHOOSH_SOUND},
        {"bob_haymaker_lands", 3, 6, IMPACT_SOUND},
        {"bob_kick", 3, 16, IMPACT_SOUND},
        {"bob_last_step", 3, 25, -1},
    };
    for (const auto &k : cases) {
        choose_character(2, k.character);
        EXPECT_EQ(attack_sound(2, k.position), k.sound) << k.name;
    }
    // After the last position the next one is the first.
    choose_character(1, 0);
    // With "JG", position 1 is followed by the J at position 0. Because J is a blow, the step
    // before it gets the whoosh across the wrap.
    std::strcpy(move_sequence[1], "JG");
    EXPECT_EQ(attack_sound(1, 1), WHOOSH_SOUND) << "the swing back round into position 0";
}

TEST_F(fighter_test, knock_down_lays_the_loser_below_the_ground)
{
    for (int c = 0; c < ROSTER_SIZE; ++c) {
        choose_character(2, c);
        // Fighter fields are set in the order anchor_x, foot_line, frame, starting from a reeling
        // fighter on the ground.
        fighters[2] = {FIGHTER_2_ANCHOR_X, GROUND_LINE, REELING_FRAME};
        knock_down(2);
        EXPECT_EQ(fighters[2].frame, KNOCKED_DOWN_FRAME) << roster[c].display_name;
        // The knocked-down foot line depends on the character, through its own knock_down_offset.
        EXPECT_EQ(fighters[2].foot_line, GROUND_LINE + roster[c].knock_down_offset) << roster[c].display_name;
    }
}

TEST(roster, names_fit_their_field_and_every_datafile_is_its_own)
{
    std::vector<std::string> files;
    for (const character &c : roster) {
        // Strictly less than the buffer size, so each string leaves room for its terminating NUL.
        EXPECT_LT(std::strlen(c.display_name), size_t(DISPLAY_NAME_SIZE)) << c.display_name;
        EXPECT_LT(std::strlen(c.move_sequence), size_t(SEQUENCE_BUFFER_SIZE)) << c.display_name;
        files.push_back(c.player_1_datafile);
        files.push_back(c.player_2_datafile);
    }
    // After sorting, std::unique returns end() only if no two neighbours are equal. No datafile
    // name may be shared between players or between characters.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(std::unique(files.begin(), files.end()), files.end());
    // Roster index 2's name is the longest that fits, one character short of the field size.
    EXPECT_EQ(std::strlen(roster[2].display_name), size_t(DISPLAY_NAME_SIZE - 1)) << "the longest fills it";
}

// One explosion in one pass: the explosion pass and the closing pass each
// show a step, both frame 6 on the ground, whoever the mover is.
TEST_F(fighter_test, a_single_explosion_shows_two_steps_of_frame_6)
{
    for (int c = 0; c < ROSTER_SIZE; ++c)
        for (int mover = 1; mover <= 2; ++mover) {
            reset_test_position();
            choose_character(mover, c);
            // Two of the mover's pieces are stacked on (0, 0) and one opponent piece sits at (5,
            // 3), the position the explosion pass runs on.
            add_piece(0, 0, piece_picture(mover), mover);
            add_piece(0, 0, piece_picture(mover), mover);
            add_piece(5, 3, piece_picture(3 - mover), 3 - mover);
            chain_view_state state;
            // The first pass reports that more follows and the second reports the end. Each shows
            // one attack step, so sequence_index ends at 2.
            EXPECT_TRUE(run_pass_under_test(mover, false, state));
            EXPECT_EQ(fighters[mover].frame, 6);
            EXPECT_FALSE(run_pass_under_test(mover, false, state));
            EXPECT_EQ(fighters[mover].frame, 6) << roster[c].display_name << ", mover " << mover;
            EXPECT_EQ(fighters[mover].foot_line, GROUND_LINE) << roster[c].display_name;
            EXPECT_EQ(fighters[3 - mover].frame, STRUCK_FRAME) << roster[c].display_name;
            EXPECT_EQ(state.sequence_index, 2);
        }
}

TEST_F(fighter_test, stance_alternates_frames_0_and_1_in_opposite_phase)
{
    const struct {
        int frame_1, after_1, after_2;
    } cases[] = {{STANCE_FRAME_A, 1, 0}, {STANCE_FRAME_B, 0, 1}, {STRUCK_FRAME, 0, 1}, {6, 0, 1}, {15, 0, 1}};
    for (auto &k : cases) {
        fighters[1].frame = k.frame_1;
        fighters[2].frame = 9;
        toggle_stance();
        EXPECT_EQ(fighters[1].frame, k.after_1) << "from frame " << k.frame_1;
        EXPECT_EQ(fighters[2].frame, k.after_2) << "from frame " << k.frame_1;
    }
    set_opening_poses();
    // From the opening poses 0 and 1, four toggles give fighter 1 the frames 1, 0, 1, 0, and the
    // two frames always sum to 1.
    for (int i = 0; i < 4; ++i) {
        toggle_stance();
        EXPECT_EQ(fighters[1].frame + fighters[2].frame, 1);
        EXPECT_EQ(fighters[1].frame, i % 2 == 0 ? 1 : 0);
    }
}

TEST_F(fighter_test, opening_poses_and_ground)
{
    // Scrambled frames and foot lines, so set_opening_poses must reset anchors to 248 and 392 and
    // frames to 0 and 1.
    fighters[1] = {0, 300, 7};
    fighters[2] = {0, 310, 8};
    set_opening_poses();
    EXPECT_EQ(fighters[1].anchor_x, 248);
    EXPECT_EQ(fighters[2].anchor_x, 392);
    EXPECT_EQ(fighters[1].frame, 0);
    EXPECT_EQ(fighters[2].frame, 1);
    fighters[1].foot_line = 320;
    fighters[2].foot_line = 448;
    // Both fighters land on 440, whether they started above (320) or below (448) it.
    put_fighters_on_ground();
    EXPECT_EQ(fighters[1].foot_line, 440);
    EXPECT_EQ(fighters[2].foot_line, 440);
}

// ---- drawing ----

struct box {
    // Starts inverted so that the first matching pixel sets every edge. A colour that is absent
    // leaves it this way with pixels 0.
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1, pixels = 0;
};

// Bounding box, with inclusive edges, and pixel count of one colour over the whole composite. This
// works only because the tests give every frame its own colour.
box find_colour(int colour)
{
    box b;
    for (int y = 0; y < SCREEN_HEIGHT; ++y)
        for (int x = 0; x < SCREEN_WIDTH; ++x)
            if (getpixel(composite, x, y) == colour) {
                b.left = std::min(b.left, x);
                b.right = std::max(b.right, x);
                b.top = std::min(b.top, y);
                b.bottom = std::max(b.bottom, y);
                ++b.pixels;
            }
    return b;
}

TEST_F(fighter_test, placement_by_the_frames_own_size)
{
    // Fighter 1's left edge stays at 248 whatever the width. Fighter 2's right side is held at
    // 392, so its left edge is 392 - width: 100 gives 292 and 72 gives 320. The top is foot line
    // minus height: 440 - 50 = 390 and 320 - 50 = 270.
    EXPECT_EQ(fighter_left_x(1, 72), 248);
    EXPECT_EQ(fighter_left_x(1, 100), 248);
    EXPECT_EQ(fighter_left_x(2, 100), 292);
    EXPECT_EQ(fighter_left_x(2, 72), 320);
    fighters[1].foot_line = 440;
    fighters[2].foot_line = 320;
    EXPECT_EQ(fighter_top_y(1, 50), 390);
    EXPECT_EQ(fighter_top_y(2, 50), 270);
}

TEST_F(fighter_test, draw_fighters_puts_each_frame_on_its_foot_line_and_outer_edge)
{
    const struct {
        const char *name;
        int frame_1, foot_1, frame_2, foot_2;
    } cases[] = {
        {"opening_poses", 0, 440, 1, 440},
        {"attack_high_and_struck", 15, 320, 2, 440},
        {"knocked_down_and_victory", 4, 448, 5, 440},
        {"small_frames_high", 6, 340, 7, 412},
    };
    for (auto &k : cases) {
        clear_to_color(composite, COMPOSITE_START_COLOUR);
        fighters[1].frame = k.frame_1;
        fighters[1].foot_line = k.foot_1;
        fighters[2].frame = k.frame_2;
        fighters[2].foot_line = k.foot_2;
        draw_fighters();
        int w1 = frame_width(1, k.frame_1), h1 = frame_height(1, k.frame_1);
        int w2 = frame_width(2, k.frame_2), h2 = frame_height(2, k.frame_2);
        // 144 is the gap between the anchors 248 and 392. Frames whose widths add up to no more
        // than that cannot cover each other, so both boxes are whole.
        ASSERT_LE(w1 + w2, 144) << "these frames do not overlap";
        box one = find_colour(frame_colour(1, k.frame_1)), two = find_colour(frame_colour(2, k.frame_2));
        EXPECT_EQ(one.left, 248) << k.name;
        EXPECT_EQ(one.right, 248 + w1 - 1) << k.name;
        // The bottom row is the foot line minus 1, but never lower than the row above GROUND_LINE.
        // The knocked-down case, with its foot at 448, loses its rows from the ground down.
        EXPECT_EQ(one.bottom, std::min(k.foot_1, GROUND_LINE) - 1) << k.name << ": nothing below the ground";
        EXPECT_EQ(one.top, k.foot_1 - h1) << k.name;
        // Fighter 2 covers columns up to 391, just short of its anchor 392.
        EXPECT_EQ(two.right, 391) << k.name;
        EXPECT_EQ(two.left, 392 - w2) << k.name;
        EXPECT_EQ(two.bottom, k.foot_2 - 1) << k.name;
        EXPECT_EQ(two.top, k.foot_2 - h2) << k.name;
        // Fighter 1's count loses one row of width w1 for each row its foot reaches past
        // GROUND_LINE.
        EXPECT_EQ(one.pixels, w1 * (h1 - std::max(0, k.foot_1 - GROUND_LINE))) << k.name;
        EXPECT_EQ(two.pixels, w2 * h2) << k.name;
    }
}

// Frames 100 and 72 pixels wide: the fighters' outer edges stay put.
TEST_F(fighter_test, wide_frames_meet_at_the_middle_and_fighter_2_lies_over_fighter_1)
{
    fake_datafile &d1 = character_data[1], &d2 = character_data[2];
    // Frames 6 and 7 are replaced by solid bitmaps of a known width, height and colour.
    d1.objects[6] = fake_bitmap(d1, 72, 50, 140);
    d2.objects[6] = fake_bitmap(d2, 72, 50, 141);
    d1.objects[7] = fake_bitmap(d1, 100, 40, 142);
    d2.objects[7] = fake_bitmap(d2, 100, 60, 143);

    fighters[1].frame = fighters[2].frame = 6;
    draw_fighters();
    box one = find_colour(140), two = find_colour(141);
    // At width 72 each, 72 + 72 = 144, so fighter 1 covers 248..319 and fighter 2 covers 320..391,
    // exactly meeting.
    EXPECT_EQ(one.right, 319);
    EXPECT_EQ(two.left, 320);
    EXPECT_EQ(one.pixels, 72 * 50) << "no overlap";
    EXPECT_EQ(two.pixels, 72 * 50);

    clear_to_color(composite, COMPOSITE_START_COLOUR);
    fighters[1].frame = fighters[2].frame = 7;
    draw_fighters();
    one = find_colour(142);
    two = find_colour(143);
    // At width 100, fighter 1 covers 248..347 and fighter 2 covers 292..391. Fighter 2 is 60 tall
    // from 380 and covers all 40 of fighter 1's rows where they overlap, so only columns 248..291
    // of fighter 1 show: 44 * 40.
    EXPECT_EQ(two.left, 292);
    EXPECT_EQ(two.top, 380);
    EXPECT_EQ(two.pixels, 100 * 60) << "fighter 2 whole, over fighter 1";
    EXPECT_EQ(one.left, 248);
    EXPECT_EQ(one.right, 291) << "fighter 1 shows only left of fighter 2";
    EXPECT_EQ(one.pixels, 44 * 40);
}

TEST_F(fighter_test, colour_0_of_a_frame_is_transparent)
{
    fake_datafile &d1 = character_data[1];
    d1.objects[8] = fake_bitmap(d1, 60, 60, 144);
    // Columns 0..29 are set to colour 0, so only the right 30 columns of the 60 may appear,
    // starting at 248 + 30.
    rectfill(static_cast<BITMAP *>(d1.objects[8].dat), 0, 0, 29, 59, 0);  // left half see-through
    fighters[1].frame = 8;
    fighters[2].frame = 1;
    draw_fighters();
    box one = find_colour(144);
    EXPECT_EQ(one.left, 248 + 30);
    EXPECT_EQ(one.pixels, 30 * 60);
    // A pixel inside fighter 1's box but under the transparent half keeps the composite's starting
    // colour.
    EXPECT_EQ(getpixel(composite, 248, 400), COMPOSITE_START_COLOUR);
}

// A fighter lower than the ground leaves the rows of the status lines as
// they were; the clip ends with the fighters.
TEST_F(fighter_test, nothing_of_a_fighter_is_drawn_from_the_ground_line_down)
{
    fake_datafile &d1 = character_data[1], &d2 = character_data[2];
    d1.objects[4] = fake_bitmap(d1, 60, 50, 145);
    d2.objects[4] = fake_bitmap(d2, 60, 50, 146);
    const struct {
        int foot_1, foot_2;
    } cases[] = {{448, 440}, {440, 444}, {470, 479}};
    for (auto &k : cases) {
        clear_to_color(composite, COMPOSITE_START_COLOUR);
        fighters[1] = {FIGHTER_1_ANCHOR_X, k.foot_1, 4};
        fighters[2] = {FIGHTER_2_ANCHOR_X, k.foot_2, 4};
        draw_fighters();
        box one = find_colour(145), two = find_colour(146);
        EXPECT_EQ(one.bottom, GROUND_LINE - 1) << k.foot_1;
        EXPECT_EQ(two.bottom, GROUND_LINE - 1) << k.foot_2;
        EXPECT_EQ(one.pixels, 60 * (GROUND_LINE - (k.foot_1 - 50))) << k.foot_1;
        EXPECT_EQ(two.pixels, 60 * (GROUND_LINE - (k.foot_2 - 50))) << k.foot_2;
        // A pixel written below the ground after draw_fighters must stick, so the drawing clip
        // does not outlive it.
        putpixel(composite, 10, 470, 147);
        EXPECT_EQ(getpixel(composite, 10, 470), 147) << "the composite stays clipped";
    }
}

// Pixels of the composite round (x, y) that are neither fighter's frame,
// plain or lit by a blow, nor the colour the composite started with: what a
// spark painted there.
int spark_pixels_round(int x, int y, int reach)
{
    // Scans a square of side 2 * reach + 1 centred on (x, y).
    int n = 0;
    for (int py = y - reach; py <= y + reach; ++py)
        for (int px = x - reach; px <= x + reach; ++px) {
            int c = getpixel(composite, px, py);
            bool frame = false;
            for (int player = 1; player <= 2; ++player)
                for (int f = 0; f < FAKE_CHARACTER_FRAMES; ++f)
                    for (int lit : {-1, 0, 1})
                        frame |= c == (lit < 0 ? frame_colour(player, f) : flashed_colour(frame_colour(player, f), lit));
            if (!frame && c != COMPOSITE_START_COLOUR) ++n;
        }
    return n;
}

// A blow sparks at its strike point, on either side: a burst on its own
// step, embers on the next step, nothing after; the stance, or a victim
// that no longer shows the struck frame, puts it out.
TEST_F(fighter_test, a_landed_blow_sparks_where_it_strikes_then_fades_and_goes_out)
{
    // Kirr Li's J is her cross; G lands nothing.
    const strike_point *cross = find_strike_point(0, 'J');
    ASSERT_NE(cross, nullptr);
    ASSERT_EQ(find_strike_point(0, 'G'), nullptr);
    for (int mover : {1, 2}) {
        SCOPED_TRACE(mover);
        set_opening_poses();
        // Positions 0..4 are G, J, G, G, J. Position 1's J at 'h' bursts, the G after it shows
        // embers, the next G shows nothing, and the last J bursts again.
        std::strcpy(move_sequence[mover], "GJGGJ");
        std::strcpy(height_sequence[mover], "0h00h");
        int expected_x = mover == 1 ? 248 + cross->from_back : 391 - cross->from_back;
        int expected_y = 412 - cross->above_foot;
        const struct {
            bool burning;
            int age;
        } steps[] = {{false, 0}, {true, 0}, {true, 1}, {false, 0}, {true, 0}};
        int index = 0;
        for (auto &k : steps) {
            int position = index;
            step_attack(mover, index);
            int x = 0, y = 0, age = -1;
            // hit_spark_at reports whether a spark burns and, if so, fills its position and age.
            ASSERT_EQ(hit_spark_at(x, y, age), k.burning) << "step " << position;
            clear_to_color(composite, COMPOSITE_START_COLOUR);
            draw_fighters();
            if (!k.burning) {
                EXPECT_EQ(spark_pixels_round(expected_x, expected_y, 14), 0) << "step " << position;
                continue;
            }
            EXPECT_EQ(x, expected_x);
            EXPECT_EQ(y, expected_y);
            EXPECT_EQ(age, k.age) << "step " << position;
            int near = spark_pixels_round(x, y, 14);
            // A burst paints at least 60 pixels within 14 of the strike, embers at least 12.
            EXPECT_GE(near, k.age == 0 ? 60 : 12) << "step " << position;
            // The counts within 14 and within 40 must match, so nothing of the spark lies further
            // than 14 away.
            EXPECT_EQ(near, spark_pixels_round(x, y, 40)) << "spark spills far from the strike";
        }
        // The burst of the last step, hidden once the victim reels, gone with the stance.
        fighters[other_player(mover)].frame = REELING_FRAME;
        clear_to_color(composite, COMPOSITE_START_COLOUR);
        draw_fighters();
        EXPECT_EQ(spark_pixels_round(expected_x, expected_y, 14), 0);
        toggle_stance();
        int x, y, age;
        EXPECT_FALSE(hit_spark_at(x, y, age));
    }
}

// The struck fighter lights up on the step a blow lands: all of it a
// little, round the blow more, in lighter colours than its own; the step
// after the blow shows it plain again, and the striker never lights up.
TEST_F(fighter_test, the_struck_fighter_lights_up_on_the_step_a_blow_lands)
{
    // Brightness is taken as the sum of the palette's red, green and blue.
    auto brightness = [](int c) { return game_palette()[c].r + game_palette()[c].g + game_palette()[c].b; };
    for (int mover : {1, 2}) {
        SCOPED_TRACE(mover);
        int victim = other_player(mover);
        int plain = frame_colour(victim, STRUCK_FRAME);
        // flashed_colour with false gives the body's flash and with true the stronger one near the
        // blow. Both must be brighter than the plain colour, and the near one brightest.
        int body = flashed_colour(plain, false), near = flashed_colour(plain, true);
        EXPECT_GT(brightness(body), brightness(plain));
        EXPECT_GT(brightness(near), brightness(body));
        // Bob's kick (N) lands low, well inside the fake struck frame.
        choose_character(mover, 3);
        set_opening_poses();
        // G, N, G on the ground: only the middle step lands a blow.
        std::strcpy(move_sequence[mover], "GNG");
        std::strcpy(height_sequence[mover], "000");
        auto count = [](int colour) {
            int n = 0;
            for (int y = 0; y < composite->h; ++y)
                for (int x = 0; x < composite->w; ++x) n += getpixel(composite, x, y) == colour;
            return n;
        };
        const struct {
            bool lit;
        } steps[] = {{false}, {true}, {false}};
        int index = 0;
        for (auto &k : steps) {
            int position = index;
            step_attack(mover, index);
            clear_to_color(composite, COMPOSITE_START_COLOUR);
            draw_fighters();
            // The striker: plain wherever it is not under the struck
            // fighter's frame or the spark.
            int x = 0, y = 0, age = 0;
            bool spark = hit_spark_at(x, y, age);
            BITMAP *own = static_cast<BITMAP *>(character_datafile[mover][fighters[mover].frame].dat);
            BITMAP *struck = static_cast<BITMAP *>(character_datafile[victim][STRUCK_FRAME].dat);
            // On-screen rectangles of the striker's current frame and of the victim's struck
            // frame, placed as draw_fighters places them.
            int left = fighter_left_x(mover, own->w), top = fighter_top_y(mover, own->h);
            int struck_left = fighter_left_x(victim, struck->w), struck_top = fighter_top_y(victim, struck->h);
            int unlit = 0, other = 0;
            for (int py = top; py < top + own->h; ++py)
                for (int px = left; px < left + own->w; ++px) {
                    bool under = px >= struck_left && px < struck_left + struck->w && py >= struck_top &&
                                 py < struck_top + struck->h;
                    // Striker pixels under the victim's frame or within 40 of a burning spark may
                    // be covered, so they are left out.
                    bool sparked = spark && (px - x) * (px - x) + (py - y) * (py - y) <= 40 * 40;
                    if (under || sparked) continue;
                    (getpixel(composite, px, py) == frame_colour(mover, fighters[mover].frame) ? unlit : other)++;
                }
            // Every remaining striker pixel must be its plain frame colour, and there must be over
            // 100 of them.
            EXPECT_GT(unlit, 100) << "step " << position;
            EXPECT_EQ(other, 0) << "step " << position;
            if (!k.lit) {
                // On steps without a blow, neither flashed colour appears anywhere, and the
                // victim's plain struck colour is still visible.
                EXPECT_EQ(count(body) + count(near), 0) << "step " << position;
                EXPECT_GT(count(plain), 0) << "step " << position;
                continue;
            }
            ASSERT_TRUE(spark);
            // On the lit step, no plain struck-colour pixel may remain. Every one turns either the
            // body flash or the near flash.
            EXPECT_EQ(count(plain), 0) << "the struck body left unlit";
            EXPECT_GT(count(body), 100);
            int near_the_blow = 0, near_far_away = 0;
            for (int py = 0; py < composite->h; ++py)
                for (int px = 0; px < composite->w; ++px)
                    if (getpixel(composite, px, py) == near) {
                        bool close = (px - x) * (px - x) + (py - y) * (py - y) <= 16 * 16;
                        (close ? near_the_blow : near_far_away)++;
                    }
            // The near flash appears more than 20 times, and only within 16 of the spark's
            // position.
            EXPECT_GT(near_the_blow, 20);
            EXPECT_EQ(near_far_away, 0);
        }
    }
}

}  // namespace
