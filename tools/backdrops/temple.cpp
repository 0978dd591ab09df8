// SPDX-License-Identifier: GPL-3.0-or-later
// A temple hall at evening: red lacquered pillars under a tiled eave, paper
// lanterns glowing between them, blue hills far off, and a floor of stone
// slabs.
#include <algorithm>
#include <cmath>

#include "backdrops/scene.h"
#include "paint/paint.h"

namespace {

void pillar(image &img, int x, int w)
{
    for (int y = 30; y < FLOOR_TOP; ++y)
        for (int xx = x; xx < x + w; ++xx) {
            float t = float(xx - x) / float(w);
            float round = std::sin(t * 3.14159f);  // a round column, lit from the left
            float level = 3.0f + round * 6.0f - t * 3.0f;
            img.set(xx, y, ramp_dithered(pal::RED, level, xx, y));
        }
    // Stone base and a gold band at the top.
    fill_rect(img, x - 2, FLOOR_TOP - 8, x + w + 1, FLOOR_TOP - 1, uint8_t(pal::ramp(pal::STONE, 6)));
    fill_rect(img, x - 2, FLOOR_TOP - 8, x + w + 1, FLOOR_TOP - 8, uint8_t(pal::ramp(pal::STONE, 9)));
    fill_rect(img, x, 40, x + w - 1, 43, uint8_t(pal::ramp(pal::GOLD, 9)));
}

void lantern(image &img, float cx, float top)
{
    draw_line(img, int(cx), 30, int(cx), int(top), uint8_t(pal::ramp(pal::GREY, 3)));
    glowing_disc(img, cx, top + 11, 0, {63, 40, 10}, {40, 14, 4}, 26);
    for (int y = int(top) + 2; y < int(top) + 21; ++y)
        for (int x = int(cx) - 9; x <= int(cx) + 9; ++x) {
            float dx = (float(x) - cx) / 9.0f, dy = (float(y) - top - 11) / 10.0f;
            if (dx * dx + dy * dy > 1.0f) continue;
            float level = 12.0f - std::fabs(dx) * 6.0f - std::max(0.0f, dy) * 2.0f;
            img.set(x, y, ramp_dithered(pal::FIRE, level, x, y));
            if ((y - int(top)) % 5 == 0) img.set(x, y, uint8_t(pal::ramp(pal::FIRE, 5)));
        }
    fill_rect(img, int(cx) - 5, int(top), int(cx) + 5, int(top) + 2, uint8_t(pal::BLACK));
    fill_rect(img, int(cx) - 5, int(top) + 20, int(cx) + 5, int(top) + 22, uint8_t(pal::BLACK));
}

void eave(image &img)
{
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < SCENE_W; ++x) {
            bool ridge = (x % 10) < 2;  // rows of round tiles seen from below
            float level = 1.5f + float(y) * 0.08f + (ridge ? 1.5f : 0.0f);
            img.set(x, y, ramp_dithered(pal::STONE, level, x, y));
        }
    fill_rect(img, 0, 28, SCENE_W - 1, 33, uint8_t(pal::ramp(pal::WOOD, 2)));
    for (int x = 4; x < SCENE_W; x += 16) fill_rect(img, x, 32, x + 5, 37, uint8_t(pal::ramp(pal::WOOD, 4)));
}

void slabs(image &img)
{
    for (int y = FLOOR_TOP; y < SCENE_H; ++y) {
        float depth = float(y - FLOOR_TOP + 8) / 46.0f;
        for (int x = 0; x < SCENE_W; ++x) {
            float n = fractal_noise(float(x) / 10.0f, float(y) / 4.0f, 131, 3);
            // Warm stone, lit by the lanterns along the back of the hall.
            float glow = std::max(0.0f, std::cos((float(x) - 88.0f) / 48.0f * 3.14159f)) * (1.0f - depth * 0.6f);
            float level = 3.0f + n * 2.5f - depth * 1.5f + glow * 2.0f;
            uint8_t c = ramp_dithered(pal::SAND, level, x, y);
            // Joints converging on the middle of the hall.
            float px = (float(x) - 160.0f) / depth;
            if (std::fmod(std::fabs(px) + 10.0f, 34.0f) < 1.2f / depth) c = uint8_t(pal::ramp(pal::SAND, 1));
            if (y == 214 || y == 229) c = uint8_t(pal::ramp(pal::SAND, 1));
            img.set(x, y, c);
        }
    }
}

}  // namespace

image make_temple()
{
    image img(SCENE_W, SCENE_H);
    // An evening sky in the blue ramp, lighter down to the hills.
    for (int y = 30; y <= 176; ++y)
        for (int x = 0; x < SCENE_W; ++x)
            img.set(x, y, ramp_dithered(pal::SKY, 2.0f + float(y - 30) / 146.0f * 7.0f, x, y));
    shade_below(img, ridge(160, 40, 60, 141), 200, {12, 16, 34}, {8, 10, 24});
    shade_below(img, ridge(182, 24, 40, 142), 200, {6, 8, 20}, {4, 5, 14});
    // A low balustrade across the back of the hall.
    fill_rect(img, 0, 176, SCENE_W - 1, 200, uint8_t(pal::ramp(pal::WOOD, 2)));
    fill_rect(img, 0, 176, SCENE_W - 1, 178, uint8_t(pal::ramp(pal::WOOD, 6)));
    for (int x = 3; x < SCENE_W; x += 9) fill_rect(img, x, 180, x + 3, 200, uint8_t(pal::ramp(pal::WOOD, 4)));
    eave(img);
    // Pillars and lanterns alternate, each in the middle of a column of
    // board cells so the frame does not cut them.
    for (int column : {0, 2, 4}) pillar(img, 40 + 48 * column - 7, 14);
    for (int column : {1, 3, 5}) lantern(img, float(40 + 48 * column), 66);
    slabs(img);
    return img;
}
