// SPDX-License-Identifier: GPL-3.0-or-later
// The game's sound effects: 16-bit mono, loud but unclipped, short, free of
// clicks at their edges, the same on every build, and in images.dat where
// the game looks for them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "assets.h"
#include "present/allegro.h"

namespace {

struct effect_case {
    const char *name;
    std::function<sound_sample()> make;
    double min_seconds, max_seconds;
    int object;  // in images.dat
};

const effect_case effects[] = {
    {"place", make_place_sound, 0.08, 0.25, 0},
    {"refusal", make_refusal_sound, 0.15, 0.40, 7},
    {"click", make_click_sound, 0.01, 0.06, 9},
    {"explosion", make_explosion_sound, 0.25, 0.50, 15},
};

TEST(effects, are_16_bit_at_22050_hz_or_more_and_short)
{
    for (const effect_case &c : effects) {
        SCOPED_TRACE(c.name);
        sound_sample s = c.make();
        EXPECT_EQ(s.bits, 16);
        EXPECT_GE(s.frequency, 22050);
        ASSERT_GT(s.frequency, 0);
        double seconds = double(s.data.size()) / s.frequency;
        EXPECT_GE(seconds, c.min_seconds);
        EXPECT_LE(seconds, c.max_seconds);
    }
}

TEST(effects, peak_between_90_and_100_percent_without_clipping)
{
    for (const effect_case &c : effects) {
        SCOPED_TRACE(c.name);
        sound_sample s = c.make();
        int peak = 0, at_limit = 0;
        for (int16_t v : s.data) {
            peak = std::max(peak, std::abs(int(v)));
            if (v == 32767 || v <= -32767) at_limit++;
        }
        EXPECT_GE(peak, int(0.90 * 32767));
        EXPECT_EQ(at_limit, 0) << "samples at full scale";
    }
}

// A sample that starts or stops away from zero clicks; one that sits off
// centre thumps when it starts.
TEST(effects, start_and_end_near_silence_and_centre_on_zero)
{
    for (const effect_case &c : effects) {
        SCOPED_TRACE(c.name);
        sound_sample s = c.make();
        ASSERT_GT(s.data.size(), 10u);
        EXPECT_LT(std::abs(int(s.data.front())), 1000);
        EXPECT_LT(std::abs(int(s.data.back())), 300);
        double sum = 0;
        for (int16_t v : s.data) sum += v;
        EXPECT_LT(std::fabs(sum / double(s.data.size())), 0.02 * 32767);
    }
}

TEST(effects, are_the_same_on_every_build)
{
    for (const effect_case &c : effects) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.make().data, c.make().data);
    }
}

// The explosion plays many times in a chain: its energy should sit in the
// low end, not in a hiss. Compares the energy of the signal with that of
// its sample-to-sample differences (a crude high-pass).
TEST(effects, explosion_is_mostly_low_frequency)
{
    sound_sample s = make_explosion_sound();
    double energy = 0, high = 0;
    for (size_t i = 1; i < s.data.size(); i++) {
        double d = double(s.data[i]) - s.data[i - 1];
        energy += double(s.data[i]) * s.data[i];
        high += d * d;
    }
    // For a sine of frequency f the ratio is (2 sin(pi f / rate))^2: 0.2
    // at about 1600 Hz at 22050 Hz.
    EXPECT_LT(high / energy, 0.2);
}

TEST(effects, are_in_images_dat_at_their_catalogue_places)
{
    DATAFILE *data = load_datafile("images.dat");
    ASSERT_NE(data, nullptr);
    int count = 0;
    while (data[count].type != DAT_END) count++;
    for (const effect_case &c : effects) {
        SCOPED_TRACE(c.name);
        ASSERT_LT(c.object, count);
        ASSERT_EQ(data[c.object].type, DAT_SAMPLE);
        const SAMPLE *held = static_cast<const SAMPLE *>(data[c.object].dat);
        sound_sample made = c.make();
        EXPECT_EQ(held->bits, made.bits);
        EXPECT_EQ(held->stereo, 0);
        EXPECT_EQ(held->freq, made.frequency);
        ASSERT_EQ(held->len, made.data.size());
        // Allegro holds 16-bit samples unsigned: the signed value + 32768.
        const uint16_t *pcm = static_cast<const uint16_t *>(held->data);
        size_t differing = 0;
        for (size_t i = 0; i < made.data.size(); i++)
            if (pcm[i] != uint16_t(made.data[i] + 32768)) differing++;
        EXPECT_EQ(differing, 0u);
    }
    unload_datafile(data);
}

}  // namespace
