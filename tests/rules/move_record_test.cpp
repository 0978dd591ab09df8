// SPDX-License-Identifier: GPL-3.0-or-later
// A move's record against chains worked out by hand: the cells each pass
// explodes, every piece thrown (from, to, quadrant, owner) or soaked up by
// a wall, the scores and walls left after each pass, and whether the move
// won; and the record agrees with the board the move leaves.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "rules/board_text.h"
#include "rules/quick_play.h"
#include "rules/rules.h"

namespace {

struct throw_expect {
    int from, to;
    int quadrant;         // -1 when a wall soaks it up
    int wall_after = 0;   // the wall's value after, when soaked
};

struct pass_expect {
    std::vector<int> exploding;
    std::vector<throw_expect> throws;
    int score_1, score_2;
    int walls_1 = 3, walls_2 = 3;
};

struct record_case {
    const char *name;
    const char *rows;
    int walls_1, walls_2;
    int mover;
    board_move move;
    std::vector<pass_expect> passes;
    int result;
};

void PrintTo(const record_case &k, std::ostream *out) { *out << k.name; }

int at(int column, int row) { return cell_index(column, row); }

class move_record_cases : public ::testing::TestWithParam<record_case> {};

TEST_P(move_record_cases, tell_each_pass_as_it_happened)
{
    const record_case &k = GetParam();
    board_state b = board_from(k.rows, k.walls_1, k.walls_2);
    board_state plain = b, quick = b;
    move_record record;
    EXPECT_EQ(play_move(b, k.mover, k.move, &record), k.result);
    EXPECT_EQ(record.result, k.result);
    EXPECT_EQ(record.mover, k.mover);
    EXPECT_EQ(record.drop.cell, k.move.cell);
    EXPECT_EQ(record.drop.kind, k.move.wall ? WALL_BUILT : PIECE_ADDED);
    ASSERT_EQ(record.passes.size(), k.passes.size());
    for (size_t p = 0; p < k.passes.size(); ++p) {
        SCOPED_TRACE("pass " + std::to_string(p + 1));
        const pass_record &got = record.passes[p];
        const pass_expect &want = k.passes[p];
        std::vector<int> exploding;
        std::vector<thrown_piece> throws;
        for (int c = 0; c < got.changes.count; ++c) {
            if (got.changes.change[c].kind != CELL_EXPLODED) continue;
            exploding.push_back(got.changes.change[c].cell);
            thrown_piece t[4];
            int n = throws_of_explosion(got.changes, c, k.mover, t);
            throws.insert(throws.end(), t, t + n);
        }
        EXPECT_EQ(exploding, want.exploding);
        EXPECT_EQ(got.exploded, !want.exploding.empty());
        ASSERT_EQ(throws.size(), want.throws.size());
        for (size_t t = 0; t < throws.size(); ++t) {
            SCOPED_TRACE("throw " + std::to_string(t));
            EXPECT_EQ(throws[t].from, want.throws[t].from);
            EXPECT_EQ(throws[t].to, want.throws[t].to);
            EXPECT_EQ(throws[t].owner, k.mover);
            EXPECT_EQ(throws[t].soaked, want.throws[t].quadrant < 0);
            EXPECT_EQ(throws[t].quadrant, want.throws[t].quadrant);
            if (throws[t].soaked) {
                EXPECT_EQ(throws[t].wall_after, want.throws[t].wall_after);
            }
        }
        EXPECT_EQ(got.after.score[1], want.score_1);
        EXPECT_EQ(got.after.score[2], want.score_2);
        EXPECT_EQ(got.after.walls_left[1], want.walls_1);
        EXPECT_EQ(got.after.walls_left[2], want.walls_2);
        EXPECT_EQ(got.another_pass, p + 1 < k.passes.size());
    }
    // The last pass's board is the board the move leaves, with or without
    // a record, and the search's fast path leaves the same.
    EXPECT_EQ(std::memcmp(&record.passes.back().after, &b, sizeof b), 0);
    EXPECT_EQ(play_move(plain, k.mover, k.move), k.result);
    EXPECT_EQ(std::memcmp(&plain, &b, sizeof b), 0);
    EXPECT_EQ(play_move_quickly(quick, k.mover, k.move), k.result);
    EXPECT_EQ(std::memcmp(&quick, &b, sizeof b), 0);
}

INSTANTIATE_TEST_SUITE_P(
    chains, move_record_cases,
    ::testing::Values(
        record_case{"a_drop_that_fills_nothing_runs_one_empty_pass",
                    "1/0 0/0 0/0 0/0 0/0 0/0  0/0 0/0 0/0 0/0 0/0 0/0  0/0 0/0 0/0 0/0 0/0 0/0  0/0 0/0 0/0 0/0 0/0 0/1",
                    3, 3, 1, {at(3, 1), false},
                    {{{}, {}, 2, 1}}, 1},
        record_case{"a_wall_costs_one_of_the_walls_left",
                    "1/0 0/0 0/0 0/0 0/0 0/0  0/0 0/0 0/0 0/0 0/0 0/0  0/0 0/0 0/0 0/0 0/0 0/0  0/0 0/0 0/0 0/0 0/0 0/1",
                    3, 3, 1, {at(3, 1), true},
                    {{{}, {}, 1, 1, 2, 3}}, 1},
        // The corner throws right into player 2's piece and down into a
        // wall, which soaks the piece up and wears a stage.
        record_case{"a_wall_soaks_up_a_thrown_piece",
                    "1/0 0/1 0/0 0/0 0/0 0/0  W-3 0/0 0/0 0/0 0/0 0/0  0/0 0/0 0/0 0/0 0/0 0/0  0/0 0/0 0/0 0/0 0/0 0/1",
                    3, 3, 1, {at(0, 0), false},
                    {{{at(0, 0)}, {{at(0, 0), at(1, 0), 2}, {at(0, 0), at(0, 1), -1, -2}}, 1, 2}, {{}, {}, 1, 2}},
                    1},
        record_case{"a_last_stage_wall_crumbles",
                    "1/0 0/1 0/0 0/0 0/0 0/0  W-1 0/0 0/0 0/0 0/0 0/0  0/0 0/0 0/0 0/0 0/0 0/0  0/0 0/0 0/0 0/0 0/0 0/1",
                    3, 3, 1, {at(0, 0), false},
                    {{{at(0, 0)}, {{at(0, 0), at(1, 0), 2}, {at(0, 0), at(0, 1), -1, 0}}, 1, 2}, {{}, {}, 1, 2}},
                    1},
        // A cell filled by a throw waits for the next pass; then one more
        // pass finds nothing.
        record_case{"a_chain_of_two_passes",
                    "1/0 2/0 0/0 0/0 0/0 0/0  0/0 0/0 0/0 0/0 0/0 0/0  0/0 0/0 0/0 0/0 0/0 0/0  0/0 0/0 0/0 0/0 0/0 0/1",
                    3, 3, 1, {at(0, 0), false},
                    {{{at(0, 0)}, {{at(0, 0), at(1, 0), 1}, {at(0, 0), at(0, 1), 3}}, 4, 1},
                     {{at(1, 0)}, {{at(1, 0), at(0, 0), 3}, {at(1, 0), at(2, 0), 3}, {at(1, 0), at(1, 1), 3}}, 4, 1},
                     {{}, {}, 4, 1}},
                    1},
        // Player 2's last piece goes with the corner: the pass wins and the
        // chain stops there, the edge cell it filled left full.
        record_case{"a_winning_pass_stops_the_chain",
                    "0/1 2/0 0/0 0/0 0/0 0/0  0/0 0/0 0/0 0/0 0/0 0/0  0/0 0/0 0/0 0/0 0/0 0/0  0/0 0/0 0/0 0/0 0/0 0/0",
                    3, 3, 1, {at(0, 0), false},
                    {{{at(0, 0)}, {{at(0, 0), at(1, 0), 1}, {at(0, 0), at(0, 1), 3}}, 4, 0}},
                    0},
        // Two cells filled by the first pass explode together in the
        // second, in scan order, each with its own throws; one of them
        // fills the cell the chain began in again.
        record_case{"two_explosions_in_one_pass",
                    "1/0 2/0 0/0 0/0 0/0 0/0  2/0 0/0 0/0 0/0 0/0 0/0  0/0 0/0 0/0 0/0 0/0 0/0  0/0 0/0 0/0 0/0 0/0 0/1",
                    3, 3, 1, {at(0, 0), false},
                    {{{at(0, 0)}, {{at(0, 0), at(1, 0), 1}, {at(0, 0), at(0, 1), 1}}, 6, 1},
                     {{at(0, 1), at(1, 0)},
                      {{at(0, 1), at(1, 1), 3}, {at(0, 1), at(0, 0), 3}, {at(0, 1), at(0, 2), 3},
                       {at(1, 0), at(0, 0), 2}, {at(1, 0), at(2, 0), 3}, {at(1, 0), at(1, 1), 2}},
                      6, 1},
                     {{at(0, 0)}, {{at(0, 0), at(1, 0), 3}, {at(0, 0), at(0, 1), 3}}, 6, 1},
                     {{}, {}, 6, 1}},
                    1}),
    [](const auto &info) { return std::string(info.param.name); });

// Passes played one at a time add up to the move's record.
TEST(move_record, a_pass_at_a_time_gives_the_same_passes)
{
    board_state b = board_from(
        "1/0 2/0 0/0 0/0 0/0 0/0  0/0 0/0 0/0 0/0 0/0 0/0  0/0 0/0 0/0 0/0 0/0 0/0  0/0 0/0 0/0 0/0 0/0 0/1", 3, 3);
    board_state stepped = b;
    move_record record;
    play_move(b, 1, {at(0, 0), false}, &record);
    drop_move(stepped, 1, {at(0, 0), false});
    int result = 1;
    for (const pass_record &whole : record.passes) {
        pass_record one;
        play_pass(stepped, 1, result, &one);
        ASSERT_EQ(one.changes.count, whole.changes.count);
        for (int c = 0; c < one.changes.count; ++c) {
            EXPECT_EQ(one.changes.change[c].kind, whole.changes.change[c].kind);
            EXPECT_EQ(one.changes.change[c].cell, whole.changes.change[c].cell);
            EXPECT_EQ(one.changes.change[c].from, whole.changes.change[c].from);
        }
        EXPECT_EQ(std::memcmp(&one.after, &whole.after, sizeof one.after), 0);
    }
    // Past the end a pass finds nothing and changes nothing.
    pass_record extra;
    EXPECT_FALSE(play_pass(stepped, 1, result, &extra));
    EXPECT_EQ(extra.changes.count, 0);
    EXPECT_EQ(std::memcmp(&stepped, &b, sizeof b), 0);
}

}  // namespace
