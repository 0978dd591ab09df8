// SPDX-License-Identifier: GPL-3.0-or-later
// A forest: rows of trunks fading into the green mist behind, shafts of
// light through a dark canopy, and a floor of moss and fallen leaves.
// Drawn in the leaf-green and brown ramps, dithered, so the mist grades
// smoothly.
#include <algorithm>
#include <cmath>

#include "backdrops/scene.h"
#include "paint/paint.h"

namespace {

// Light of the mist: darkest under the canopy, brightest low in the distance.
float mist_level(int x, int y)
{
    float t = float(y) / float(FLOOR_TOP);
    float level = t < 0.7f ? 1.5f + t / 0.7f * 6.0f : 7.5f - (t - 0.7f) / 0.3f * 3.0f;
    // Shafts of light slanting down from the upper left.
    float u = float(x) - float(y) * 0.45f;
    float shaft = std::sin(u / 23.0f) * std::sin(u / 61.0f);
    if (shaft > 0.5f) level += (shaft - 0.5f) * 4.0f;
    return level;
}

// A trunk from the canopy to the ground, lit from the left. Far trunks
// (depth 1) are dark green shapes in the mist; near ones (depth 0) brown bark.
void trunk(image &img, float x, float width, float depth, uint32_t seed)
{
    for (int y = 0; y <= FLOOR_TOP + 2; ++y) {
        float sway = (fractal_noise(float(y) / 50.0f, 0.5f, seed, 2) - 0.5f) * width * 0.8f;
        float flare = y > FLOOR_TOP - 14 ? float(y - (FLOOR_TOP - 14)) * width * 0.04f : 0.0f;
        float left = x + sway - flare, right = x + sway + width + flare;
        for (int xx = int(left); xx <= int(right); ++xx) {
            float t = (float(xx) - left) / std::max(1.0f, right - left);
            float ridges = fractal_noise(float(xx) / 1.5f, float(y) / 12.0f, seed + 1, 2) - 0.5f;
            float light = (1.0f - t) * 2.5f + ridges * 1.5f;
            uint8_t c = depth > 0.5f ? ramp_dithered(pal::FOLIAGE, mist_level(xx, y) - 2.5f + light * 0.5f, xx, y)
                                     : ramp_dithered(pal::HAIR, 1.5f + light + (1.0f - depth) * 1.0f, xx, y);
            img.set(xx, y, c);
        }
    }
}

// Foliage masses hanging from the top, lit in patches.
void canopy(image &img, int bottom, uint32_t seed, float dark)
{
    for (int y = 0; y < bottom + 24; ++y)
        for (int x = 0; x < SCENE_W; ++x) {
            float n = fractal_noise(float(x) / 16.0f, float(y) / 10.0f, seed, 4);
            float reach = float(bottom - y) / 28.0f;
            if (n + reach * 0.45f < 0.56f) continue;
            float lit = fractal_noise(float(x) / 4.0f, float(y) / 4.0f, seed + 3, 2);
            float level = 1.0f + lit * 9.0f - float(y) / float(bottom + 24) * 3.0f - dark;
            img.set(x, y, ramp_dithered(pal::FOLIAGE, level, x, y));
        }
}

void floor_of_moss(image &img)
{
    for (int y = FLOOR_TOP - 6; y < SCENE_H; ++y)
        for (int x = 0; x < SCENE_W; ++x) {
            float edge = fractal_noise(float(x) / 9.0f, 0.5f, 113, 2);
            if (y < FLOOR_TOP + 2 && float(FLOOR_TOP + 2 - y) > edge * 10.0f) continue;  // ragged edge
            float n = fractal_noise(float(x) / 7.0f, float(y) / 3.0f, 111, 4);
            float depth = float(std::max(0, y - FLOOR_TOP)) / 39.0f;
            uint8_t c = ramp_dithered(pal::FOLIAGE, 3.0f + n * 4.0f - depth * 1.5f, x, y);
            float leaf = hash_unit(x / 2, y, 112);
            if (leaf > 0.975f) c = uint8_t(pal::ramp(pal::HAIR, 7));
            else if (leaf > 0.96f) c = uint8_t(pal::ramp(pal::FIRE, 4));
            img.set(x, y, c);
        }
}

}  // namespace

image make_forest()
{
    image img(SCENE_W, SCENE_H);
    for (int y = 0; y <= FLOOR_TOP; ++y)
        for (int x = 0; x < SCENE_W; ++x) img.set(x, y, ramp_dithered(pal::FOLIAGE, mist_level(x, y), x, y));
    canopy(img, 30, 50, 1.5f);
    for (int i = 0; i < 16; ++i)
        trunk(img, float(hash_xy(i, 0, 7) % SCENE_W), 3 + float(hash_xy(i, 1, 7) % 3), 1.0f, 30 + uint32_t(i));
    for (int i = 0; i < 8; ++i)
        trunk(img, float(hash_xy(i, 0, 8) % SCENE_W), 7 + float(hash_xy(i, 1, 8) % 4), 0.4f, 40 + uint32_t(i));
    canopy(img, 44, 51, 0.0f);
    const float near_x[] = {-6, 118, 226, 300};
    for (int i = 0; i < 4; ++i) trunk(img, near_x[i], 16 + float(i % 2) * 5, 0.0f, 60 + uint32_t(i));
    floor_of_moss(img);
    return img;
}
