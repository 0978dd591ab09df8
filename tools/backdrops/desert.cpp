// SPDX-License-Identifier: GPL-3.0-or-later
// A desert at midday: a hot sky paling to a hazy yellow at the horizon,
// the sun high on the left, far mesas drowned in the haze and nearer ones
// in red rock, dunes lit from the left with cool violet shade on their
// right flanks, saguaro cacti, and rippled sand underfoot with stones,
// a bleached skull and tracks running off toward the dunes.
#include <algorithm>
#include <cmath>

#include "backdrops/scene.h"
#include "paint/paint.h"

namespace {

constexpr float HORIZON = 160.0f, VANISH_X = 150.0f;
const rgb_f HAZE_COLOUR = {58, 50, 42};
const rgb_f SHADE = {22, 16, 34};

// Flat-topped mesas of banded rock, lit from the left, hazed by distance:
// strata of differing tone and thickness, each with a lit ledge along its
// top and a shadow under its overhang, the same across the whole range.
void mesas(image &img, uint32_t seed, int base, int height, float haze, float threshold)
{
    for (int x = 0; x < SCENE_W; ++x) {
        float m = fractal_noise(float(x) / 50.0f, 0.3f, seed, 2);
        if (m < threshold) continue;
        int top = base - int(std::min(1.0f, (m - threshold) * 14.0f) * float(height));
        float slope = fractal_noise(float(x + 2) / 50.0f, 0.3f, seed, 2) - fractal_noise(float(x - 2) / 50.0f, 0.3f, seed, 2);
        for (int y = top; y < base + 24; ++y) {
            // Strata lie level across the range, so they are counted from
            // a fixed row, not from each column's top.
            int from = y - (base - height - 4);
            int stratum = from / 5, in_stratum = from % 5;
            float level = 8.0f + (slope > 0 ? 2.0f : -2.0f) - float(y - top) * 0.05f +
                          (hash_unit(stratum, 0, seed) - 0.5f) * 3.0f;
            if (y == top) level += 2.5f;
            else if (in_stratum == 0) level += 1.5f;  // the lit ledge
            else if (in_stratum == 4) level -= 2.0f;  // the shadow under it
            img.set(x, y, ramp_dithered(pal::WOOD, level, x, y));
            if (slope <= 0) tint(img, x, y, SHADE, 0.25f);
            tint(img, x, y, HAZE_COLOUR, haze);
        }
    }
}

// Dunes: a smooth ridge whose slopes take light from the left and fall
// into violet shade on the right, lighter along the crest.
void dune(image &img, float base, float amplitude, float scale, uint32_t seed, float lift, float haze)
{
    auto height = [&](float x) { return base - amplitude * fractal_noise(x / scale, 0.5f, seed, 2); };
    for (int x = 0; x < SCENE_W; ++x) {
        int t0 = std::max(0, int(height(float(x))));
        float slope = (height(float(x) + 3.0f) - height(float(x) - 3.0f)) / 6.0f;
        for (int y = t0; y <= FLOOR_TOP; ++y) {
            float below = float(y - t0);
            float level = 8.0f + lift - slope * 6.0f - below * 0.04f;
            if (below < 2) level += 1.5f;
            img.set(x, y, ramp_dithered(pal::SAND, level, x, y));
            if (slope > 0.15f) tint(img, x, y, SHADE, std::min(0.45f, (slope - 0.15f) * 0.8f));
            tint(img, x, y, HAZE_COLOUR, haze);
        }
    }
}

// A saguaro: a ribbed column with two arms, lit from the left, and its
// shadow thrown to the right on the sand.
void saguaro(image &img, int x, int ground, int height, float haze)
{
    auto column = [&](int cx, int top, int bottom, int half) {
        for (int y = top; y <= bottom; ++y)
            for (int xx = cx - half; xx <= cx + half; ++xx) {
                float t = float(xx - (cx - half)) / float(2 * half + 1);
                float level = 8.0f - t * 6.0f + ((xx - cx) % 2 == 0 ? 0.6f : -0.6f);
                if (y == top) level += 1.5f;
                img.set(xx, y, ramp_dithered(pal::GREEN, level, xx, y));
                tint(img, xx, y, HAZE_COLOUR, haze);
            }
    };
    for (int k = 0; k < height / 2; ++k)
        for (int w = 0; w < 3; ++w) tint(img, x + 4 + k, ground + 1 - k / 8 + w / 2, SHADE, 0.45f);
    column(x, ground - height, ground, 3);
    int arm = ground - height * 2 / 3;
    column(x - 9, arm - 14, arm, 2);
    fill_rect(img, x - 9, arm + 1, x - 3, arm + 3, uint8_t(pal::ramp(pal::GREEN, 6)));
    column(x + 8, arm - 8, arm + 6, 2);
    fill_rect(img, x + 3, arm + 7, x + 8, arm + 9, uint8_t(pal::ramp(pal::GREEN, 3)));
}

// Rippled sand in perspective, stones with shadows, a skull and tracks.
void sand_floor(image &img)
{
    for (int y = FLOOR_TOP; y < SCENE_H; ++y)
        for (int x = 0; x < SCENE_W; ++x) {
            floor_point p = on_floor(x, y, VANISH_X, HORIZON);
            float depth = 60.0f / p.near;
            float ripple = std::sin(depth * 21.0f + std::sin(p.across * 3.0f) * 1.5f);
            float level = 9.0f + ripple * 1.4f + float(y - FLOOR_TOP) * 0.03f - p.across * 0.3f;
            uint8_t c = ramp_dithered(pal::SAND, level, x, y);
            if (ripple < -0.7f) c = ramp_dithered(pal::SAND, 6.5f, x, y);
            img.set(x, y, c);
            if (ripple < -0.85f) tint(img, x, y, SHADE, 0.2f);
            // Footprints: pairs of dents along a line toward the dunes.
            float track = std::fabs(p.across - 0.85f);
            float step = std::fmod(depth * 30.0f, 2.0f);
            if (track < 0.08f && step < 0.55f) tint(img, x, y, SHADE, 0.35f);
        }
    auto stone = [&](float cx, float cy, float rx, float ry) {
        for (int y = int(cy - ry); y <= int(cy + ry) + 2; ++y)
            for (int x = int(cx - rx); x <= int(cx + rx) + 5; ++x) {
                float dx = (float(x) - cx) / rx, dy = (float(y) - cy) / ry;
                float sx = (float(x) - cx - 4.0f) / rx, sy = (float(y) - cy - 2.0f) / ry;
                if (dx * dx + dy * dy <= 1.0f) {
                    float lit = 0.5f - dx * 0.4f - dy * 0.4f;
                    img.set(x, y, ramp_dithered(pal::WOOD, 4.0f + lit * 7.0f, x, y));
                } else if (sx * sx + sy * sy <= 1.0f && dy > -0.2f) {
                    tint(img, x, y, SHADE, 0.5f);
                }
            }
    };
    stone(20, 222, 7, 4);
    stone(33, 228, 4, 3);
    stone(296, 214, 5, 3);
    stone(304, 232, 8, 5);
    // A bleached skull half in the sand, the eye sockets in shade.
    const float sx = 280.0f, sy = 229.0f;
    for (int y = int(sy) - 5; y <= int(sy) + 4; ++y)
        for (int x = int(sx) - 7; x <= int(sx) + 12; ++x) {
            float dx = (float(x) - sx) / 7.0f, dy = (float(y) - sy) / 5.0f;
            bool cranium = dx * dx + dy * dy <= 1.0f;
            bool jaw = x > int(sx) && x < int(sx) + 12 && y >= int(sy) && y <= int(sy) + 3;
            if (!cranium && !jaw) continue;
            float lit = 0.7f - dx * 0.2f - dy * 0.3f;
            img.set(x, y, ramp_dithered(pal::GREY, 10.0f + lit * 5.0f, x, y));
        }
    fill_rect(img, int(sx) - 1, int(sy) - 1, int(sx) + 1, int(sy) + 1, uint8_t(pal::ramp(pal::WOOD, 1)));
    fill_rect(img, int(sx) + 4, int(sy) - 1, int(sx) + 5, int(sy), uint8_t(pal::ramp(pal::WOOD, 1)));
    for (int x = int(sx) + 2; x < int(sx) + 12; x += 2) img.set(x, int(sy) + 2, uint8_t(pal::ramp(pal::GREY, 4)));
    for (int x = int(sx) - 6; x < int(sx) + 14; ++x) tint(img, x, int(sy) + 5, SHADE, 0.4f);
}

}  // namespace

