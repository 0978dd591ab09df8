// SPDX-License-Identifier: GPL-3.0-or-later
// Boards for the tests of the computer's levels, written as they look, and
// the boards with a known answer the levels are tried on.
#pragma once
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>

#include "rules/rules.h"
#include "rules/search.h"

// Four rows of six cells, each "a/b" for player 1's and player 2's pieces
// or "W-n" for a wall of value -n; then each player's walls left.
inline board_state board_from(const char *rows, int walls_1, int walls_2)
{
    board_state b;
    empty_board(b);
    std::istringstream in(rows);
    for (int row = 0; row < ROWS; ++row)
        for (int column = 0; column < COLUMNS; ++column) {
            std::string cell;
            in >> cell;
            int i = cell_index(column, row);
            if (cell[0] == 'W') {
                b.board[i] = std::stoi(cell.substr(1));
                continue;
            }
            size_t slash = cell.find('/');
            for (int n = std::stoi(cell.substr(0, slash)); n > 0; --n) add_piece_to(b, i, 1);
            for (int n = std::stoi(cell.substr(slash + 1)); n > 0; --n) add_piece_to(b, i, 2);
        }
    b.walls_left[1] = walls_1;
    b.walls_left[2] = walls_2;
    return b;
}

inline bool wins_at_once(const board_state &b, int player, board_move move)
{
    board_state next = b;
    return play_move(next, player, move) == 0 && winner_of(next) == player;
}

inline bool has_winning_move(const board_state &b, int player)
{
    board_move moves[MAX_MOVES];
    int n = list_moves(b, player, moves);
    for (int k = 0; k < n; ++k)
        if (wins_at_once(b, player, moves[k])) return true;
    return false;
}

// After the move the game goes on and the other player cannot win at once.
inline bool holds_out(const board_state &b, int player, board_move move)
{
    board_state next = b;
    return play_move(next, player, move) != 0 && !has_winning_move(next, 3 - player);
}

// A board, the player to move, and what makes a move an answer there.
struct known_answer_case {
    const char *name;
    const char *rows;
    int walls_1, walls_2;
    int player;
    bool (*is_answer)(const board_state &, int, board_move);
    bool answer_is_a_wall;
};

inline void PrintTo(const known_answer_case &k, std::ostream *out) { *out << k.name; }

// Two boards every searching level must answer.
// Player 1 has a chain through the board ready; one drop defuses it.
inline const known_answer_case THE_ONE_DROP_THAT_STOPS_THE_WINNING_CHAIN{
    "the_one_drop_that_stops_the_winning_chain",
    "W-3 1/1 0/1 1/0 2/0 1/0 "
    "2/0 0/0 1/1 1/2 1/2 2/0 "
    "0/0 3/0 0/2 2/1 1/0 0/2 "
    "1/0 1/1 2/0 0/1 0/1 0/1",
    3, 2, 2, holds_out, false};
// Every piece player 1 may drop hands player 2 a winning chain.
inline const known_answer_case A_WALL_THAT_SAVES_THE_GAME{
    "a_wall_that_saves_the_game",
    "W-3 W-3 W-2 W-1 W-2 W-2 "
    "W-2 0/3 W-3 W-3 W-1 W-1 "
    "0/2 1/1 1/2 W-3 W-1 W-3 "
    "0/0 1/1 W-1 W-3 W-1 W-3",
    2, 2, 1, holds_out, true};

// Brute force names the answers: at least one, all of the expected kind,
// and few among many moves, or picking one proves nothing.
inline ::testing::AssertionResult the_choice_matters(const known_answer_case &k, const board_state &b)
{
    board_move moves[MAX_MOVES];
    int n = list_moves(b, k.player, moves), answers = 0;
    for (int m = 0; m < n; ++m) {
        if (!k.is_answer(b, k.player, moves[m])) continue;
        ++answers;
        if (moves[m].wall != k.answer_is_a_wall)
            return ::testing::AssertionFailure() << "an answer of the wrong kind at cell " << moves[m].cell;
    }
    if (answers == 0) return ::testing::AssertionFailure() << "no answer";
    if (answers * 5 > n) return ::testing::AssertionFailure() << answers << " answers among " << n << " moves";
    return ::testing::AssertionSuccess();
}
