// SPDX-License-Identifier: GPL-3.0-or-later
// A board position the drawing tests lay pieces and walls out on, cell by
// cell, drawing each change on the board layer as a match would.
#pragma once
#include "match/board.h"
#include "match/chain_view.h"

extern board_position position_under_test;
extern board_state &test_board;

// Empties the position (the board layer is left as it is).
void reset_test_position();
inline int &cell_value(int column, int row) { return test_board.board[cell_index(column, row)]; }
// Adds one piece of `player`, drawn with the images.dat picture `picture`.
void add_piece(int column, int row, int picture, int player);
// A new wall on an empty cell, drawn.
void place_wall(int column, int row);
// The cell's wall picture for its value, drawn.
void draw_wall_cell(int column, int row);
// One pass of the rules on the position, shown as the match shows it.
bool run_pass_under_test(int mover, bool shift_held, chain_view_state &state);