image make_desert()
{
    image img(SCENE_W, SCENE_H);
    // The sky in flat bands, deep blue overhead stepping down to a hazy
    // yellow at the horizon, narrower near the horizon as a real sky's
    // colour changes faster there.
    const std::vector<colour_stop> sky = {{0.0f, {10, 22, 50}}, {0.5f, {24, 40, 60}}, {0.85f, {46, 54, 58}}, {1.0f, {58, 54, 44}}};
    for (int y = 0; y <= 176; ++y) {
        float t = std::sqrt(float(y) / 176.0f);
        float stepped = std::floor(t * 10.0f) / 10.0f;
        rgb_f c = along(sky, stepped * stepped);
        for (int x = 0; x < SCENE_W; ++x) img.set(x, y, colour(int(c.r), int(c.g), int(c.b)));
    }
    // The sun in the upper right corner of a cell, partly behind the frame,
    // so its disc does not sit where a piece would.
    glowing_disc(img, 100, 22, 11, {63, 63, 56}, {60, 60, 50}, 46);
    // Thin high streaks of cloud, lit from below by the glare.
    for (int y = 50; y < 90; ++y)
        for (int x = 0; x < SCENE_W; ++x) {
            float n = fractal_noise(float(x) / 60.0f, float(y) / 3.0f, 171, 3);
            if (n > 0.64f) tint(img, x, y, {58, 58, 60}, (n - 0.64f) * 2.5f);
        }
    mesas(img, 150, 152, 16, 0.5f, 0.6f);
    // Two vultures wheeling high up.
    const int birds[2][2] = {{236, 36}, {190, 74}};
    for (const auto &b : birds)
        for (int k = -4; k <= 4; ++k) {
            int x = b[0] + k, y = b[1] - std::abs(k) / 2 + (std::abs(k) == 4 ? 1 : 0);
            img.set(x, y, uint8_t(pal::ramp(pal::HAZE, 2)));
            if (std::abs(k) < 2) img.set(x, y + 1, uint8_t(pal::ramp(pal::HAZE, 1)));
        }
    mesas(img, 151, 160, 22, 0.25f, 0.56f);
    dune(img, 176, 24, 70, 161, -0.5f, 0.25f);
    saguaro(img, 232, 170, 34, 0.15f);
    dune(img, 190, 20, 50, 162, 0.5f, 0.1f);
    saguaro(img, 88, 186, 46, 0.0f);
    dune(img, 201, 12, 36, 163, 1.2f, 0.0f);
    sand_floor(img);
    return img;
}
