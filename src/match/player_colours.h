// SPDX-License-Identifier: GPL-3.0-or-later
// The colours of the two players on the match's overlays: the game
// palette's entries nearest the red of player 1's pieces and the blue of
// player 2's, a strong shade and a light one. The strong shade is chosen
// for the match's backdrop among a dark, a middle and a pale shade of the
// same hue: the one that stands out most against the scene seen through
// the board's openings, so the marks read on a light sky as on a night.
#pragma once
#include <vector>

#include "present/allegro.h"

// The entry of 1..253 nearest a colour on the 0..63 scale (never the ink,
// never the animated entries).
int nearest_palette_entry(const RGB *palette, int r, int g, int b);

// The relative luminance (0..1) of a palette entry, and the contrast
// ratio (1..21) of two luminances.
double entry_luminance(const RGB *palette, int entry);
double contrast_ratio(double a, double b);

// The luminance of every scene pixel seen through the board's openings,
// on a picture of the scene `scale` times 320x240 (the backdrop file is 1,
// the backdrop layer 2).
std::vector<double> window_luminance(BITMAP *scene, const RGB *palette, int scale);
// The median contrast of an entry against those pixels.
double median_contrast(const std::vector<double> &window, double luminance);

// Player 1 or 2 on the match's backdrop, from the game palette.
int player_colour(int player);
int player_light_colour(int player);
// The strong shade against a scene's window pixels, from any palette.
int player_colour_against(const RGB *palette, int player, const std::vector<double> &window);
int player_light_colour_in(const RGB *palette, int player);
