// SPDX-License-Identifier: GPL-3.0-or-later
#include "palette.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace pal {
namespace {

struct rgb_f { float r, g, b; };

// Each ramp runs through three anchor colours (dark, middle, light) and is
// then shaded: `cool` is how far its darkest level leans toward blue-violet,
// `warm` how far its lightest leans toward yellow.
struct ramp_design {
    rgb_f dark, mid, light;
    float cool, warm;
};

const ramp_design RAMPS[RAMP_COUNT] = {
    {{3, 3, 5}, {28, 28, 30}, {56, 56, 56}, 0.55f, 0.30f},     // GREY
    {{18, 9, 8}, {46, 30, 22}, {62, 50, 40}, 0.45f, 0.25f},    // SKIN
    {{9, 4, 3}, {33, 17, 8}, {55, 39, 22}, 0.50f, 0.30f},      // WOOD
    {{12, 1, 4}, {46, 6, 8}, {62, 38, 30}, 0.40f, 0.30f},      // RED
    {{3, 3, 16}, {10, 22, 50}, {42, 52, 63}, 0.35f, 0.12f},    // BLUE
    {{1, 8, 8}, {6, 36, 22}, {36, 62, 44}, 0.35f, 0.20f},     // GREEN
    {{8, 2, 14}, {32, 12, 42}, {56, 42, 60}, 0.20f, 0.25f},    // PURPLE
    {{14, 9, 4}, {48, 36, 6}, {63, 60, 32}, 0.45f, 0.20f},     // GOLD
    {{5, 8, 10}, {23, 28, 32}, {45, 51, 53}, 0.20f, 0.15f},    // STONE
    {{2, 5, 17}, {13, 33, 54}, {44, 59, 63}, 0.25f, 0.10f},    // SKY
    {{10, 4, 20}, {44, 18, 36}, {63, 44, 24}, 0.20f, 0.20f},   // DUSK
    {{2, 6, 5}, {12, 30, 9}, {42, 56, 22}, 0.50f, 0.35f},      // FOLIAGE
    {{14, 2, 3}, {58, 24, 2}, {63, 60, 30}, 0.30f, 0.20f},     // FIRE
    {{20, 14, 8}, {48, 38, 16}, {63, 58, 36}, 0.40f, 0.20f},   // SAND
    {{7, 3, 15}, {30, 21, 42}, {58, 51, 58}, 0.10f, 0.20f},    // HAZE
};

const rgb ACCENTS[] = {
    {4, 32, 32},   // TEAL
    {24, 56, 52},  // TEAL_LIGHT
    {50, 16, 34},  // PINK
    {62, 40, 50},  // PINK_LIGHT
    {2, 2, 9},     // NIGHT
    {8, 8, 22},    // NIGHT_LIGHT
    {63, 56, 20},  // LAMP
    {60, 34, 4},   // ORANGE
    {28, 0, 0},    // DEEP_RED
    {60, 57, 46},  // CREAM
    {1, 1, 2},     // SHADOW
};

rgb_f lerp(const rgb_f &a, const rgb_f &b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

float brightness(const rgb_f &c) { return 0.30f * c.r + 0.59f * c.g + 0.11f * c.b; }

// A colour of the same brightness in the hue a shadow takes (blue-violet)
// or the one a highlight takes (yellow).
rgb_f cool_of(const rgb_f &c)
{
    float y = brightness(c);
    return {y * 0.78f, y * 0.70f, y * 1.90f};
}
rgb_f warm_of(const rgb_f &c)
{
    float y = brightness(c);
    return {y * 1.14f, y * 1.07f, y * 0.55f};
}

uint8_t component(float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 63.0f))); }

rgb shade(const ramp_design &s, int level)
{
    float t = float(level) / float(RAMP_LEVELS - 1);
    rgb_f c = level < 8 ? lerp(s.dark, s.mid, float(level) / 8.0f) : lerp(s.mid, s.light, float(level - 8) / 7.0f);
    float toward_cool = s.cool * (1.0f - t) * (1.0f - t);
    float toward_warm = s.warm * t * t;
    c = lerp(c, cool_of(c), toward_cool);
    c = lerp(c, warm_of(c), toward_warm);
    rgb out{component(c.r), component(c.g), component(c.b)};
    // Only the black index is all zero.
    if (out.r == 0 && out.g == 0 && out.b == 0) out.b = 1;
    return out;
}

palette build()
{
    palette p{};
    p[INK] = {63, 60, 36};
    p[BLACK] = {0, 0, 0};
    for (int r = 0; r < RAMP_COUNT; ++r)
        for (int l = 0; l < RAMP_LEVELS; ++l) p[ramp(ramp_name(r), l)] = shade(RAMPS[r], l);
    for (unsigned i = 0; i < sizeof ACCENTS / sizeof ACCENTS[0]; ++i)
        p[TEAL + i] = ACCENTS[i];
    p[WHITE] = {63, 63, 63};
    p[CYCLED] = {0, 0, 63};
    p[BANNER] = {63, 0, 0};
    return p;
}

}  // namespace

const palette &game_palette()
{
    static const palette p = build();
    return p;
}

int nearest(int r, int g, int b)
{
    const palette &p = game_palette();
    int best = BLACK, best_d = INT_MAX;
    for (int i = 1; i <= WHITE; ++i) {
        int dr = p[i].r - r, dg = p[i].g - g, db = p[i].b - b;
        int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (d < best_d) {
            best_d = d;
            best = i;
        }
    }
    return best;
}

}  // namespace pal
