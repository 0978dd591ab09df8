// SPDX-License-Identifier: GPL-3.0-or-later
// The options band ESC opens during a turn. It belongs to the front end,
// which the match does not include: the shell hands it in at start-up.
#pragma once

// What the band asked for; a turn returns the same codes.
enum options_request { OPTIONS_BACK_TO_GAME = 0, OPTIONS_BACK_TO_MENU = 1, OPTIONS_QUIT_GAME = 2 };

// Shows the band and lets the player change the settings; leaves one of
// the codes above in *result.
using options_band = void (*)(int *result);

void set_options_band(options_band band);
// Opens the band handed in; without one, the game simply goes on.
void open_options_band(int *result);
