// SPDX-License-Identifier: GPL-3.0-or-later
// The board frame tile: dressed stone blocks laid in two courses, a long
// block over two short ones of unequal length, each cut with a chisel: a
// face tooled in fine diagonal strokes, chamfered edges, a lit top and left
// and a deep shadow along the bottom and right. The joints lie along the
// tile's right column and bottom row and once in the lower course, so tiled
// bars show continuous courses of masonry and every bar's edge is a dressed
// block edge. Every opening of the board is bordered by the tile's bottom
// rows above it and its right columns to its left, so that shadow reads as
// the reveal of a window cut into the wall: dark on its upper and left
// sides, lit on its lower and right ones where the tile's lit edges face it.
#include <algorithm>
#include <cmath>

#include "board_art/cell_ground.h"
#include "board_art/stone.h"
#include "paint/paint.h"

namespace {

constexpr int COURSE_JOINT = 14;          // the bed joint between the two courses
constexpr int LAST_ROW = QUADRANT_H - 1;  // the bed joint under the lower course
constexpr int LAST_COLUMN = QUADRANT_W - 1;
constexpr int SHORT_JOINT = 12;           // the joint between the two short blocks

// One carved block: the face tooled in diagonal strokes, the light on its
// upper left edges and a shadow three pixels deep on its lower right ones.
void carve_block(image &img, int x0, int y0, int x1, int y1, float tone, uint32_t seed)
{
    int w = x1 - x0 + 1, h = y1 - y0 + 1;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            int fx = x - x0, fy = y - y0;
            // Chisel strokes run down to the right, a stroke every three
            // pixels, each a little lighter at its start.
            float stroke = std::fmod(float(fx + 2 * fy) + hash_unit(fy, 0, seed) * 2.0f, 3.0f);
            float tooling = stroke < 1.0f ? 0.7f : stroke < 2.0f ? 0.0f : -0.6f;
            float mottle = value_noise(float(fx) / 6.0f, float(fy) / 5.0f, seed + 1) - 0.5f;
            float falloff = float(fx) / float(w) + float(fy) / float(h);
            float level = STONE_FACE_LEVEL + tone + tooling + mottle * 1.8f - falloff * 1.0f;
            float pit = hash_unit(x, y, seed + 2);
            if (pit < 0.03f) level -= 2.5f;
            // The chamfers: light on the top and left, a deep shade on the
            // bottom and right; where a lit edge meets a shaded one the
            // shade wins, as on a real corner.
            int from_bottom = h - 1 - fy, from_right = w - 1 - fx;
            int shade = std::min(from_bottom, from_right);
            if (shade == 0) level = (from_bottom == 0 && from_right == 0) ? 1.0f : 2.2f + tone * 0.3f;
            else if (shade == 1) level = std::min(level, 3.4f + tone * 0.3f);
            else if (shade == 2) level = std::min(level, 4.8f + tone * 0.3f);
            else if (fy == 0) level = fx == 0 ? 13.5f : 11.5f + hash_unit(x, y, seed + 3);
            else if (fx == 0) level = 10.5f + hash_unit(x, y, seed + 3);
            else if (fy == 1 || fx == 1) level += 1.8f;
            img.set(x, y, ramp_dithered(pal::STONE, std::clamp(level, 0.0f, 15.0f), x, y));
        }
}

}  // namespace

image make_frame_tile()
{
    image img(QUADRANT_W, QUADRANT_H);
    for (int y = 0; y < QUADRANT_H; ++y)
        for (int x = 0; x < QUADRANT_W; ++x) img.set(x, y, stone_joint(x, y));
    carve_block(img, 0, 0, LAST_COLUMN - 1, COURSE_JOINT - 1, 0.6f, 501);
    carve_block(img, 0, COURSE_JOINT + 1, SHORT_JOINT - 1, LAST_ROW - 1, -0.9f, 502);
    carve_block(img, SHORT_JOINT + 1, COURSE_JOINT + 1, LAST_COLUMN - 1, LAST_ROW - 1, 0.0f, 503);
    return img;
}
