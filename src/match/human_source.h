// SPDX-License-Identifier: GPL-3.0-or-later
// The person at this computer: the arrow keys or the pointer walk a
// blinking cursor, Enter, Space or the left button drop a piece, W or the
// right button a wall; a refused drop buzzes; ESC opens the options band
// and F1 saves the screen; H shows a hint, U takes back, L shows the last
// chain again, slowly.
#pragma once
#include "match/move_source.h"
#include "present/input_queue.h"

// H walks the cursor to the hint: the move `hint` names, or without one
// the move the Expert would make.
move_source human_source(std::function<board_move(const match_state &m)> hint = nullptr);

// U or Ctrl+Z takes back (TURN_TAKE_BACK), Ctrl+Y or Ctrl+Shift+Z puts back
// (TURN_PUT_BACK); 0 for any other press.
int take_back_request(const input_event &event);
