// SPDX-License-Identifier: GPL-3.0-or-later
// The colours of the two players on the match's overlays: the game
// palette's entries nearest the red of player 1's pieces and the blue of
// player 2's, a strong shade and a light one.
#pragma once
#include "present/allegro.h"

// The entry of 1..253 nearest a colour on the 0..63 scale (never the ink,
// never the animated entries).
int nearest_palette_entry(const RGB *palette, int r, int g, int b);

// Player 1 or 2, from the game palette.
int player_colour(int player);
int player_light_colour(int player);
