// SPDX-License-Identifier: GPL-3.0-or-later
// The two players' pieces on their cell ground: player 1 a round red gem,
// player 2 a cut blue diamond, so shape tells them apart as well as colour.
#include "board_art/cell_ground.h"
#include "board_art/gems.h"

image make_piece(int player)
{
    image img = make_cell_ground();
    const float cx = 16.0f, cy = 15.5f;
    if (player == 1) {
        draw_gem_shadow(img, cx, cy, 12.5f, false);
        draw_round_gem(img, cx, cy, 12.5f);
    } else {
        draw_gem_shadow(img, cx, cy, 14.0f, true);
        draw_cut_diamond(img, cx, cy, 14.0f);
    }
    return img;
}
