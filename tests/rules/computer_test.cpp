// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's levels on boards with a known best answer, and what every
// level must keep to: legal moves, and the same move from the same board
// and the same generator state.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "rules/computer.h"
#include "rules/move_random.h"
#include "rules/rules.h"
#include "rules/search.h"
#include "rules/board_text.h"

namespace {

class known_answer_test : public ::testing::TestWithParam<known_answer_case> {};

TEST_P(known_answer_test, medium_and_hard_find_the_answer)
{
    const known_answer_case &k = GetParam();
    board_state b = board_from(k.rows, k.walls_1, k.walls_2);
    ASSERT_TRUE(the_choice_matters(k, b));

    for (int level = 2; level <= 3; ++level)
        for (unsigned seed = 1; seed <= 4; ++seed) {
            move_random r = seeded_move_random(seed);
            board_move chosen = choose_move(b, k.player, level, r);
            EXPECT_TRUE(k.is_answer(b, k.player, chosen))
                << "level " << level << ", seed " << seed << ": cell " << chosen.cell << (chosen.wall ? " wall" : "");
        }
}

INSTANTIATE_TEST_SUITE_P(
    boards, known_answer_test,
    ::testing::Values(
        // Player 2's only pieces sit in a full-but-one edge cell.
        known_answer_case{"a_chain_that_wins_at_once",
                          "0/0 W-3 0/0 2/0 0/0 0/0 "
                          "0/0 0/0 0/0 0/0 0/0 0/0 "
                          "0/2 0/0 0/0 0/0 1/0 0/0 "
                          "0/0 0/0 0/0 0/0 0/0 0/0",
                          3, 2, 1, wins_at_once, false},
        THE_ONE_DROP_THAT_STOPS_THE_WINNING_CHAIN, A_WALL_THAT_SAVES_THE_GAME),
    [](const auto &info) { return std::string(info.param.name); });

// A match of two levels on the rules, checking every move as it is made.
// Returns the moves played.
int play_checked_match(int level_1, int level_2, unsigned seed)
{
    move_random r = seeded_move_random(seed);
    board_state b;
    empty_board(b);
    const int level[3] = {0, level_1, level_2};
    int player = 1, moves = 0;
    for (; moves < 300; ++moves) {
        board_move m = choose_move(b, player, level[player], r);
        EXPECT_GE(m.cell, 0);
        EXPECT_LT(m.cell, CELLS);
        if (m.wall)
            EXPECT_TRUE(may_drop_wall(b, player, m.cell)) << "move " << moves << ", level " << level[player];
        else
            EXPECT_TRUE(may_drop_piece(b, m.cell)) << "move " << moves << ", level " << level[player];
        if (play_move(b, player, m) == 0) break;
        player = 3 - player;
    }
    return moves;
}

TEST(computer_test, every_level_makes_only_legal_moves)
{
    const int pairs[][2] = {{1, 0}, {0, 2}, {3, 1}, {2, 3}};
    for (auto &p : pairs) play_checked_match(p[0], p[1], 11);
}

// The search counts boards, not time: the same board and generator state
// give the same move and the same count on any machine, under any load.
TEST(computer_test, the_same_board_and_seed_give_the_same_move)
{
    board_state b = board_from("W-3 1/1 0/1 1/0 2/0 1/0 "
                               "2/0 0/0 1/1 1/2 0/0 0/0 "
                               "0/0 1/0 0/2 0/0 1/0 0/2 "
                               "1/0 1/1 0/0 0/1 0/0 0/1",
                               2, 3);
    for (int level = 1; level <= 3; ++level) {
        move_random r = seeded_move_random(5);
        search_result first = search_move(b, 1, level_budget(level), r);
        r = seeded_move_random(5);
        search_result again = search_move(b, 1, level_budget(level), r);
        EXPECT_EQ(first.move.cell, again.move.cell) << "level " << level;
        EXPECT_EQ(first.move.wall, again.move.wall) << "level " << level;
        EXPECT_EQ(first.nodes, again.nodes) << "level " << level;
        EXPECT_GE(first.depth_reached, 1) << "level " << level;
    }
}

// Level 0 is the random player: the same draws as the design's computer.
TEST(computer_test, level_0_draws_a_column_a_row_and_the_wall_chance)
{
    board_state b = board_from("0/0 0/0 W-3 0/0 0/0 0/0 "
                               "0/0 1/0 0/0 0/0 0/0 0/0 "
                               "0/0 0/0 0/0 0/0 0/0 0/0 "
                               "0/0 0/0 0/0 0/0 0/0 0/0",
                               3, 3);
    for (unsigned seed = 1; seed <= 200; ++seed) {
        move_random r = seeded_move_random(seed);
        int column, row;
        do {
            column = static_cast<int>(draw_number(r) % COLUMNS);
            row = static_cast<int>(draw_number(r) % ROWS);
        } while (b.board[cell_index(column, row)] < 0);
        bool wall = b.board[cell_index(column, row)] == 0 && draw_number(r) % 10 <= 1;
        long next = draw_number(r);

        r = seeded_move_random(seed);
        board_move m = choose_move(b, 1, 0, r);
        EXPECT_EQ(m.cell, cell_index(column, row)) << "seed " << seed;
        EXPECT_EQ(m.wall, wall) << "seed " << seed;
        EXPECT_EQ(draw_number(r), next) << "seed " << seed << ": as many numbers drawn";
    }
}

}  // namespace
