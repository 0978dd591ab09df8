// SPDX-License-Identifier: GPL-3.0-or-later
// Palette entries with a role: the black index and the white index are
// found once at start-up; 254 and 255 are animated.
#pragma once
#include "present/allegro.h"

extern int black_index;
extern int white_index;

constexpr int INK_COLOUR = 0;        // status lines, options band
constexpr int CYCLED_COLOUR = 254;   // critical outline, select cursor
constexpr int BANNER_COLOUR = 255;   // victory banner text

// The last entry of 0..253 that is all zero (black) and the last whose
// components all exceed 50 (white); 0 when there is none.
int find_black_index(const RGB *palette);
int find_white_index(const RGB *palette);

// Reads the current palette with get_color and sets both indices.
void find_palette_roles();
