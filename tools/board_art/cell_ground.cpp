// SPDX-License-Identifier: GPL-3.0-or-later
#include "board_art/cell_ground.h"

#include <algorithm>
#include <cmath>

#include "paint/paint.h"

image make_cell_ground()
{
    image img(QUADRANT_W, QUADRANT_H);
    for (int y = 0; y < QUADRANT_H; ++y)
        for (int x = 0; x < QUADRANT_W; ++x) {
            // A shallow bowl: darker towards the middle, lighter at the rim.
            float dx = (float(x) + 0.5f - 16.0f) / 16.0f, dy = (float(y) + 0.5f - 15.5f) / 15.5f;
            float rim = std::max(std::fabs(dx), std::fabs(dy));
            float grain = fractal_noise(float(x) / 4.0f, float(y) / 4.0f, 11, 3, 8, 0) - 0.5f;
            float level = 2.2f + rim * rim * 2.0f + grain * 1.2f;
            img.set(x, y, ramp_dithered(pal::STONE, level, x, y));
        }
    // Recessed edges: shadow on the top and left, light on the bottom and right.
    for (int x = 0; x < QUADRANT_W; ++x) {
        img.set(x, 0, uint8_t(pal::ramp(pal::STONE, 0)));
        img.set(x, 1, uint8_t(pal::ramp(pal::STONE, 1)));
        img.set(x, QUADRANT_H - 1, uint8_t(pal::ramp(pal::STONE, 7)));
    }
    for (int y = 0; y < QUADRANT_H; ++y) {
        img.set(0, y, uint8_t(pal::ramp(pal::STONE, 0)));
        img.set(1, y, uint8_t(pal::ramp(pal::STONE, 1)));
        img.set(QUADRANT_W - 1, y, uint8_t(pal::ramp(pal::STONE, 6)));
    }
    return img;
}
