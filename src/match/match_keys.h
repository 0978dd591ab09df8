// SPDX-License-Identifier: GPL-3.0-or-later
// The presses a match takes while it is not asking a person for a move:
// ESC during a computer's walk, and the presses that end the victory glow.
// Shift, held through a chain reaction, is read with shift_held.
#pragma once

// Takes the presses made since the last look: whether ESC was among them.
// The others go unused, as no one is asked for a move.
bool escape_pressed();
// Takes the presses made since the last look: whether ESC, Space or Enter
// was pressed, or the left button on the picture; the victory glow ends.
bool glow_end_pressed();
