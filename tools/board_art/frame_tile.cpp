// SPDX-License-Identifier: GPL-3.0-or-later
// The board frame tile: dressed stone blocks laid in two courses, a long
// block over two short ones, each with its own light (lit top and left
// edges, shadowed bottom and right). The joints lie along the tile's right
// column and bottom row and in the middle of the lower course, so tiled
// bars show continuous courses of masonry, every bar's edge is a dressed
// block edge, and the blocks of a horizontal bar alternate long and short.
#include "board_art/cell_ground.h"
#include "board_art/stone.h"
#include "paint/paint.h"

namespace {

constexpr int COURSE_JOINT = 14;          // the bed joint between the two courses
constexpr int LAST_ROW = QUADRANT_H - 1;  // the bed joint under the lower course
constexpr int LAST_COLUMN = QUADRANT_W - 1;
constexpr int SHORT_JOINT = 15;           // the joint between the two short blocks

}  // namespace

image make_frame_tile()
{
    image img(QUADRANT_W, QUADRANT_H);
    for (int y = 0; y < QUADRANT_H; ++y)
        for (int x = 0; x < QUADRANT_W; ++x) img.set(x, y, stone_joint(x, y));
    paint_stone_block(img, 0, 0, LAST_COLUMN - 1, COURSE_JOINT - 1, 0.3f, 501);
    paint_stone_block(img, 0, COURSE_JOINT + 1, SHORT_JOINT - 1, LAST_ROW - 1, -0.4f, 502);
    paint_stone_block(img, SHORT_JOINT + 1, COURSE_JOINT + 1, LAST_COLUMN - 1, LAST_ROW - 1, 0.1f, 503);
    return img;
}
