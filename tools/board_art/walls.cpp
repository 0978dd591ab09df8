// SPDX-License-Identifier: GPL-3.0-or-later
// The wall pictures: one wall of small blocks of a warm sandstone, each
// block outlined in dark joints so a walled cell stands apart from the
// blue-grey frame around it, in three stages of wear. Each picture fills a quadrant and the four
// quadrants of a cell join into one wall, so the courses and joints repeat
// every 32 x 31 pixels. As the wall soaks up pieces it cracks, its blocks
// lose corners and then fall out, and at the last stage dust and crumbs lie
// at its foot. The damage has colours of its own: fresh breaks and rubble in
// the pale tone of unweathered stone, dark holes and splits.
#include <algorithm>
#include <cmath>

#include "board_art/cell_ground.h"
#include "board_art/stone.h"
#include "paint/paint.h"

namespace {

// Four courses: rows where each course starts (the first row is mortar).
const int COURSE_TOP[5] = {0, 8, 16, 24, 31};
constexpr int BRICK_W = 16;

struct brick_at {
    int course, column;        // which brick: its course and its place along it
    int left, top, w, h;       // its face, without mortar
};

brick_at find_brick(int x, int y)
{
    int course = 0;
    while (y >= COURSE_TOP[course + 1]) ++course;
    int offset = (course % 2) ? BRICK_W / 2 : 0;
    int column = (x + offset) / BRICK_W;
    int left = column * BRICK_W - offset;
    return {course, column, left + 1, COURSE_TOP[course] + 1, BRICK_W - 1,
            COURSE_TOP[course + 1] - COURSE_TOP[course] - 1};
}

// A brick the wall loses at a given stage: gone when hits_left <= stage.
struct lost_brick { int stage, course, column; };
const lost_brick LOST[] = {{2, 1, 1}, {1, 2, 0}, {1, 0, 1}};

bool brick_missing(const brick_at &b, int hits_left)
{
    for (const lost_brick &l : LOST)
        if (hits_left <= l.stage && b.course == l.course && b.column == l.column) return true;
    return false;
}

// A chipped corner: bricks whose hash falls under the stage's share lose a
// triangle at one corner.
bool chipped(const brick_at &b, int fx, int fy, int hits_left)
{
    float share = hits_left == 3 ? 0.0f : hits_left == 2 ? 0.35f : 0.7f;
    // A block cut by the quadrant's edge is one block with its other part
    // in the next quadrant: both parts take the same column.
    int column = b.column % (QUADRANT_W / BRICK_W);
    if (hash_unit(b.course, column, 77) >= share) return false;
    int corner = int(hash_xy(b.course, column, 78) % 4);
    int cx = corner % 2 ? b.w - 1 - fx : fx, cy = corner / 2 ? b.h - 1 - fy : fy;
    return cx + cy < 4;
}

// A crack: a jagged line that the wall gains at a given stage.
struct crack {
    int stage;  // visible when hits_left <= stage
    int x0, y0, x1, y1;
    uint32_t seed;
};
const crack CRACKS[] = {
    {2, 4, 2, 13, 14, 1}, {2, 22, 18, 29, 29, 2}, {2, 9, 24, 3, 30, 3},
    {1, 18, 3, 26, 12, 4}, {1, 12, 15, 20, 26, 5}, {1, 27, 2, 30, 7, 6},
};

// Two tones: the dark split, and below it the lit lip of the broken edge.
void draw_crack(image &img, const crack &c)
{
    int steps = std::max(std::abs(c.x1 - c.x0), std::abs(c.y1 - c.y0));
    float jitter = 0;
    for (int i = 0; i <= steps; ++i) {
        float t = float(i) / float(std::max(1, steps));
        jitter += (hash_unit(i, 0, c.seed) - 0.5f) * 1.4f;
        jitter = std::clamp(jitter, -2.0f, 2.0f);
        int x = int(std::lround(float(c.x0) + float(c.x1 - c.x0) * t + jitter * 0.7f));
        int y = int(std::lround(float(c.y0) + float(c.y1 - c.y0) * t - jitter * 0.7f));
        img.set(x, y, uint8_t(pal::SHADOW));
        if (y + 1 < img.h) img.set(x, y + 1, uint8_t(pal::ramp(pal::SAND, 6)));
    }
}

// Rubble fallen to the foot of the wall: a low line of broken stones, each
// lit on top and outlined dark, with grit between them.
void rubble_at_foot(image &img)
{
    for (int x = 0; x < QUADRANT_W; ++x) {
        int height = 2 + int(hash_unit(x / 3, 0, 91) * 2.0f);
        for (int y = QUADRANT_H - 1; y >= QUADRANT_H - height; --y) {
            bool top = y == QUADRANT_H - height;
            bool edge = (x % 3 == 2 && hash_unit(x / 3, 1, 92) < 0.6f);
            uint8_t c = top ? uint8_t(pal::ramp(pal::SAND, 12)) : ramp_dithered(pal::SAND, 8.5f, x, y);
            if (edge) c = uint8_t(pal::ramp(pal::WOOD, 3));
            img.set(x, y, c);
        }
        if (hash_unit(x, 2, 93) < 0.3f) img.set(x, QUADRANT_H - height - 1, uint8_t(pal::ramp(pal::SAND, 10)));
    }
}

}  // namespace

