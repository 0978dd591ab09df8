// A forest: rows of trunks fading into the mist behind, a dark canopy with
// light falling through it, and a floor of moss and fallen leaves.
#include <algorithm>
#include <cmath>

#include "backdrops/scene.h"
#include "paint/paint.h"

namespace {

const rgb_f MIST = {22, 38, 14};

// A tree trunk from the canopy to the ground, lit from the left, blended
// into the mist by `fog` (0 near, 1 lost in the mist).
void trunk(image &img, float x, float width, const rgb_f &bark, float fog, uint32_t seed)
{
    for (int y = 0; y <= FLOOR_TOP + 2; ++y) {
        float sway = (fractal_noise(float(y) / 50.0f, 0.5f, seed, 2) - 0.5f) * width * 0.8f;
        float flare = y > FLOOR_TOP - 14 ? float(y - (FLOOR_TOP - 14)) * width * 0.04f : 0.0f;
        float left = x + sway - flare, right = x + sway + width + flare;
        for (int xx = int(left); xx <= int(right); ++xx) {
            float t = (float(xx) - left) / std::max(1.0f, right - left);
            float light = 0.45f + (1.0f - t) * 0.75f;
            float ridges = 0.8f + fractal_noise(float(xx) / 1.5f, float(y) / 12.0f, seed + 1, 2) * 0.4f;
            rgb_f c = {bark.r * light * ridges, bark.g * light * ridges, bark.b * light * ridges};
            c = mix(c, MIST, fog);
            img.set(xx, y, colour_dithered(c.r, c.g, c.b, xx, y, 1.0f));
        }
    }
}

// Foliage masses hanging from the top, darker towards their undersides.
void canopy(image &img, int bottom, uint32_t seed, float fog)
{
    for (int y = 0; y < bottom + 24; ++y)
        for (int x = 0; x < SCENE_W; ++x) {
            float n = fractal_noise(float(x) / 16.0f, float(y) / 10.0f, seed, 4);
            float reach = float(bottom - y) / 28.0f;
            if (n + reach * 0.45f < 0.56f) continue;
            float lit = fractal_noise(float(x) / 4.0f, float(y) / 4.0f, seed + 3, 2);
            rgb_f c = mix({4, 12, 4}, {22, 40, 12}, std::clamp(lit * 1.3f - float(y) / float(bottom + 24) * 0.5f, 0.0f, 1.0f));
            c = mix(c, MIST, fog);
            img.set(x, y, colour_dithered(c.r, c.g, c.b, x, y, 1.5f));
        }
}

void floor_of_moss(image &img)
{
    for (int y = FLOOR_TOP - 6; y < SCENE_H; ++y)
        for (int x = 0; x < SCENE_W; ++x) {
            float n = fractal_noise(float(x) / 7.0f, float(y) / 3.0f, 111, 4);
            float edge = fractal_noise(float(x) / 9.0f, 0.5f, 113, 2);
            if (y < FLOOR_TOP + 2 && float(FLOOR_TOP + 2 - y) > edge * 10.0f) continue;  // ragged near edge
            float depth = float(y - FLOOR_TOP) / 39.0f;
            rgb_f c = mix({10, 22, 6}, {18, 30, 8}, n);
            c = mix(c, {8, 14, 4}, std::max(0.0f, depth) * 0.5f);
            float leaf = hash_unit(x / 2, y, 112);
            if (leaf > 0.975f) c = {34, 20, 6};
            else if (leaf > 0.96f) c = {26, 14, 4};
            img.set(x, y, colour_dithered(c.r, c.g, c.b, x, y, 1.5f));
        }
}

}  // namespace

image make_forest()
{
    image img(SCENE_W, SCENE_H);
    vertical_gradient(img, 0, FLOOR_TOP, {{0.0f, {8, 22, 6}}, {0.55f, MIST}, {0.8f, {18, 32, 12}}, {1.0f, {10, 22, 6}}});
    canopy(img, 30, 50, 0.55f);
    for (int i = 0; i < 16; ++i)
        trunk(img, float(hash_xy(i, 0, 7) % SCENE_W), 3 + float(hash_xy(i, 1, 7) % 3), {22, 16, 10}, 0.72f, 30 + uint32_t(i));
    for (int i = 0; i < 8; ++i)
        trunk(img, float(hash_xy(i, 0, 8) % SCENE_W), 7 + float(hash_xy(i, 1, 8) % 4), {22, 15, 9}, 0.4f, 40 + uint32_t(i));
    canopy(img, 44, 51, 0.0f);
    const float near_x[] = {-6, 118, 226, 300};
    for (int i = 0; i < 4; ++i) trunk(img, near_x[i], 16 + float(i % 2) * 5, {24, 15, 8}, 0.0f, 60 + uint32_t(i));
    // Shafts of light slanting down from the upper left.
    for (int y = 0; y < FLOOR_TOP; ++y)
        for (int x = 0; x < SCENE_W; ++x) {
            float u = float(x) - float(y) * 0.45f;
            float shaft = std::sin(u / 23.0f) * std::sin(u / 61.0f);
            if (shaft > 0.6f && dither_threshold(x, y) < (shaft - 0.6f) * 2.0f) {
                const pal::rgb &under = pal::game_palette()[img.at(x, y)];
                img.set(x, y, colour(under.r + 5, under.g + 6, under.b + 3));
            }
        }
    floor_of_moss(img);
    return img;
}
