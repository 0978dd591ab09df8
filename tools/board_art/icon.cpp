// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon: player 1's red gem with a spark flying off it.
#include "board_art/gems.h"
#include "paint/paint.h"

image make_icon()
{
    image img(48, 48, 0);
    draw_round_gem(img, 21.0f, 27.0f, 18.0f);
    // A four-pointed spark at the upper right.
    const float sx = 38.0f, sy = 9.0f;
    fill_polygon(img, {{sx, sy - 9}, {sx + 2, sy - 2}, {sx + 9, sy}, {sx + 2, sy + 2}, {sx, sy + 9},
                       {sx - 2, sy + 2}, {sx - 9, sy}, {sx - 2, sy - 2}},
                 uint8_t(pal::ramp(pal::FIRE, 13)));
    fill_polygon(img, {{sx, sy - 5}, {sx + 1, sy - 1}, {sx + 5, sy}, {sx + 1, sy + 1}, {sx, sy + 5},
                       {sx - 1, sy + 1}, {sx - 5, sy}, {sx - 1, sy - 1}},
                 uint8_t(pal::ramp(pal::FIRE, 15)));
    fill_circle(img, sx, sy, 1.5f, uint8_t(pal::WHITE));
    return img;
}
