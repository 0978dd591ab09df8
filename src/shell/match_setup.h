// SPDX-License-Identifier: GPL-3.0-or-later
// Prepares the screen for a new match: the cycled colour, a random
// backdrop, the board frame and the fighters, faded in.
#pragma once

void setup_match();

