// SPDX-License-Identifier: GPL-3.0-or-later
#include "board_art/cell_ground.h"

#include <algorithm>
#include <cmath>

#include "board_art/stone.h"
#include "paint/paint.h"

image make_cell_ground()
{
    image img(QUADRANT_W, QUADRANT_H);
    for (int y = 0; y < QUADRANT_H; ++y)
        for (int x = 0; x < QUADRANT_W; ++x) img.set(x, y, stone_joint(x, y));
    paint_stone_block(img, 0, 0, QUADRANT_W - 2, QUADRANT_H - 2, 0.2f, 601);
    // The block sits sunk in the board's opening, so its bevel is the other
    // way round from a raised block's: shaded along the top and left, where
    // the opening's edge hides the light, and lit along the bottom and
    // right.
    for (int y = 0; y < QUADRANT_H - 1; ++y)
        for (int x = 0; x < QUADRANT_W - 1; ++x) {
            int from_right = QUADRANT_W - 2 - x, from_bottom = QUADRANT_H - 2 - y;
            float level = -1.0f;
            if (y == 0 || x == 0) level = 1.5f;
            else if (y == 1 || x == 1) level = 3.0f;
            else if (from_bottom == 0 || from_right == 0) level = 11.0f;
            else if (from_bottom == 1 || from_right == 1) level = 8.0f;
            if (level >= 0) img.set(x, y, ramp_dithered(pal::STONE, level, x, y));
        }
    // The socket: a round hollow cut into the block. The light from the
    // upper left falls on its far (lower right) wall; its near wall and the
    // floor under it lie in shadow, and the floor is darkest in the middle.
    for (int y = 0; y < QUADRANT_H; ++y)
        for (int x = 0; x < QUADRANT_W; ++x) {
            float dx = float(x) + 0.5f - SOCKET_X, dy = float(y) + 0.5f - SOCKET_Y;
            float d = std::sqrt(dx * dx + dy * dy);
            if (d > SOCKET_R) continue;
            float facing = (dx + dy) / std::max(d, 0.001f);  // +1.4 lower right, -1.4 upper left
            float level;
            if (d > SOCKET_R - 1.0f) {
                // The cut edge: a lit lip on the lower right, a dark one on
                // the upper left.
                level = facing > 0.3f ? 11.0f : facing < -0.3f ? 0.5f : 4.0f;
            } else if (d > SOCKET_R - 3.0f) {
                // The socket's wall.
                level = 3.5f + facing * 2.6f;
            } else {
                float grain = hash_unit(x, y, 602) - 0.5f;
                level = 1.2f + d / SOCKET_R * 1.6f + facing * 0.5f + grain * 0.8f;
            }
            img.set(x, y, ramp_dithered(pal::STONE, std::clamp(level, 0.0f, 15.0f), x, y));
        }
    return img;
}
