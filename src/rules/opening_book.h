// SPDX-License-Identifier: GPL-3.0-or-later
// The Expert's opening book: for the boards of a game's first moves, the
// move a long search chose for them offline (bench/kirr_book makes the
// list again). A board is named by the moves that lead to it from the
// empty board, player 1 first; the book answers only a board equal in
// every piece, wall and count to the one its line makes, with the same
// player to move.
#pragma once
#include "rules/rules.h"

struct book_line {
    const char *moves;  // the moves from the empty board, "c2 d3"; "" for the empty board
    const char *reply;  // the move the book plays there
};

// The book as shipped (opening_book_lines.cpp, written by bench/kirr_book).
extern const book_line OPENING_BOOK[];
extern const int OPENING_BOOK_SIZE;

// Plays a line's moves on an empty board; false if a move is not a move or
// the rules refuse it. `player` becomes the player to move after the line.
bool board_of_line(const char *moves, board_state &b, int &player);

// The book's move for the board, when the book names it.
bool opening_book_move(const board_state &b, int player, board_move &move);
