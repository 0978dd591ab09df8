// SPDX-License-Identifier: GPL-3.0-or-later
// The Expert level: boards with a known answer that it must find, the same
// move from the same board when it counts boards, only legal moves in whole
// matches, and the board key its table of searched boards relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "rules/board_hash.h"
#include "rules/board_text.h"
#include "rules/computer.h"
#include "rules/expert.h"
#include "rules/rules.h"
#include "rules/search.h"

namespace {

expert_budget boards_budget(long nodes)
{
    expert_budget budget;
    budget.node_limit = nodes;
    return budget;
}

// The move wins at once, or whatever the other player answers (every legal
// drop and wall), the player then has a move that wins at once.
bool wins_in_two(const board_state &b, int player, board_move move)
{
    board_state next = b;
    if (play_move(next, player, move) == 0) return winner_of(next) == player;
    board_move replies[MAX_MOVES];
    int n = list_moves(next, 3 - player, replies);
    for (int k = 0; k < n; ++k) {
        board_state after = next;
        if (play_move(after, 3 - player, replies[k]) == 0) {
            if (winner_of(after) != player) return false;
        } else if (!has_winning_move(after, player)) {
            return false;
        }
    }
    return true;
}

// The Expert, playing `player` from this board, wins within `moves` of its
// own moves against every answer the other player may give: its move is
// checked against each legal reply, and it chooses again after each.
bool expert_forces_win(const board_state &b, int player, int moves, long nodes)
{
    if (moves == 0) return false;
    expert_result found = expert_move(b, player, boards_budget(nodes), 1);
    board_state next = b;
    if (play_move(next, player, found.move) == 0) return winner_of(next) == player;
    board_move replies[MAX_MOVES];
    int n = list_moves(next, 3 - player, replies);
    for (int k = 0; k < n; ++k) {
        board_state after = next;
        if (play_move(after, 3 - player, replies[k]) == 0) {
            if (winner_of(after) != player) return false;
        } else if (!expert_forces_win(after, player, moves - 1, nodes)) {
            return false;
        }
    }
    return true;
}

class expert_answer_test : public ::testing::TestWithParam<known_answer_case> {};

// The Expert must pick an answer whatever the seed that breaks its ties.
TEST_P(expert_answer_test, the_expert_finds_the_answer)
{
    const known_answer_case &k = GetParam();
    board_state b = board_from(k.rows, k.walls_1, k.walls_2);
    ASSERT_TRUE(the_choice_matters(k, b));
    ASSERT_FALSE(has_winning_move(b, k.player)) << "no win at once: the answer must be seen ahead";

    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        expert_result found = expert_move(b, k.player, boards_budget(200000), seed);
        EXPECT_TRUE(k.is_answer(b, k.player, found.move))
            << "seed " << seed << ": cell " << found.move.cell << (found.move.wall ? " wall" : "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    boards, expert_answer_test,
    ::testing::Values(
        // Player 1 wins in two only by a wall first: every drop of a piece
        // leaves player 2 a way out.
        known_answer_case{"a_win_in_two_that_needs_a_wall",
                    "0/0 1/0 1/0 0/2 0/2 0/1 "
                    "2/0 3/0 2/1 0/1 0/3 0/2 "
                    "2/0 3/0 2/1 0/3 0/1 0/2 "
                    "1/0 2/0 1/1 0/2 0/1 0/1",
                    3, 0, 1, wins_in_two, true},
        THE_ONE_DROP_THAT_STOPS_THE_WINNING_CHAIN, A_WALL_THAT_SAVES_THE_GAME,
        // Player 2 threatens chains all over; one drop of player 1's
        // leaves no winning chain behind.
        known_answer_case{"the_only_drop_that_survives_a_sweep",
                    "0/1 0/2 0/2 0/2 0/1 0/1 "
                    "1/1 1/2 1/2 0/3 0/2 0/2 "
                    "1/0 2/0 1/0 1/2 0/2 0/2 "
                    "1/0 1/1 2/0 1/0 0/2 W-3",
                    0, 0, 1, holds_out, false}),
    [](const auto &info) { return std::string(info.param.name); });

// A crowded board where player 2 wins in three of its own moves, not
// fewer: the exact search must prove it, and the Expert must then win
// against every answer player 1 may give.
TEST(expert_test, an_end_game_the_solver_must_win)
{
    board_state b = board_from("0/0 0/1 0/1 1/1 1/1 0/0 "
                               "0/2 0/2 1/2 2/1 3/0 0/1 "
                               "0/1 1/2 0/0 2/0 3/0 2/0 "
                               "0/1 0/1 1/0 1/1 2/0 1/0",
                               0, 1);
    ASSERT_TRUE(end_is_near(b));
    board_move moves[MAX_MOVES];
    int n = list_moves(b, 2, moves);
    for (int k = 0; k < n; ++k)
        ASSERT_FALSE(wins_in_two(b, 2, moves[k])) << "cell " << moves[k].cell << ": the win must lie deeper";

    expert_result found = expert_move(b, 2, boards_budget(200000), 1);
    EXPECT_TRUE(found.solved);
    EXPECT_GT(found.value, EXPERT_WON);
    EXPECT_TRUE(expert_forces_win(b, 2, 3, 200000));
}

// A clock that stands still for its first reads and then moves a fixed
// step a read, so that the search's use of time can be followed without
// waiting for it and a depth is under way when the time runs out.
long fake_reads = 0;
long fake_still_reads = 0;
double fake_step = 0;
double fake_clock()
{
    ++fake_reads;
    return 1000 + fake_step * static_cast<double>(std::max(0L, fake_reads - fake_still_reads));
}

// On the clock, the search spends its time up to the overrun of its aim,
// gives up there a depth it cannot finish, and still returns a legal move.
TEST(expert_test, the_clock_ends_the_search_at_the_overrun)
{
    board_state b = board_from("0/1 0/0 0/0 0/0 0/0 0/0 "
                               "0/0 1/0 0/0 0/0 0/0 0/0 "
                               "0/0 0/0 1/0 0/0 0/2 0/0 "
                               "0/0 0/0 0/0 0/0 0/0 0/0",
                               3, 3);
    ASSERT_FALSE(end_is_near(b)) << "the clock alone must end the search";
    for (long still : {0L, 200L, 2000L})
        for (double step : {1.0, 7.0}) {
            fake_reads = 0;
            fake_still_reads = still;
            fake_step = step;
            expert_budget budget;
            budget.clock_ms = fake_clock;
            expert_result found = expert_move(b, 1, budget, 3);
            double spent = fake_clock() - fake_step - 1000;
            // A step for the read that starts the move, one for the read
            // that finds the time spent.
            EXPECT_LE(spent, EXPERT_THINK_MS * EXPERT_OVERRUN + 2 * step) << "still " << still << ", step " << step;
            EXPECT_GE(spent, EXPERT_THINK_MS * EXPERT_OVERRUN) << "still " << still << ", step " << step;
            EXPECT_TRUE(may_play(b, 1, found.move)) << "still " << still << ", step " << step;
        }
}

// Counting boards, not time: the same board, budget and seed give the same
// move and the same count, also after other searches in between.
TEST(expert_test, the_same_board_budget_and_seed_give_the_same_move)
{
    board_state b = board_from("W-3 1/1 0/1 1/0 2/0 1/0 "
                               "2/0 0/0 1/1 1/2 0/0 0/0 "
                               "0/0 1/0 0/2 0/0 1/0 0/2 "
                               "1/0 1/1 0/0 0/1 0/0 0/1",
                               2, 3);
    board_state other = board_from("0/1 0/0 0/0 0/0 0/0 0/0 "
                                   "0/0 1/0 0/0 0/0 0/0 0/0 "
                                   "0/0 0/0 0/0 0/0 0/0 0/0 "
                                   "0/0 0/0 0/0 0/0 0/0 0/0",
                                   3, 3);
    for (int player = 1; player <= 2; ++player) {
        expert_result first = expert_move(b, player, boards_budget(50000), 9);
        expert_move(other, player, boards_budget(30000), 4);
        expert_result again = expert_move(b, player, boards_budget(50000), 9);
        EXPECT_EQ(first.move.cell, again.move.cell) << "player " << player;
        EXPECT_EQ(first.move.wall, again.move.wall) << "player " << player;
        EXPECT_EQ(first.value, again.value) << "player " << player;
        EXPECT_EQ(first.nodes, again.nodes) << "player " << player;
        EXPECT_GE(first.depth_reached, 2) << "player " << player;
        EXPECT_LE(first.nodes, 50000 * EXPERT_OVERRUN + 64) << "player " << player << ": the budget holds";
    }
}

// A game's moves, each searched counting boards with the table kept from
// the moves before; two threads asked for change nothing under a node
// budget, which always searches with one.
std::vector<std::string> moves_of_a_game(int threads, long nodes)
{
    std::shared_ptr<expert_memory> memory = new_expert_memory();
    expert_budget budget = boards_budget(nodes);
    budget.memory = memory.get();
    budget.threads = threads;
    move_random r = seeded_move_random(17);
    std::vector<std::string> moves;
    board_state b;
    empty_board(b);
    for (int player = 1; moves.size() < 24; player = 3 - player) {
        board_move m = player == 1 ? expert_move(b, 1, budget, moves.size()).move : choose_move(b, 2, 2, r);
        moves.push_back(std::to_string(m.cell) + (m.wall ? "W" : ""));
        if (play_move(b, player, m) == 0) break;
    }
    return moves;
}

TEST(expert_test, a_kept_table_under_a_node_budget_gives_the_same_game_again)
{
    std::vector<std::string> first = moves_of_a_game(1, 20000);
    EXPECT_EQ(first, moves_of_a_game(1, 20000));
    EXPECT_EQ(first, moves_of_a_game(2, 20000)) << "a node budget searches with one thread";
}

// On the clock, two threads sharing one kept table: every move of a match
// against Hard is legal, and so is the move on a crowded board.
TEST(expert_test, two_threads_on_the_clock_give_legal_moves)
{
    std::shared_ptr<expert_memory> memory = new_expert_memory();
    expert_budget budget;
    budget.think_ms = 15;
    budget.threads = 2;
    budget.memory = memory.get();
    move_random r = seeded_move_random(5);
    board_state b;
    empty_board(b);
    int player = 1;
    for (int moves = 0; moves < 300; ++moves) {
        board_move m = player == 1 ? expert_move(b, 1, budget, moves).move : choose_move(b, 2, 3, r);
        ASSERT_TRUE(may_play(b, player, m)) << "move " << moves;
        if (play_move(b, player, m) == 0) break;
        player = 3 - player;
    }
    board_state crowded = board_from("0/0 0/1 0/1 1/1 1/1 0/0 "
                                     "0/2 0/2 1/2 2/1 3/0 0/1 "
                                     "0/1 1/2 0/0 2/0 3/0 2/0 "
                                     "0/1 0/1 1/0 1/1 2/0 1/0",
                                     0, 1);
    for (int p = 1; p <= 2; ++p) EXPECT_TRUE(may_play(crowded, p, expert_move(crowded, p, budget, 2).move));
}

// Whole matches against the other levels, every move checked as it is made.
TEST(expert_test, the_expert_makes_only_legal_moves)
{
    for (int opponent : {0, 3}) {
        move_random r = seeded_move_random(static_cast<std::uint64_t>(opponent) + 3);
        board_state b;
        empty_board(b);
        int player = 1;
        for (int moves = 0; moves < 300; ++moves) {
            board_move m = player == 1 ? expert_move(b, 1, boards_budget(20000), moves).move
                                       : choose_move(b, 2, opponent, r);
            ASSERT_GE(m.cell, 0);
            ASSERT_LT(m.cell, CELLS);
            if (m.wall)
                ASSERT_TRUE(may_drop_wall(b, player, m.cell)) << "move " << moves;
            else
                ASSERT_TRUE(may_drop_piece(b, m.cell)) << "move " << moves;
            if (play_move(b, player, m) == 0) break;
            player = 3 - player;
        }
    }
}

// The key tells boards apart exactly when they differ in what the game
// plays on: pieces of each player in each cell, walls, walls left and the
// player to move. Boards from random matches, compared pair by pair.
TEST(board_key_test, equal_keys_for_equal_boards_only)
{
    auto same_board = [](const board_state &a, const board_state &c) {
        for (int cell = 0; cell < CELLS; ++cell)
            if (a.board[cell] != c.board[cell] || a.owned_count[1][cell] != c.owned_count[1][cell] ||
                a.owned_count[2][cell] != c.owned_count[2][cell])
                return false;
        return a.walls_left[1] == c.walls_left[1] && a.walls_left[2] == c.walls_left[2];
    };
    std::vector<board_state> boards;
    move_random r = seeded_move_random(21);
    for (int game = 0; game < 30; ++game) {
        board_state b;
        empty_board(b);
        for (int move = 0, player = 1; move < 40; ++move, player = 3 - player) {
            boards.push_back(b);
            if (play_move(b, player, random_move(b, player, r)) == 0) break;
        }
    }
    for (std::size_t i = 0; i < boards.size(); ++i) {
        EXPECT_NE(board_key(boards[i], 1), board_key(boards[i], 2));
        for (std::size_t j = i + 1; j < boards.size(); ++j)
            EXPECT_EQ(board_key(boards[i], 1) == board_key(boards[j], 1), same_board(boards[i], boards[j]))
                << "boards " << i << " and " << j;
    }

    // The same drops in another order give the same board and the same key.
    board_state a, c;
    empty_board(a);
    empty_board(c);
    play_move(a, 1, {cell_index(1, 1), false});
    play_move(a, 2, {cell_index(4, 2), false});
    play_move(a, 1, {cell_index(2, 1), false});
    play_move(a, 2, {cell_index(4, 1), true});
    play_move(c, 1, {cell_index(2, 1), false});
    play_move(c, 2, {cell_index(4, 2), false});
    play_move(c, 1, {cell_index(1, 1), false});
    play_move(c, 2, {cell_index(4, 1), true});
    EXPECT_EQ(board_key(a, 1), board_key(c, 1));
    c.owned_count[1][cell_index(1, 1)] = 0;  // the piece changes hands
    c.owned_count[2][cell_index(1, 1)] = 1;
    EXPECT_NE(board_key(a, 1), board_key(c, 1));
}

}  // namespace
