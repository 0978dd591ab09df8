// SPDX-License-Identifier: GPL-3.0-or-later
// Fades of the whole palette, shown step by step on the display: the
// library's own fades wait in a loop of their own that the display step
// never sees.
#pragma once
#include "present/allegro.h"

// From black to `palette`, and from the current palette to black, at the
// library's fade speeds (1..64, higher is faster).
void fade_palette_in(const RGB *palette, int speed);
void fade_palette_out(int speed);
