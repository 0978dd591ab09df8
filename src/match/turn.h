// SPDX-License-Identifier: GPL-3.0-or-later
// One turn of one player: a cursor walks to a cell and a piece or a wall is
// dropped there.
#pragma once

enum turn_action { NO_ACTION, DROP_PIECE, DROP_WALL };

// Whether a piece may be dropped on the cell: anywhere but on a wall.
bool may_drop_piece(int column, int row);
// Whether the player may drop a wall on the cell: it is empty, the player
// has a piece on the board and a wall left.
bool may_drop_wall(int player, int column, int row);

// The computer's choice at the level chosen in the options.
void choose_computer_move(int player, int &column, int &row, turn_action &action);

// Plays one turn. Returns 0 when something was dropped, 1 when the options
// asked for the menu, 2 when they asked to quit.
int play_turn(int player);
