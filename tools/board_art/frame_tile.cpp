// SPDX-License-Identifier: GPL-3.0-or-later
// The board frame tile: dark fine-grained granite with a few bright mica
// flecks; grain this fine hides that the tile repeats. It repeats without a seam both across (32 pixels) and
// down (31 pixels), since bars of it run both ways.
#include <cmath>

#include "board_art/cell_ground.h"
#include "paint/paint.h"

image make_frame_tile()
{
    image img(QUADRANT_W, QUADRANT_H);
    // Noise coordinates run 4 units over the tile and wrap there.
    for (int y = 0; y < QUADRANT_H; ++y)
        for (int x = 0; x < QUADRANT_W; ++x) {
            float u = float(x) * 8.0f / float(QUADRANT_W), v = float(y) * 8.0f / float(QUADRANT_H);
            float n = fractal_noise(u, v, 5, 2, 8, 8);
            float cloud = fractal_noise(u * 0.25f, v * 0.25f, 6, 2, 2, 2);
            float level = 2.0f + n * 4.0f + cloud * 2.0f;
            uint8_t c = ramp_dithered(pal::STONE, level, x, y);
            float fleck = hash_unit(x, y, 303);
            if (fleck > 0.985f) c = uint8_t(pal::ramp(pal::STONE, 11));
            else if (fleck < 0.03f) c = uint8_t(pal::ramp(pal::STONE, 0));
            img.set(x, y, c);
        }
    return img;
}
