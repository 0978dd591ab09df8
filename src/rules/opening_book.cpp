// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/opening_book.h"

#include <sstream>
#include <string>

#include "rules/notation.h"

namespace {

// The book's lines are a few moves long: a board with more pieces than
// this is never in it, and is not looked up.
constexpr int BOOK_PIECES = 4;

// Compares each cell's total and both players' counts in it, then both players' scores and walls
// left. Score and walls are indexed by player 1 and 2.
bool same_board(const board_state &a, const board_state &c)
{
    for (int cell = 0; cell < CELLS; ++cell)
        if (a.board[cell] != c.board[cell] || a.owned_count[1][cell] != c.owned_count[1][cell] ||
            a.owned_count[2][cell] != c.owned_count[2][cell])
            return false;
    for (int p = 1; p <= 2; ++p)
        if (a.score[p] != c.score[p] || a.walls_left[p] != c.walls_left[p]) return false;
    return true;
}

}  // namespace

// An empty string plays nothing and leaves player 1 to move. A move that ends the game, where
// play_move returns 0, also makes the line fail, so book lines never end a game.
bool board_of_line(const char *moves, board_state &b, int &player)
{
    empty_board(b);
    player = 1;
    std::istringstream in(moves);
    std::string text;
    while (in >> text) {
        board_move move;
        if (!read_move(text, move) || !may_play(b, player, move)) return false;
        if (play_move(b, player, move) == 0) return false;
        player = 3 - player;
    }
    return true;
}

bool opening_book_move(const board_state &b, int player, board_move &move)
{
    // Boards past the opening's piece total skip the replay of every line.
    if (b.score[1] + b.score[2] > BOOK_PIECES) return false;
    for (int k = 0; k < OPENING_BOOK_SIZE; ++k) {
        board_state named;
        int to_move;
        // Every line is replayed from the empty board on each lookup. A line that does not replay
        // is skipped rather than ending the search.
        if (!board_of_line(OPENING_BOOK[k].moves, named, to_move)) continue;
        if (to_move != player || !same_board(named, b)) continue;
        // The first matching line decides. Its reply is given only if it reads and is legal on
        // this board, and no later line is tried.
        return read_move(OPENING_BOOK[k].reply, move) && may_play(b, player, move);
    }
    return false;
}
