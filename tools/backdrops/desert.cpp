// SPDX-License-Identifier: GPL-3.0-or-later
// A desert: a hot pale sky with a high sun, far mesas in the haze, rolling
// dunes lit from the left and rippled sand underfoot.
#include <algorithm>
#include <cmath>

#include "backdrops/scene.h"
#include "paint/paint.h"

namespace {

// Dunes: a smooth ridge whose slopes take light from the left and fall
// into shade on the right, lighter along the crest.
void dune(image &img, float base, float amplitude, float scale, uint32_t seed, float lift)
{
    std::vector<int> top(SCENE_W);
    std::vector<float> slope(SCENE_W);
    auto height = [&](float x) { return base - amplitude * fractal_noise(x / scale, 0.5f, seed, 2); };
    for (int x = 0; x < SCENE_W; ++x) {
        top[size_t(x)] = int(height(float(x)));
        slope[size_t(x)] = (height(float(x) + 3.0f) - height(float(x) - 3.0f)) / 6.0f;
    }
    for (int x = 0; x < SCENE_W; ++x) {
        int t0 = std::max(0, top[size_t(x)]);
        for (int y = t0; y <= FLOOR_TOP; ++y) {
            float below = float(y - t0);
            float level = 8.0f + lift - slope[size_t(x)] * 5.0f - below * 0.04f;
            if (below < 2) level += 1.5f;
            img.set(x, y, ramp_dithered(pal::SAND, level, x, y));
        }
    }
}

}  // namespace

image make_desert()
{
    image img(SCENE_W, SCENE_H);
    // A hot sky in the blue ramp, pale down to the horizon.
    for (int y = 0; y <= 175; ++y)
        for (int x = 0; x < SCENE_W; ++x) img.set(x, y, ramp_dithered(pal::SKY, 5.0f + float(y) / 175.0f * 10.0f, x, y));
    glowing_disc(img, 88, 31, 11, {63, 63, 56}, {52, 60, 63}, 44);
    // Flat-topped mesas of red rock, pale in the haze, lit from the left.
    for (int x = 0; x < SCENE_W; ++x) {
        float m = fractal_noise(float(x) / 50.0f, 0.3f, 151, 2);
        if (m < 0.56f) continue;
        int top = 150 - int(std::min(1.0f, (m - 0.56f) * 14.0f) * 22.0f);
        float slope = fractal_noise(float(x + 2) / 50.0f, 0.3f, 151, 2) - fractal_noise(float(x - 2) / 50.0f, 0.3f, 151, 2);
        for (int y = top; y < 172; ++y) {
            float level = 12.5f + (slope > 0 ? 0.8f : -0.8f) - float(y - top) * 0.03f;
            if (y == top) level += 1.0f;
            else if (y % 6 == 0) level -= 0.8f;  // bands of rock
            img.set(x, y, ramp_dithered(pal::WOOD, level, x, y));
        }
    }
    dune(img, 172, 26, 70, 161, -1.0f);
    dune(img, 188, 22, 50, 162, 0.5f);
    dune(img, 200, 14, 36, 163, 1.5f);
    // Rippled sand in front.
    for (int y = FLOOR_TOP; y < SCENE_H; ++y)
        for (int x = 0; x < SCENE_W; ++x) {
            float ripple = std::sin(float(x) * 0.18f + float(y) * 0.9f + std::sin(float(x) * 0.03f) * 4.0f);
            float level = 8.5f + ripple * 1.2f - float(y - FLOOR_TOP) * 0.06f;
            uint8_t c = ramp_dithered(pal::SAND, level, x, y);
            if (hash_unit(x, y, 171) > 0.997f) c = uint8_t(pal::ramp(pal::HAIR, 4));
            img.set(x, y, c);
        }
    return img;
}
