// SPDX-License-Identifier: GPL-3.0-or-later
// Marks that help a player read the board, drawn on every match frame over
// the composite and never on the board layer: corners in the mover's colour
// on the cell of the last drop, and a pointer in the colour of the player
// to move at that player's end of the status lines.
#pragma once
#include "present/allegro.h"

#include "rules/rules.h"

struct match_state;

struct board_marks {
    int last_drop_cell = -1;  // -1: no drop yet
    int last_drop_player = 0;
    int player_to_move = 0;                // 0: no turn pointer
    const board_state *board = nullptr;    // the status lines' board, for where the pointer goes
};

// The marks a match shows: its last move and whose turn it is; none once
// the match is won.
board_marks marks_of(const match_state &m);
// The marks every frame shows from now on.
void show_board_marks(const board_marks &marks);
void clear_board_marks();
const board_marks &current_board_marks();

// Where the turn pointer of a player lies by the status lines of a board:
// its left edge and top, just outside the names line's text, player 1's on
// the left pointing right, player 2's on the right pointing left.
constexpr int TURN_POINTER_WIDTH = 6;
constexpr int TURN_POINTER_GAP = 4;
constexpr int TURN_POINTER_HEIGHT = 9;
void turn_pointer_place(const board_state &b, int player, int &x, int &y);

// Draws the current marks on a picture.
void draw_board_marks(BITMAP *dest);
