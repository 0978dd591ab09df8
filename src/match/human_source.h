// SPDX-License-Identifier: GPL-3.0-or-later
// The person at this computer: the arrow keys or the pointer walk a
// blinking cursor, Enter, Space or the left button drop a piece, W or the
// right button a wall; a refused drop buzzes; ESC opens the options band
// and F1 saves the screen (both through the turn presenter); H shows a
// hint, U takes back, L shows the last chain again, slowly.
#pragma once
#include "match/move_source.h"
#include "present/input_queue.h"

// What a person's turn may be told beyond the keys and the mouse; each may
// be left empty.
struct human_turn_options {
    // H walks the cursor to the hint: the move `hint` names, or without one
    // the move the Expert would make. No hints when `hints` is false (a
    // person at another computer is the opponent).
    bool hints = true;
    std::function<board_move(const match_state &m)> hint;
    // Asked at every moment of the turn: true when the turn must end now
    // (the network game ended); the turn then asks to leave for the menu.
    std::function<bool()> turn_over;
    // Told where the cursor stands at every moment of the turn.
    std::function<void(const match_state &m, int cell)> cursor_at;
};

move_source human_source(human_turn_options options = {});

// U or Ctrl+Z takes back (turn_answer::take_back), Ctrl+Y or Ctrl+Shift+Z
// puts back (turn_answer::put_back); turn_answer::move for any other press.
turn_answer take_back_request(const input_event &event);
