// SPDX-License-Identifier: GPL-3.0-or-later
// Moves written as text: a piece on column a..f (counted from the left) and
// row 1..4 (counted from the top) is "c3", a wall there is "Wc3". Reading
// takes either case and spaces around the move; writing gives exactly
// these forms.
#pragma once
#include <string>

#include "rules/rules.h"

// The move as text: "c3" or "Wc3".
std::string move_text(board_move move);
// The cell alone: "c3".
std::string cell_text(int cell);

// Reads a move; false (and the move left alone) when the text is no move.
bool read_move(const std::string &text, board_move &move);
