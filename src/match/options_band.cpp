// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/options_band.h"

namespace {

options_band band_in_use = nullptr;

}  // namespace

void set_options_band(options_band band) { band_in_use = band; }

void open_options_band(int *result)
{
    *result = OPTIONS_BACK_TO_GAME;
    if (band_in_use) band_in_use(result);
}
