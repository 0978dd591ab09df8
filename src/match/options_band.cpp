// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/options_band.h"

#include "match/match_keys.h"
#include "present/pacing.h"

namespace {

// While null, open_options_band only sets its result to OPTIONS_BACK_TO_GAME.
options_band band_in_use = nullptr;
options_band_over_match band_over = {nullptr, nullptr, nullptr};
// True while the band shown over the match is up; take_band_keys then hands every press to it.
bool shown_over_match = false;

}  // namespace

void set_options_band(options_band band) { band_in_use = band; }

void set_options_band_over_match(options_band_over_match band) { band_over = band; }

void open_options_band(int *result)
{
    *result = OPTIONS_BACK_TO_GAME;
    if (band_in_use) band_in_use(result);
}

bool band_over_match_shown() { return shown_over_match; }

void hide_band_over_match()
{
    if (shown_over_match && band_over.hide) band_over.hide();
    shown_over_match = false;
}

void take_band_keys(int *result, bool over_network, bool person_present)
{
    *result = OPTIONS_BACK_TO_GAME;
    if (shown_over_match) {
        // take_presses returning false means the band closed itself.
        if (!band_over.take_presses(result)) shown_over_match = false;
        return;
    }
    // Without a person present, the other queued presses are dropped as well.
    if (!escape_pressed(!person_present)) return;
    // Over the network the band shows over the running match; otherwise the options band opens in
    // its place.
    if (over_network && band_over.show) {
        band_over.show();
        shown_over_match = true;
    } else {
        open_options_band(result);
    }
}

int finish_band_over_match()
{
    int result = OPTIONS_BACK_TO_GAME;
    // Presses are taken until the band closes, idling between looks.
    while (shown_over_match) {
        take_band_keys(&result, true, true);
        if (shown_over_match) idle_moment();
    }
    return result;
}
