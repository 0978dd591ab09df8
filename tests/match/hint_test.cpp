// SPDX-License-Identifier: GPL-3.0-or-later
// The hint (H in a turn) shows the Expert's move, the strongest level's.
// Near the end of a game the Expert proves a win and picks among the
// winning moves by the match's generator; there it often differs from the
// Hard level's. The Expert counts boards here instead of watching the
// clock, so that a slow or busy machine cannot leave the win unproven.
#include <gtest/gtest.h>

#include "match/match_state.h"
#include "rules/board_text.h"
#include "rules/computer.h"
#include "rules/expert.h"

namespace {

// Player 2 to move wins in three of its own moves.
board_state crowded_end_game()
{
    return board_from("0/0 0/1 0/1 1/1 1/1 0/0 "
                      "0/2 0/2 1/2 2/1 3/0 0/1 "
                      "0/1 1/2 0/0 2/0 3/0 2/0 "
                      "0/1 0/1 1/0 1/1 2/0 1/0",
                      0, 1);
}

bool same_move(board_move a, board_move b) { return a.cell == b.cell && a.wall == b.wall; }

TEST(hint, shows_the_move_the_expert_proves_and_not_the_hard_levels)
{
    int unlike_hard = 0;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        match_state m;
        start_match_state(m, seed);
        m.position.board = crowded_end_game();
        m.player_to_move = 2;

        move_random for_expert = random_for_next_move(m);
        expert_budget boards;
        boards.node_limit = 200000;
        expert_result proven = expert_move(m.position.board, 2, boards, static_cast<std::uint64_t>(draw_number(for_expert)));
        ASSERT_TRUE(proven.solved) << "seed " << seed;
        move_random for_hard = random_for_next_move(m);
        board_move hard = choose_move(m.position.board, 2, HARD_LEVEL, for_hard);

        board_move hint = move_for_hint(m, boards);
        EXPECT_TRUE(same_move(hint, proven.move))
            << "seed " << seed << ": the hint shows cell " << hint.cell << (hint.wall ? " wall" : "")
            << ", the Expert proves cell " << proven.move.cell << (proven.move.wall ? " wall" : "");
        if (!same_move(proven.move, hard)) ++unlike_hard;
    }
    EXPECT_GT(unlike_hard, 0) << "the board tells the Expert's hint from the Hard level's in no case";
}

}  // namespace
