// SPDX-License-Identifier: GPL-3.0-or-later
// A city at night: stars and a moon over two rows of towers with lit
// windows, and a wet street whose puddles catch the lights.
#include <algorithm>
#include <cmath>

#include "backdrops/scene.h"
#include "paint/paint.h"

namespace {

void towers(image &img, uint32_t seed, int min_h, int max_h, const rgb_f &wall, float lit_share, int base)
{
    int x = -int(hash_xy(0, 0, seed) % 20);
    int n = 0;
    while (x < SCENE_W) {
        int w = 14 + int(hash_xy(n, 1, seed) % 22);
        int h = min_h + int(hash_xy(n, 2, seed) % uint32_t(max_h - min_h));
        int top = base - h;
        for (int y = top; y <= base; ++y)
            for (int xx = x; xx < x + w; ++xx) {
                // A little light from the street at the foot of each tower.
                float t = float(y - top) / float(h);
                rgb_f c = mix(wall, {wall.r + 6, wall.g + 3, wall.b + 6}, t * t);
                if (xx == x) c = {wall.r * 0.6f, wall.g * 0.6f, wall.b * 0.6f};
                img.set(xx, y, colour_dithered(c.r, c.g, c.b, xx, y, 1.0f));
            }
        // Windows on a grid, some lit.
        for (int wy = top + 4; wy < base - 3; wy += 5)
            for (int wx = x + 3; wx < x + w - 3; wx += 4) {
                float roll = hash_unit(wx, wy, seed + 9);
                if (roll < lit_share) {
                    uint8_t c = roll < lit_share * 0.3f ? uint8_t(pal::LAMP) : uint8_t(pal::ramp(pal::GOLD, 10));
                    img.set(wx, wy, c);
                    img.set(wx + 1, wy, c);
                    img.set(wx, wy + 1, uint8_t(pal::ramp(pal::GOLD, 7)));
                    img.set(wx + 1, wy + 1, uint8_t(pal::ramp(pal::GOLD, 7)));
                }
            }
        // Now and then a mast with a red light.
        if (hash_unit(n, 3, seed) > 0.75f) {
            fill_rect(img, x + w / 2, top - 8, x + w / 2, top, colour(int(wall.r), int(wall.g), int(wall.b)));
            img.set(x + w / 2, top - 9, uint8_t(pal::ramp(pal::RED, 12)));
        }
        x += w + int(hash_xy(n, 4, seed) % 4);
        ++n;
    }
}

void street(image &img)
{
    for (int y = FLOOR_TOP; y < SCENE_H; ++y)
        for (int x = 0; x < SCENE_W; ++x) {
            float n = fractal_noise(float(x) / 8.0f, float(y) / 3.0f, 91, 3);
            rgb_f c = mix({10, 10, 14}, {6, 6, 9}, float(y - FLOOR_TOP) / 39.0f);
            c = mix(c, {16, 16, 22}, n * 0.6f);
            // Puddles mirror the lit windows as warm streaks.
            float puddle = fractal_noise(float(x) / 30.0f, float(y) / 6.0f, 93, 2);
            if (puddle > 0.66f && (x * 7) % 23 < 3) c = mix(c, {40, 32, 12}, 0.35f);
            img.set(x, y, colour_dithered(c.r, c.g, c.b, x, y, 1.2f));
        }
    fill_rect(img, 0, FLOOR_TOP, SCENE_W - 1, FLOOR_TOP + 2, uint8_t(pal::ramp(pal::GREY, 6)));
    fill_rect(img, 0, FLOOR_TOP + 3, SCENE_W - 1, FLOOR_TOP + 3, uint8_t(pal::ramp(pal::GREY, 2)));
    for (int x = 6; x < SCENE_W; x += 40) fill_rect(img, x, 226, x + 18, 227, uint8_t(pal::ramp(pal::GREY, 10)));
}

}  // namespace

image make_city()
{
    image img(SCENE_W, SCENE_H);
    vertical_gradient(img, 0, FLOOR_TOP, {{0.0f, {1, 1, 6}}, {0.6f, {5, 4, 16}}, {1.0f, {22, 10, 24}}});
    for (int i = 0; i < 160; ++i) {
        int x = int(hash_xy(i, 0, 81) % SCENE_W), y = int(hash_xy(i, 1, 81) % 120);
        img.set(x, y, hash_unit(i, 2, 81) > 0.85f ? uint8_t(pal::WHITE) : uint8_t(pal::ramp(pal::GREY, 8)));
    }
    // The moon, inside the top right cell of the board.
    glowing_disc(img, 280, 30, 10, {60, 60, 54}, {20, 22, 36}, 30);
    fill_circle(img, 276, 27, 2.5f, colour(50, 50, 46));
    fill_circle(img, 284, 34, 1.8f, colour(52, 52, 48));
    towers(img, 101, 50, 130, {8, 8, 18}, 0.18f, FLOOR_TOP);
    towers(img, 202, 25, 80, {4, 4, 10}, 0.3f, FLOOR_TOP);
    street(img);
    return img;
}
