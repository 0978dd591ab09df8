// SPDX-License-Identifier: GPL-3.0-or-later
// The presses a match takes while it is not asking a person for a move:
// ESC during a computer's walk, and the presses that end the victory glow.
// Shift, held through a chain reaction, is read with shift_key_held.
#pragma once

// Takes the presses made since the last look: whether ESC was among them.
// The others go unused, as no one is asked for a move.
bool escape_pressed();
// Takes the presses made since the last look at the victory glow: ESC,
// Space, Enter or the left button on the picture end it; U or Ctrl+Z asks
// to take the last exchange back (when `may_take_back`, otherwise ignored).
enum glow_press { GLOW_GOES_ON, GLOW_ENDS, GLOW_TAKES_BACK };
glow_press glow_key_pressed(bool may_take_back);
