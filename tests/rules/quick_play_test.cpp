// SPDX-License-Identifier: GPL-3.0-or-later
// The search's quick drop against the rules' own: every legal move on every
// board of many random matches must leave the same board and the same
// outcome, chains, walls, captures and ends of the game included.
#include <gtest/gtest.h>

#include <cstring>

#include "rules/computer.h"
#include "rules/move_random.h"
#include "rules/quick_play.h"
#include "rules/rules.h"
#include "rules/search.h"

namespace {

bool same_board(const board_state &a, const board_state &c) { return std::memcmp(&a, &c, sizeof a) == 0; }

TEST(quick_play_test, every_move_on_random_boards_plays_as_the_rules_do)
{
    move_random r = seeded_move_random(17);
    long compared = 0, chains = 0, ends = 0;
    for (int game = 0; game < 200; ++game) {
        board_state b;
        empty_board(b);
        for (int move = 0, player = 1; move < 300; ++move, player = 3 - player) {
            board_move moves[MAX_MOVES];
            int n = list_moves(b, player, moves);
            for (int k = 0; k < n; ++k) {
                board_state slow = b, quick = b;
                int slow_result = play_move(slow, player, moves[k]);
                int quick_result = play_move_quickly(quick, player, moves[k]);
                ASSERT_EQ(quick_result, slow_result) << "game " << game << " move " << move << " cell " << moves[k].cell;
                ASSERT_TRUE(same_board(quick, slow)) << "game " << game << " move " << move << " cell "
                                                     << moves[k].cell << (moves[k].wall ? " wall" : "");
                ++compared;
                if (!moves[k].wall && b.board[moves[k].cell] == capacity[moves[k].cell] - 1) ++chains;
                if (slow_result == 0) ++ends;
            }
            if (play_move(b, player, random_move(b, player, r)) == 0) break;
        }
    }
    // The boards must have offered what could go wrong.
    EXPECT_GT(chains, compared / 10);
    EXPECT_GT(ends, 100);
}

}  // namespace
