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

// Over a network the band is shown over the match, which goes on beneath
// it; the shell hands in the front end's three steps for that.
struct options_band_over_match {
    void (*show)();
    bool (*take_presses)(int *result);
    void (*hide)();
};
void set_options_band_over_match(options_band_over_match band);

// The band's keys while the other side's move is awaited or shown: ESC
// opens the band (over the match when `over_network`, as its own screen
// otherwise); while it is shown over the match its presses are taken
// here. Leaves OPTIONS_BACK_TO_GAME in *result unless the player asked to
// leave. With no person at this computer (a demonstration) the other
// presses are dropped: no one would ever take them.
void take_band_keys(int *result, bool over_network, bool person_present);
// Whether the band is shown over the match now.
bool band_over_match_shown();
// While the band is shown over the match, the player's own turn begins in
// it: its presses are taken until it closes. Returns what it asked for.
int finish_band_over_match();
// Takes the band away (the match ended); the caller draws its frame again.
void hide_band_over_match();
