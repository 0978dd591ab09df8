// SPDX-License-Identifier: GPL-3.0-or-later
// The board on the board layer: where cells lie, how a rule's change to a
// cell is drawn, and the whole board drawn at once from a value.
#pragma once
#include "rules/rules.h"

constexpr int BOARD_ORIGIN_X = 16;
constexpr int BOARD_ORIGIN_Y = 0;
constexpr int CELL_WIDTH = 64;
constexpr int CELL_HEIGHT = 62;
constexpr int QUADRANT_WIDTH = 32;
constexpr int QUADRANT_HEIGHT = 31;

inline int cell_capacity(int column, int row) { return capacity[cell_index(column, row)]; }

// Whose piece picture each quadrant of each cell shows (0 none, else the
// player), quadrants in the order top-left, top-right, bottom-left,
// bottom-right. A piece keeps the picture of the player who added it while
// the chain reaction hands it over, so the board value alone cannot say.
struct shown_pieces {
    signed char player[CELLS][4];
};

// A board value with what its cells show: all the board drawn whole needs.
struct board_position {
    board_state board;
    shown_pieces shown;
    // How wide each status line has been in this match: the lines are
    // written on an opaque box with no clearing in between, so the widest
    // box stays on the board layer around a narrower line.
    int status_width[2];
};

// An empty board, each player with three walls; nothing shown.
void empty_position(board_position &p);

// Notes what a change made the cell show; `player` added any piece.
void note_shown(shown_pieces &s, const board_change &change, int player);

int cell_x(int column);
int cell_y(int row);
// The cell whose area holds the point; false on the frame or off the board.
bool cell_at(int x, int y, int &column, int &row);

// Copies the cell's area from the backdrop back onto the board layer.
void clear_cell(int column, int row);
// Draws the wall picture for a wall's value in all four quadrants, or
// clears the cell for 0 (a wall used up).
void draw_wall_picture(int column, int row, int value);
// Draws what a rule did to a cell; new pieces are drawn with `picture`.
void draw_change(const board_change &change, int picture);

// The images.dat piece picture of a player.
int piece_picture(int player);

// The frame tiles between and around the cells.
void draw_board_frame();
// One cell drawn whole from the position, from the backdrop up.
void draw_cell_whole(const board_position &p, int cell);
// The whole board layer from the position: backdrop, frame, every cell
// with its pieces, walls and critical outline, and the status lines. The
// same pixels as the drop-by-drop drawing that led to the position.
void draw_board_whole(const board_position &p);
