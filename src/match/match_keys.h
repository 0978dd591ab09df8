// SPDX-License-Identifier: GPL-3.0-or-later
// The presses a match takes while it is not asking a person for a move:
// ESC during a computer's walk, and the presses that end the victory glow.
// Shift, held through a chain reaction, is read with shift_key_held.
#pragma once

// Whether ESC was pressed since the last look. The other presses stay for
// the turn that comes next: a take-back, a Q that stops a replay; with
// `drop_others` (a demonstration, where no one is asked for a move) they
// are dropped.
bool escape_pressed(bool drop_others);
// Takes the presses made since the last look at the victory glow: ESC,
// Space, Enter or the left button on the picture end it; U or Ctrl+Z asks
// to take the last exchange back (when `may_take_back`, otherwise ignored).
// In a replay (`replaying`) Q ends it too, and glow_ended_by_quit then says
// so (once).
enum glow_press { GLOW_GOES_ON, GLOW_ENDS, GLOW_TAKES_BACK };
glow_press glow_key_pressed(bool may_take_back, bool replaying);
bool glow_ended_by_quit();
