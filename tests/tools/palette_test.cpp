// SPDX-License-Identifier: GPL-3.0-or-later
// The game palette's shading: each ramp brightens step by step, its shadows
// lean cool and its lights warm, no two ramps waste entries on the same
// colours, and the browns that merged keep answering to their old names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

#include "palette.h"

namespace {

const char *const RAMP_NAMES[pal::RAMP_COUNT] = {"GREY", "SKIN",  "WOOD",    "RED",  "BLUE",
                                                 "GREEN", "PURPLE", "GOLD",  "STONE", "SKY",
                                                 "DUSK", "FOLIAGE", "FIRE", "SAND",  "HAZE"};

const pal::rgb &shade(int ramp, int level) { return pal::game_palette()[size_t(pal::ramp(pal::ramp_name(ramp), level))]; }

float brightness(const pal::rgb &c) { return 0.30f * float(c.r) + 0.59f * float(c.g) + 0.11f * float(c.b); }

// Hue in degrees (0 red, 60 yellow, 240 blue) and the way round the
// colour circle from one hue to another.
float hue(const pal::rgb &c)
{
    float r = c.r, g = c.g, b = c.b;
    return std::fmod(std::atan2(std::sqrt(3.0f) * (g - b), 2.0f * r - g - b) * 180.0f / 3.14159265f + 360.0f, 360.0f);
}
float hue_distance(float a, float b)
{
    float d = std::fabs(a - b);
    return std::min(d, 360.0f - d);
}

constexpr float YELLOW = 60.0f, BLUE_VIOLET = 250.0f;

TEST(palette, every_ramp_brightens_from_a_cool_shadow_to_a_warm_light)
{
    for (int r = 0; r < pal::RAMP_COUNT; ++r) {
        for (int l = 1; l < pal::RAMP_LEVELS; ++l)
            EXPECT_GT(brightness(shade(r, l)), brightness(shade(r, l - 1))) << RAMP_NAMES[r] << " level " << l;
        // The darkest shade turns from the ramp's middle toward blue-violet
        // (or lies near it already), the lightest toward yellow.
        float dark = hue(shade(r, 0)), mid = hue(shade(r, 8)), light = hue(shade(r, 15));
        EXPECT_LT(hue_distance(dark, BLUE_VIOLET), std::max(30.0f, hue_distance(mid, BLUE_VIOLET) + 1.0f))
            << RAMP_NAMES[r] << ": its shadow is no cooler than its middle";
        EXPECT_LT(hue_distance(light, YELLOW), hue_distance(mid, YELLOW) + 1.0f)
            << RAMP_NAMES[r] << ": its light is no warmer than its middle";
    }
}

// The two brown ramps that once stood side by side differed by about five
// units a shade; nothing that close is left.
TEST(palette, no_two_ramps_are_near_duplicates)
{
    for (int a = 0; a < pal::RAMP_COUNT; ++a)
        for (int b = a + 1; b < pal::RAMP_COUNT; ++b) {
            float sum = 0;
            for (int l = 0; l < pal::RAMP_LEVELS; ++l) {
                const pal::rgb &x = shade(a, l), &y = shade(b, l);
                float dr = float(x.r - y.r), dg = float(x.g - y.g), db = float(x.b - y.b);
                sum += std::sqrt(dr * dr + dg * dg + db * db);
            }
            EXPECT_GT(sum / float(pal::RAMP_LEVELS), 6.0f) << RAMP_NAMES[a] << " and " << RAMP_NAMES[b];
        }
}

TEST(palette, roles_stay_and_every_entry_is_its_own_colour)
{
    const pal::palette &p = pal::game_palette();
    std::set<std::tuple<int, int, int>> seen;
    int black = 0, white = 0;
    for (int i = 0; i <= 253; ++i) {
        const pal::rgb &c = p[size_t(i)];
        EXPECT_TRUE(c.r <= 63 && c.g <= 63 && c.b <= 63) << i;
        if (c.r == 0 && c.g == 0 && c.b == 0) black = i;
        if (c.r > 50 && c.g > 50 && c.b > 50) white = i;
        EXPECT_TRUE(seen.insert({c.r, c.g, c.b}).second) << "entry " << i << " repeats an earlier one";
    }
    EXPECT_EQ(black, pal::BLACK);
    EXPECT_EQ(white, pal::WHITE);
    EXPECT_GT(brightness(p[pal::INK]), 40.0f) << "the ink is written on black";
    EXPECT_EQ(pal::ramp(pal::HAIR, 5), pal::ramp(pal::WOOD, 5));
    EXPECT_EQ(pal::ramp(pal::HAZE, 15), pal::TEAL - 1) << "the ramps fill the entries before the accents";
}

}  // namespace
