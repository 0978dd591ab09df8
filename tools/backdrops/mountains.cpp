// SPDX-License-Identifier: GPL-3.0-or-later
// Mountains at dusk: a violet-to-ember sky, the sun going down behind
// two far ranges that darken towards the viewer, a near ridge of brown rock
// rimmed with the sun's last warm light, and a rocky ledge in front.
#include <algorithm>
#include <cmath>

#include "backdrops/scene.h"
#include "paint/paint.h"

namespace {

// The sun sets at the right edge of a cell, half behind the frame, so its
// disc never sits where a piece would.
constexpr float SUN_X = 252.0f, SUN_Y = 126.0f;

// The near ridge: dark brown rock whose upper edge catches the low sun in a
// warm rim, brightest on the slopes that face it and nearest to it.
void near_ridge(image &img)
{
    std::vector<int> top = ridge(190, 30, 26, 9);
    for (int x = 0; x < SCENE_W; ++x) {
        int y0 = top[size_t(x)];
        int left = top[size_t(std::max(0, x - 2))], right = top[size_t(std::min(SCENE_W - 1, x + 2))];
        // A slope rising toward the sun faces it.
        bool facing = x < SUN_X ? right < left : left < right;
        float near_sun = std::max(0.0f, 1.0f - std::fabs(float(x) - SUN_X) / 220.0f);
        for (int y = std::max(0, y0); y <= FLOOR_TOP; ++y) {
            int depth = y - y0;
            float level = 2.6f - float(depth) * 0.06f + (fractal_noise(float(x) / 7.0f, float(y) / 5.0f, 31, 3) - 0.5f) * 1.6f;
            uint8_t c = ramp_dithered(pal::WOOD, std::max(0.0f, level), x, y);
            if (depth == 0) c = facing || near_sun > 0.5f ? uint8_t(pal::ramp(pal::FIRE, near_sun > 0.6f ? 13 : 11))
                                                          : uint8_t(pal::ramp(pal::FIRE, 8));
            else if (depth == 1 && (facing || near_sun > 0.6f)) c = uint8_t(pal::ramp(pal::FIRE, 8));
            else if (depth == 2 && facing && near_sun > 0.4f) c = ramp_dithered(pal::FIRE, 5.5f, x, y);
            img.set(x, y, c);
        }
    }
}

}  // namespace

image make_mountains()
{
    image img(SCENE_W, SCENE_H);
    vertical_gradient(img, 0, 170, {{0.0f, {9, 4, 18}}, {0.45f, {30, 12, 34}}, {0.8f, {52, 26, 30}}, {1.0f, {62, 40, 22}}});
    glowing_disc(img, SUN_X, SUN_Y, 12, {63, 58, 42}, {63, 38, 18}, 60);
    // Thin clouds lit from below.
    for (int y = 40; y < 120; ++y)
        for (int x = 0; x < SCENE_W; ++x) {
            float n = fractal_noise(float(x) / 40.0f, float(y) / 6.0f, 12, 4);
            if (n > 0.62f) {
                float t = (n - 0.62f) * 4.0f;
                rgb_f c = mix({34, 14, 34}, {60, 30, 32}, std::min(1.0f, t + float(y - 40) / 160.0f));
                img.set(x, y, colour_dithered(c.r, c.g, c.b, x, y, 1.5f));
            }
        }
    shade_below(img, ridge(150, 70, 55, 3), FLOOR_TOP, {36, 16, 36}, {24, 10, 28});
    // Haze pooling in the far valleys, lit by the low sun.
    for (int y = 120; y <= FLOOR_TOP; ++y)
        for (int x = 0; x < SCENE_W; ++x) {
            float n = fractal_noise(float(x) / 24.0f, float(y) / 5.0f, 13, 3);
            float sun = std::max(0.0f, 1.0f - std::fabs(float(x) - SUN_X) / 160.0f);
            tint(img, x, y, {58, 34, 30}, std::max(0.0f, n - 0.45f) * (0.3f + sun * 0.5f));
        }
    shade_below(img, ridge(178, 50, 40, 7), FLOOR_TOP, {20, 8, 24}, {13, 5, 18});
    near_ridge(img);
    // The ledge: dark rock, its broken top catching the evening light.
    for (int y = FLOOR_TOP; y < SCENE_H; ++y)
        for (int x = 0; x < SCENE_W; ++x) {
            float n = fractal_noise(float(x) / 10.0f, float(y) / 4.0f, 21, 4);
            float depth = float(y - FLOOR_TOP) / float(SCENE_H - FLOOR_TOP);
            float strata = std::sin(float(y) * 0.8f + n * 7.0f) * 0.9f;
            float level = 3.5f + (n - 0.5f) * 3.0f + strata - depth * 2.0f;
            if (y - FLOOR_TOP < 3) {
                img.set(x, y, ramp_dithered(pal::DUSK, 7.0f - float(y - FLOOR_TOP) * 1.5f, x, y));
                continue;
            }
            img.set(x, y, ramp_dithered(pal::HAIR, level, x, y));
            // The evening light rakes across the rock from the sun's side.
            float sun = std::max(0.0f, 1.0f - std::fabs(float(x) - SUN_X) / 200.0f);
            tint(img, x, y, {60, 30, 26}, sun * (1.0f - depth * 0.5f) * std::max(0.0f, n - 0.25f));
        }
    return img;
}
