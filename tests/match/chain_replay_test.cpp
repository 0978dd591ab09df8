// SPDX-License-Identifier: GPL-3.0-or-later
// The last chain again: its record is made again by the rules from the
// board the last move was played on, and follows take-backs.
#include <gtest/gtest.h>

#include <cstring>

#include "match/chain_replay.h"

namespace {

bool same_board(const board_state &a, const board_state &b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void play(match_state &m, int player, int column, int row)
{
    board_move move{cell_index(column, row), false};
    m.moves.push_back({player, move, m.position});
    play_move_on_position(m.position, player, move);
    m.player_to_move = 3 - player;
}

TEST(chain_replay, the_last_move_again_from_the_board_before_it)
{
    match_state m;
    start_match_state(m, 1);
    board_position before;
    move_record record;
    EXPECT_FALSE(last_move_record(m, before, record)) << "no move played yet";

    play(m, 1, 0, 0);
    play(m, 2, 5, 3);
    board_position before_burst = m.position;
    play(m, 1, 0, 0);  // the corner holds two: it bursts into its neighbours

    ASSERT_TRUE(last_move_record(m, before, record));
    EXPECT_EQ(record.mover, 1);
    EXPECT_EQ(record.move.cell, cell_index(0, 0));
    EXPECT_TRUE(same_board(before.board, before_burst.board));
    ASSERT_GE(record.passes.size(), 2u);
    EXPECT_TRUE(record.passes.front().exploded);
    EXPECT_TRUE(same_board(record.passes.back().after, m.position.board)) << "the replay ends on the board as it is";
    EXPECT_EQ(record.result, 1);

    // Taken back, the last move is player 2's quiet drop: one pass, nothing bursts.
    ASSERT_TRUE(take_back_move(m));
    ASSERT_TRUE(last_move_record(m, before, record));
    EXPECT_EQ(record.mover, 2);
    EXPECT_EQ(record.move.cell, cell_index(5, 3));
    ASSERT_EQ(record.passes.size(), 1u);
    EXPECT_FALSE(record.passes.front().exploded);
}

}  // namespace