image make_wall(int hits_left)
{
    image img(QUADRANT_W, QUADRANT_H);
    for (int y = 0; y < QUADRANT_H; ++y)
        for (int x = 0; x < QUADRANT_W; ++x) img.set(x, y, uint8_t(pal::SHADOW));
    // Every block whose face shows in the quadrant, including the ones cut
    // by its left and right edges: those continue in the next quadrant,
    // which paints the same block from the same column and tone.
    for (int course = 0; course < 4; ++course) {
        int offset = (course % 2) ? BRICK_W / 2 : 0;
        for (int left = -offset; left < QUADRANT_W; left += BRICK_W) {
            int column = ((left + offset) / BRICK_W) % (QUADRANT_W / BRICK_W);
            // Darker than the frame's lit faces, so a walled cell reads as
            // filled in; worn walls darken further.
            float tone = hash_unit(course, column, 21) * 2.0f - 2.2f - (hits_left <= 2 ? 0.4f * float(3 - hits_left) : 0.0f);
            paint_stone_block(img, left + 1, COURSE_TOP[course] + 1, left + BRICK_W - 1, COURSE_TOP[course + 1] - 1, tone,
                              700 + uint32_t(course * 4 + column), pal::SAND);
        }
    }
    for (int y = 0; y < QUADRANT_H; ++y)
        for (int x = 0; x < QUADRANT_W; ++x) {
            brick_at b = find_brick(x, y);
            int fx = x - b.left, fy = y - b.top;  // position on the face
            bool mortar = fx < 0 || fy < 0 || fx >= b.w || fy >= b.h;
            if (mortar) continue;
            if (brick_missing(b, hits_left)) {
                // A hole: the wall's back layer shows, in shadow under the
                // blocks above, its joints offset from the front layer's.
                bool back_joint = (x + 4) % BRICK_W == 0 || fy == b.h / 2;
                float level = fy < 2 ? 0.0f : 0.5f + float(fy) / float(b.h) * 1.5f;
                uint8_t c = fy < 2 ? uint8_t(pal::SHADOW) : ramp_dithered(pal::STONE, level, x, y);
                if (back_joint && fy >= 2) c = uint8_t(pal::SHADOW);
                if (hits_left == 1 && fy >= b.h - 2 && hash_unit(x, y, 88) < 0.5f)
                    c = uint8_t(pal::ramp(pal::SAND, 4));  // crumbs in the bottom of the hole
                img.set(x, y, c);
                continue;
            }
            if (chipped(b, fx, fy, hits_left)) {
                // A fresh break: the pale warm stone under the weathered face.
                img.set(x, y, ramp_dithered(pal::SAND, 9.5f - float(fx + fy) * 0.8f, x, y));
                continue;
            }
            // Worn walls darken with soot and pits.
            if (hits_left <= 2 && hash_unit(x, y, 55) < 0.05f * float(3 - hits_left))
                img.set(x, y, uint8_t(pal::ramp(pal::STONE, 1)));
        }
    for (const crack &c : CRACKS)
        if (hits_left <= c.stage) draw_crack(img, c);
    if (hits_left == 1) rubble_at_foot(img);
    return img;
}
