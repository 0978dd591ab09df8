// SPDX-License-Identifier: GPL-3.0-or-later
#include "palette.h"

#include <climits>

namespace pal {
namespace {

struct ramp_ends { rgb dark, mid, light; };

// Each ramp runs through three anchor colours: dark, middle, light.
const ramp_ends RAMPS[RAMP_COUNT] = {
    {{3, 3, 4}, {28, 28, 30}, {56, 56, 58}},     // GREY
    {{18, 9, 6}, {46, 30, 20}, {62, 50, 40}},    // SKIN
    {{8, 4, 2}, {28, 16, 8}, {50, 38, 22}},      // HAIR
    {{12, 1, 2}, {44, 6, 8}, {62, 36, 34}},      // RED
    {{2, 3, 14}, {10, 20, 48}, {40, 50, 63}},    // BLUE
    {{2, 9, 3}, {10, 36, 12}, {40, 60, 36}},     // GREEN
    {{8, 2, 12}, {32, 12, 42}, {56, 40, 62}},    // PURPLE
    {{14, 9, 1}, {48, 36, 6}, {63, 60, 34}},     // GOLD
    {{6, 7, 10}, {26, 28, 34}, {50, 52, 56}},    // STONE
    {{10, 4, 2}, {36, 18, 8}, {56, 38, 22}},     // WOOD
    {{2, 4, 16}, {16, 30, 54}, {46, 56, 63}},    // SKY
    {{10, 4, 20}, {44, 18, 36}, {63, 42, 24}},   // DUSK
    {{1, 7, 2}, {12, 30, 8}, {40, 56, 24}},      // FOLIAGE
    {{14, 1, 0}, {58, 24, 2}, {63, 60, 30}},     // FIRE
    {{18, 12, 6}, {46, 36, 20}, {62, 56, 40}},   // SAND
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

uint8_t mix(uint8_t a, uint8_t b, int num, int den)
{
    return uint8_t(a + ((int(b) - int(a)) * num + den / 2) / den);
}

palette build()
{
    palette p{};
    p[INK] = {63, 60, 36};
    p[BLACK] = {0, 0, 0};
    for (int r = 0; r < RAMP_COUNT; ++r) {
        const ramp_ends &e = RAMPS[r];
        for (int l = 0; l < RAMP_LEVELS; ++l) {
            rgb c;
            if (l < 8) {
                c = {mix(e.dark.r, e.mid.r, l, 8), mix(e.dark.g, e.mid.g, l, 8),
                     mix(e.dark.b, e.mid.b, l, 8)};
            } else {
                c = {mix(e.mid.r, e.light.r, l - 8, 7), mix(e.mid.g, e.light.g, l - 8, 7),
                     mix(e.mid.b, e.light.b, l - 8, 7)};
            }
            p[ramp(ramp_name(r), l)] = c;
        }
    }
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
