// SPDX-License-Identifier: GPL-3.0-or-later
// The presses a match takes while it is not asking a person for a move:
// ESC during a computer's walk, and the presses that end the victory glow.
// Shift, held through a chain reaction, is read with shift_key_held.
#pragma once

// Whether ESC was pressed since the last look. The other presses stay for
// the turn that comes next: a take-back, a Q that stops a replay (in a
// demonstration they are dropped).
bool escape_pressed();
// Takes the presses made since the last look: whether ESC, Space or Enter
// was pressed, or the left button on the picture; the victory glow ends.
// In a replay Q ends it too, and glow_ended_by_quit then says so (once).
bool glow_end_pressed();
bool glow_ended_by_quit();
