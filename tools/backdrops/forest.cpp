// A forest: light falling through the canopy onto trunks that fade into the
// mist behind, over a floor of moss and fallen leaves.
#include <algorithm>
#include <cmath>

#include "backdrops/scene.h"
#include "paint/paint.h"

namespace {

// A tree trunk from the canopy to the ground, lit from the left.
void trunk(image &img, float x, float width, const rgb_f &bark, uint32_t seed)
{
    for (int y = 0; y <= FLOOR_TOP + 4; ++y) {
        float sway = (fractal_noise(float(y) / 40.0f, 0.5f, seed, 2) - 0.5f) * 8.0f;
        float flare = y > FLOOR_TOP - 12 ? float(y - (FLOOR_TOP - 12)) * 0.35f : 0.0f;
        float left = x + sway - flare, right = x + sway + width + flare;
        for (int xx = int(left); xx <= int(right); ++xx) {
            float t = (float(xx) - left) / std::max(1.0f, right - left);
            float light = 1.0f - t * 0.8f;
            float ridges = fractal_noise(float(xx) / 1.5f, float(y) / 14.0f, seed + 1, 2);
            rgb_f c = {bark.r * (0.5f + light * 0.7f) * (0.8f + ridges * 0.4f),
                       bark.g * (0.5f + light * 0.7f) * (0.8f + ridges * 0.4f),
                       bark.b * (0.5f + light * 0.7f) * (0.8f + ridges * 0.4f)};
            img.set(xx, y, colour_dithered(c.r, c.g, c.b, xx, y, 1.2f));
        }
    }
}

void canopy(image &img, int bottom, uint32_t seed)
{
    for (int y = 0; y < bottom + 20; ++y)
        for (int x = 0; x < SCENE_W; ++x) {
            float n = fractal_noise(float(x) / 14.0f, float(y) / 9.0f, seed, 4);
            float edge = float(bottom - y) / 24.0f;  // thinner towards its lower edge
            if (n + edge * 0.5f < 0.55f) continue;
            float level = 2.0f + n * 9.0f - float(y) / float(bottom) * 2.0f;
            img.set(x, y, ramp_dithered(pal::FOLIAGE, level, x, y));
        }
}

}  // namespace

image make_forest()
{
    image img(SCENE_W, SCENE_H);
    vertical_gradient(img, 0, FLOOR_TOP, {{0.0f, {38, 50, 30}}, {0.5f, {22, 34, 20}}, {1.0f, {14, 22, 14}}});
    // Three depths of trunks, the far ones pale in the mist.
    for (int i = 0; i < 9; ++i)
        trunk(img, float(hash_xy(i, 0, 7) % SCENE_W), 5, {24, 30, 22}, 30 + uint32_t(i));
    for (int i = 0; i < 6; ++i)
        trunk(img, float(hash_xy(i, 0, 8) % SCENE_W), 10, {18, 14, 10}, 40 + uint32_t(i));
    canopy(img, 46, 51);
    for (int i = 0; i < 3; ++i) trunk(img, float(20 + i * 130 + int(hash_xy(i, 1, 9) % 30)), 18, {20, 12, 6}, 60 + uint32_t(i));
    // Shafts of light slanting down from the upper left.
    for (int y = 0; y < FLOOR_TOP; ++y)
        for (int x = 0; x < SCENE_W; ++x) {
            float u = float(x) - float(y) * 0.45f;
            float shaft = std::sin(u / 23.0f) * std::sin(u / 61.0f);
            if (shaft > 0.55f && hash_unit(x, y, 17) < (shaft - 0.55f) * 1.2f) {
                const pal::rgb &under = pal::game_palette()[img.at(x, y)];
                img.set(x, y, colour(under.r + 10, under.g + 12, under.b + 6));
            }
        }
    // Moss and leaves.
    for (int y = FLOOR_TOP; y < SCENE_H; ++y)
        for (int x = 0; x < SCENE_W; ++x) {
            float n = fractal_noise(float(x) / 6.0f, float(y) / 3.0f, 111, 4);
            float leaf = hash_unit(x / 2, y, 112);
            uint8_t c = ramp_dithered(pal::FOLIAGE, 3.0f + n * 5.0f - float(y - FLOOR_TOP) * 0.05f, x, y);
            if (leaf > 0.93f) c = uint8_t(pal::ramp(pal::FIRE, 5 + int(leaf * 40) % 4));
            else if (leaf < 0.05f) c = uint8_t(pal::ramp(pal::HAIR, 5));
            img.set(x, y, c);
        }
    return img;
}
