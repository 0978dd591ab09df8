// SPDX-License-Identifier: GPL-3.0-or-later
// The board of the match being played and the operations that change a
// cell and redraw its picture on the board layer.
#pragma once
#include "rules/rules.h"

constexpr int BOARD_ORIGIN_X = 16;
constexpr int BOARD_ORIGIN_Y = 0;
constexpr int CELL_WIDTH = 64;
constexpr int CELL_HEIGHT = 62;
constexpr int QUADRANT_WIDTH = 32;
constexpr int QUADRANT_HEIGHT = 31;

// The board, owned counts, scores and walls left of the match.
extern board_state match;

inline int &cell_value(int column, int row) { return match.board[cell_index(column, row)]; }
inline int cell_capacity(int column, int row) { return capacity[cell_index(column, row)]; }

// Empties the board and gives each player three walls.
void reset_board();

int cell_x(int column);
int cell_y(int row);
// The cell whose area holds the point; false on the frame or off the board.
bool cell_at(int x, int y, int &column, int &row);

// Copies the cell's area from the backdrop back onto the board layer.
void clear_cell(int column, int row);
// Draws the wall picture for the cell's value in all four quadrants, or
// clears the cell when the wall is used up.
void draw_wall_cell(int column, int row);
// Adds one piece of `player`, drawn with the images.dat picture `picture`;
// a wall absorbs the piece instead.
void add_piece(int column, int row, int picture, int player);
// Stores a new wall in an empty cell and draws it.
void place_wall(int column, int row);
// Draws what a rule did to a cell; new pieces are drawn with `picture`.
void draw_change(const board_change &change, int picture);

// The images.dat piece picture of a player.
int piece_picture(int player);
