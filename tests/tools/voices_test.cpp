// SPDX-License-Identifier: GPL-3.0-or-later
// The characters' shouts in character select, as the game plays them
// (volume 80, their own pitch): dense, shouted calls that stand well above
// the cursor's click, which plays at the same volume on the same screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "assets.h"
#include "fighters/roster.h"
#include "select/voices.h"
#include "sounds/loudness.h"

namespace {

TEST(voices, are_at_least_as_loud_as_the_click_at_the_game_volumes)
{
    loudness click = measure_loudness(make_click_sound(), 80, 1000);
    for (int i = 0; i < ROSTER_SIZE; ++i) {
        SCOPED_TRACE(roster[i].display_name);
        loudness voice = measure_loudness(make_voice(i), 80, 1000);
        EXPECT_GE(voice.weighted, click.weighted);
        EXPECT_GE(voice.plain, click.plain);
        // Still a shout on a small speaker.
        EXPECT_GE(voice.small_speaker, click.small_speaker);
    }
}

// Plain speech peaks 12 dB or more above its loudest stretch; a shout that
// went through the soft clipper carries its peaks inside its body.
TEST(voices, are_compressed_by_soft_clipping)
{
    for (int i = 0; i < ROSTER_SIZE; ++i) {
        SCOPED_TRACE(roster[i].display_name);
        sound_sample s = make_voice(i);
        wave w = played_wave(s, 255, 1000);
        double peak = 0;
        for (double x : w) peak = std::max(peak, std::fabs(x));
        EXPECT_LE(20 * std::log10(peak) - rms_peak_db(w), 9.0);
    }
}

// A single short tick through the dressing shows its parts: the tick
// itself, the doubled copy 17 ms later, the room's reflections from 23 ms
// on, nothing after 110 ms, and the whole 100 ms longer than the tick.
TEST(voices, are_doubled_and_given_a_short_room_echo)
{
    wave tick(size_t(effect_rate / 5), 0.0);
    for (size_t i = 0; i < 22; ++i) tick[i] = std::sin(M_PI * double(i) / 22);
    wave shout = shouted(tick);
    ASSERT_EQ(shout.size(), tick.size() + room_echo_tail);
    auto level_at = [&](double from_ms, double to_ms) {
        double top = 0;
        for (size_t i = size_t(from_ms * effect_rate / 1000); i < size_t(to_ms * effect_rate / 1000); ++i)
            top = std::max(top, std::fabs(shout[i]));
        return top;
    };
    double direct = level_at(0, 2);
    EXPECT_GT(direct, 0.4);
    EXPECT_GT(level_at(16, 19), 0.3 * direct) << "not doubled";
    const double reflections_ms[] = {23, 37, 53, 71, 89};
    for (double ms : reflections_ms) EXPECT_GT(level_at(ms, ms + 3), 0.03 * direct) << "no reflection at " << ms;
    EXPECT_LT(level_at(5, 15), 0.02 * direct) << "smeared, not separate reflections";
    EXPECT_LT(level_at(110, 200), 0.01 * direct) << "rings on";
}

// Silence stays silent rather than dividing by its zero peak.
TEST(voices, leave_silence_silent)
{
    wave quiet(1000, 0.0);
    for (double x : shouted(quiet)) EXPECT_EQ(x, 0.0);
}

}  // namespace
