// SPDX-License-Identifier: GPL-3.0-or-later
// The X display going away under the running game (the server ends, the
// connection breaks).
#pragma once

constexpr int DISPLAY_LOST_STATUS = 1;
constexpr const char *DISPLAY_LOST_MESSAGE = "Kirr!: the display went away\n";

// From here on, a lost connection to the display ends the game at once:
// the settings file is written as at a normal exit, DISPLAY_LOST_MESSAGE
// goes to standard error and the status is DISPLAY_LOST_STATUS.
void watch_display_loss();
