// SPDX-License-Identifier: GPL-3.0-or-later
// A whole match: turns and chain reactions until a winner, then the
// victory banner.
#pragma once

// Returns 1 to go back to the menu, 0 to quit the program.
int play_match();
// Whether the last match ended with a winner (not left from the options).
bool match_was_won();
