// SPDX-License-Identifier: GPL-3.0-or-later
// Prepares the screen for a new match: the cycled colour, a random
// backdrop, the board frame and the fighters, faded in.
#pragma once

// `backdrop_number` 1..6 picks the backdrop; 0 draws one at random.
void setup_match(int backdrop_number = 0);

