// SPDX-License-Identifier: GPL-3.0-or-later
// The turn's cursor, its frame refresh and its sounds, and the visible walk
// a computer or a recording makes to the cell it drops on.
#pragma once
#include "rules/rules.h"

constexpr int CLICK_VOLUME = 80;
constexpr int PLACE_VOLUME = 100;
constexpr int REFUSAL_VOLUME = 100;

// The player's piece picture over the middle of the cell, straight on the
// screen, so the next frame refresh removes it.
void draw_cursor(int player, int column, int row);
// The screen under the cursor put back from the frame last composed.
void hide_cursor(int player, int column, int row);
// A turn's frame: the fighters' stance toggles and the frame is presented.
void refresh_turn_frame();
// One of the turn's sounds (click, place, refusal) in the player's voice.
void play_turn_sound(int object, int volume, int player);

// The walk to a cell: one hop at a time, first along the row to the
// column, then along the column to the row, 15 ticks a hop with the cursor
// shown for the first 10 and a click at each hop. ESC held at the end of a
// hop opens the options band, whose answer is left in *result; the walk
// goes on whatever it is. With `first_hop_started` the first hop's step
// was started and its cursor drawn before the walk was called (a computer
// that shows its cursor while it thinks), and the time since counts
// towards that hop.
void walk_cursor(int player, int from_column, int from_row, int to_column, int to_row, int *result,
                 bool first_hop_started = false);

// A computer's whole turn for a chosen move: the walk from the top-left
// cell, then the place sound for a piece (a wall is silent). Returns the
// options band's last answer, 0 if it was not opened. `first_hop_started`
// as for walk_cursor.
int walk_and_drop(int player, board_move move, bool first_hop_started = false);

// Shows the cursor on the top-left cell at once and starts the first hop's
// step, for a computer that thinks a noticeable moment before it walks.
void show_cursor_while_thinking(int player);
