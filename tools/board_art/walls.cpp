// SPDX-License-Identifier: GPL-3.0-or-later
// The wall pictures: one brick wall in three stages of wear. Each picture
// fills a quadrant and the four quadrants of a cell join into one wall, so
// the courses and joints repeat every 32 x 31 pixels.
#include <algorithm>
#include <cmath>

#include "board_art/cell_ground.h"
#include "paint/paint.h"

namespace {

// Four courses: rows where each course starts (the first row is mortar).
const int COURSE_TOP[5] = {0, 8, 16, 24, 31};
constexpr int BRICK_W = 16;

struct brick_at {
    int course, index;         // which brick
    int left, top, w, h;       // its face, without mortar
};

brick_at find_brick(int x, int y)
{
    int course = 0;
    while (y >= COURSE_TOP[course + 1]) ++course;
    int offset = (course % 2) ? BRICK_W / 2 : 0;
    int bx = (x + offset) / BRICK_W;
    int left = bx * BRICK_W - offset;
    return {course, (bx % 2) + course * 2, left + 1, COURSE_TOP[course] + 1, BRICK_W - 1,
            COURSE_TOP[course + 1] - COURSE_TOP[course] - 1};
}

// The bricks missing at each stage, by (course, index).
bool brick_missing(const brick_at &b, int hits_left)
{
    if (hits_left >= 2) return false;
    return (b.course == 1 && b.index == 2) || (b.course == 2 && b.index == 5);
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
        if (x + 1 < img.w && i % 3 == 0) img.set(x + 1, y, uint8_t(pal::ramp(pal::HAIR, 2)));
    }
}

}  // namespace

image make_wall(int hits_left)
{
    image img(QUADRANT_W, QUADRANT_H);
    for (int y = 0; y < QUADRANT_H; ++y)
        for (int x = 0; x < QUADRANT_W; ++x) {
            brick_at b = find_brick(x, y);
            int fx = x - b.left, fy = y - b.top;  // position on the face
            bool mortar = fx < 0 || fy < 0 || fx >= b.w || fy >= b.h;
            if (mortar) {
                float n = hash_unit(x, y, 9);
                img.set(x, y, uint8_t(pal::ramp(pal::SAND, n > 0.7f ? 5 : 4)));
                continue;
            }
            if (brick_missing(b, hits_left)) {
                // A hole: the wall's back layer shows, in shadow under the
                // bricks above, its joints offset from the front layer's.
                bool back_joint = (x + 4) % BRICK_W == 0 || fy == b.h / 2;
                float level = fy < 2 ? 0.0f : 1.0f + float(fy) / float(b.h) * 1.5f;
                uint8_t c = fy < 2 ? uint8_t(pal::SHADOW) : ramp_dithered(pal::WOOD, level, x, y);
                if (back_joint && fy >= 2) c = uint8_t(pal::ramp(pal::HAIR, 1));
                img.set(x, y, c);
                continue;
            }
            float tone = hash_unit(b.course, b.index, 21) * 2.0f;
            float grain = fractal_noise(float(x) / 3.0f, float(y) / 3.0f, 31, 2, 0, 0) - 0.5f;
            float level = 5.0f + tone + grain * 2.0f;
            if (fy == 0 || fx == 0) level += 2.5f;              // lit top and left edge
            if (fy == b.h - 1 || fx == b.w - 1) level -= 2.5f;  // shaded bottom and right
            // Worn walls lose their edges and darken with soot.
            if (hits_left <= 2) level -= 0.6f * float(3 - hits_left);
            uint8_t c = ramp_dithered(pal::WOOD, level, x, y);
            if (hits_left <= 2 && hash_unit(x, y, 55) < 0.04f * float(3 - hits_left))
                c = uint8_t(pal::ramp(pal::WOOD, 2));  // pits
            img.set(x, y, c);
        }
    for (const crack &c : CRACKS)
        if (hits_left <= c.stage) draw_crack(img, c);
    if (hits_left == 1) {
        // Crumbs of brick lying in the bottom of the holes.
        for (int x = 0; x < QUADRANT_W; ++x)
            for (int y = 0; y < QUADRANT_H; ++y) {
                brick_at b = find_brick(x, y);
                int fy = y - b.top;
                if (brick_missing(b, 1) && fy >= b.h - 2 && hash_unit(x, y, 88) < 0.5f)
                    img.set(x, y, uint8_t(pal::ramp(pal::WOOD, 4)));
            }
    }
    return img;
}
