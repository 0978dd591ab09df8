// SPDX-License-Identifier: GPL-3.0-or-later
// The options band: music and effect volumes, back to the game, the menu,
// or out of the program.
#pragma once

enum options_result { OPTIONS_GO_ON = 0, OPTIONS_TO_MENU = 1, OPTIONS_QUIT = 2 };

// Sets *result to 0, 1 or 2 and returns when ESC is pressed or R or Q is,
// or (with 0) as soon as the network game it was opened in has ended.
void options_overlay(int *result);

// Over a network match the band is not a screen of its own: the other
// side's moves go on playing beneath it. Shown, it is drawn over every
// frame; its presses are taken whenever the match looks (false once ESC,
// R or Q closed it, or the network game ended, with the choice in *result
// as above); hidden, the match must draw its frame again.
void show_options_band_over_match();
bool take_options_band_presses(int *result);
void hide_options_band_over_match();

// One volume step: +5 only from 250 or less, -5 only from 5 or more.
int step_volume(int volume, int change);

// The level C steps to: 0, 1, 2, 3, 4, then 0 again.
int next_computer_level(int level);
