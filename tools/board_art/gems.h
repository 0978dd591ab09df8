// SPDX-License-Identifier: GPL-3.0-or-later
// The two players' gems at any size: player 1's round red gem and player
// 2's cut blue diamond. Used by the pieces, the menu picture and the icon.
#pragma once
#include "assets.h"

void draw_round_gem(image &img, float cx, float cy, float radius);
void draw_cut_diamond(image &img, float cx, float cy, float radius);
// A soft dark shadow of either gem, cast down and to the right.
void draw_gem_shadow(image &img, float cx, float cy, float radius, bool diamond);
