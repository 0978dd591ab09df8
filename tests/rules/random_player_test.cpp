// SPDX-License-Identifier: GPL-3.0-or-later
// What a turn may drop where, and the computer's random player: which
// cells it picks, how often it walls, and the numbers it draws.
#include <gtest/gtest.h>

#include <set>

#include "rules/computer.h"
#include "rules/move_random.h"
#include "rules/rules.h"

namespace {

// Returns a reference into b.board for the cell at this column and row, so a test can set one
// cell's value; owned_count and score are left as they were.
int &cell_value(board_state &b, int column, int row) { return b.board[cell_index(column, row)]; }

board_state empty()
{
    board_state b;
    empty_board(b);
    return b;
}

TEST(turn_test, a_piece_may_go_anywhere_but_on_a_wall)
{
    const struct {
        int value;
        bool allowed;
    } cases[] = {{0, true}, {1, true}, {3, true}, {-1, false}, {-2, false}, {-3, false}};
    board_state b = empty();
    // One board serves all cases: each case overwrites the same cell, so the value under test is
    // the only thing that differs from an empty board.
    for (auto &k : cases) {
        cell_value(b, 3, 2) = k.value;
        EXPECT_EQ(may_drop_piece(b, cell_index(3, 2)), k.allowed) << "cell value " << k.value;
        EXPECT_EQ(may_play(b, 1, {cell_index(3, 2), false}), k.allowed) << "cell value " << k.value;
    }
}

TEST(turn_test, a_wall_needs_an_empty_cell_a_piece_on_the_board_and_a_wall_left)
{
    const struct {
        const char *name;
        int value, score, walls;
        bool allowed;
    } cases[] = {
        {"empty_cell", 0, 1, 3, true},
        {"last_wall", 0, 4, 1, true},
        {"first_turn_no_piece_on_the_board", 0, 0, 3, false},
        {"cell_with_own_pieces", 1, 4, 3, false},
        {"cell_with_the_other_players_pieces", 2, 4, 3, false},
        {"on_a_wall", -3, 4, 3, false},
        {"on_a_worn_wall", -1, 4, 3, false},
        {"no_walls_left", 0, 4, 0, false},
    };
    for (auto &k : cases) {
        // A fresh board per case, so the first check sees only this case's cell, score and walls
        // for player 2.
        board_state b = empty();
        cell_value(b, 4, 1) = k.value;
        b.score[2] = k.score;
        b.walls_left[2] = k.walls;
        EXPECT_EQ(may_drop_wall(b, 2, cell_index(4, 1)), k.allowed) << k.name;
        EXPECT_EQ(may_play(b, 2, {cell_index(4, 1), true}), k.allowed) << k.name;
        b.score[1] = 9;  // the other player's pieces do not count
        b.walls_left[1] = 3;
        EXPECT_EQ(may_drop_wall(b, 2, cell_index(4, 1)), k.allowed) << k.name << ", other player well off";
    }
}

TEST(turn_test, a_move_off_the_board_is_refused)
{
    board_state b = empty();
    // Just below the range, one past the last cell, and far past it, each tried as a piece and as
    // a wall.
    for (int cell : {-1, CELLS, 1000}) {
        EXPECT_FALSE(may_play(b, 1, {cell, false})) << cell;
        EXPECT_FALSE(may_play(b, 1, {cell, true})) << cell;
    }
}

// Counts over every choice made on one unchanging board; cells_chosen keeps each distinct cell
// once.
struct computer_tally {
    std::set<int> cells_chosen;
    int pieces = 0, walls = 0;
    int walls_on_cells_with_pieces = 0, walls_on_walls = 0, pieces_on_walls = 0;
};

computer_tally tally_computer_moves(const board_state &b, int player, int draws, move_random &r)
{
    computer_tally t;
    for (int i = 0; i < draws; ++i) {
        // The board is never played on, so every draw chooses from the same position and only the
        // random numbers differ.
        board_move move = choose_move(b, player, RANDOM_LEVEL, r);
        EXPECT_TRUE(move.cell >= 0 && move.cell < CELLS);
        int v = b.board[move.cell];
        t.cells_chosen.insert(move.cell);
        if (move.wall) {
            ++t.walls;
            t.walls_on_cells_with_pieces += v > 0;
            t.walls_on_walls += v < 0;
        } else {
            ++t.pieces;
            t.pieces_on_walls += v < 0;
        }
    }
    return t;
}

// A board with a wall in every other cell of the first two columns and a
// piece of each player in the last two.
board_state mixed_board()
{
    board_state b = empty();
    for (int r = 0; r < ROWS; ++r) {
        cell_value(b, 0, r) = r % 2 ? -3 : 0;
        cell_value(b, 1, r) = r % 2 ? 0 : -1;
        // Column 4 holds one piece of player 1 per row, and column 5 two of player 2's per row;
        // the scores set below, 4 and 8, match those pieces.
        cell_value(b, 4, r) = 1;
        b.owned_count[1][cell_index(4, r)] = 1;
        cell_value(b, 5, r) = 2;
        b.owned_count[2][cell_index(5, r)] = 2;
    }
    b.score[1] = 4;
    b.score[2] = 8;
    return b;
}

TEST(turn_test, computer_never_picks_a_wall_cell_and_walls_only_on_empty_cells)
{
    move_random r = seeded_move_random(1);
    computer_tally t = tally_computer_moves(mixed_board(), 2, 4000, r);
    EXPECT_EQ(t.walls_on_walls + t.pieces_on_walls, 0);
    EXPECT_EQ(t.walls_on_cells_with_pieces, 0);
    // With four rows, columns 0 and 1 hold two walls each, so 24 - 4 = 20 cells remain choosable.
    EXPECT_EQ(t.cells_chosen.size(), size_t(CELLS - 4)) << "every cell that is not a wall comes up";
    // Walls are allowed here on the 12 empty cells: about one empty-cell
    // choice in five is a wall.
    EXPECT_GT(t.walls, 0);
    // If the 20 choosable cells come up evenly, 12 of 20 of the 4000 choices are empty cells,
    // which is 2400; at one in five, about 480 walls are expected.
    double empty_choices = 4000.0 * 12 / 20;
    EXPECT_NEAR(t.walls / empty_choices, 0.2, 0.05);
}

TEST(turn_test, computer_never_drops_a_wall_when_it_may_not)
{
    const struct {
        const char *name;
        int score, walls;
    } cases[] = {{"no_piece_on_the_board", 0, 3}, {"no_walls_left", 5, 0}};
    for (auto &k : cases) {
        // Each case is reseeded with the same value, so both run on the same numbers and differ
        // only in the board.
        move_random r = seeded_move_random(7);
        board_state b = empty();
        b.score[1] = k.score;
        b.walls_left[1] = k.walls;
        b.score[2] = 3;  // the other player's standing changes nothing
        computer_tally t = tally_computer_moves(b, 1, 2000, r);
        EXPECT_EQ(t.walls, 0) << k.name;
        // Every one of the 2000 choices is a piece, and every cell on the board comes up at least
        // once.
        EXPECT_EQ(t.pieces, 2000) << k.name;
        EXPECT_EQ(t.cells_chosen.size(), size_t(CELLS)) << k.name;
    }
}

TEST(turn_test, computer_finds_the_one_cell_that_is_not_a_wall)
{
    move_random r = seeded_move_random(3);
    board_state b = empty();
    // Every cell is a wall except f... the single cell at column 5, row 3; score 1 lets player 1
    // wall there.
    for (int i = 0; i < CELLS; ++i) b.board[i] = -2;
    cell_value(b, 5, 3) = 0;
    b.score[1] = 1;
    computer_tally t = tally_computer_moves(b, 1, 200, r);
    EXPECT_EQ(t.cells_chosen, std::set<int>{cell_index(5, 3)});
    EXPECT_GT(t.walls, 0);
    // Walls come only on one draw in five, so pieces must outnumber them.
    EXPECT_GT(t.pieces, t.walls);
}

// The computer draws a column, then a row, and a third number only for an
// empty cell, whether or not it may drop a wall there; so the numbers left
// for later choices follow from the board.
TEST(turn_test, computer_draws_column_row_and_a_wall_chance_only_for_empty_cells)
{
    const struct {
        const char *name;
        int cell_value, score, walls;
        int draws;
    } cases[] = {
        {"cell_with_pieces", 2, 5, 3, 2},
        {"empty_cell_wall_allowed", 0, 5, 3, 3},
        {"empty_cell_no_piece_on_the_board", 0, 0, 3, 3},
        {"empty_cell_no_walls_left", 0, 5, 0, 3},
    };
    for (auto &k : cases)
        for (unsigned seed = 1; seed <= 50; ++seed) {
            board_state b = empty();
            // Every cell holds the same value, so whichever cell the column and row draws pick,
            // the case's situation applies.
            for (int i = 0; i < CELLS; ++i) b.board[i] = k.cell_value;
            b.score[1] = k.score;
            b.walls_left[1] = k.walls;
            // The numbers the choice will use are drawn here from a fresh generator, then the
            // generator is reseeded so choose_move sees the same stream.
            move_random r = seeded_move_random(seed);
            long drawn[3];
            for (long &d : drawn) d = draw_number(r);
            long after = draw_number(r);

            r = seeded_move_random(seed);
            board_move move = choose_move(b, 1, RANDOM_LEVEL, r);
            EXPECT_EQ(cell_column(move.cell), drawn[0] % 6) << k.name;
            EXPECT_EQ(cell_row(move.cell), drawn[1] % 4) << k.name;
            // A wall needs a third draw of 0 or 1 mod 10, a piece on the board and a wall left; a
            // third number of 41 gives 1, a wall when both hold.
            bool wall = k.draws == 3 && drawn[2] % 10 <= 1 && k.score > 0 && k.walls > 0;
            EXPECT_EQ(move.wall, wall) << k.name << ", seed " << seed;
            // A cell with pieces uses only two numbers, so the next one is drawn[2]; an empty cell
            // uses three, leaving the fourth.
            EXPECT_EQ(draw_number(r), k.draws == 3 ? after : drawn[2]) << k.name << ": numbers drawn";
        }
}

}  // namespace
