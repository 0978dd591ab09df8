// SPDX-License-Identifier: GPL-3.0-or-later
// The characters' shouts in character select, as the game plays them
// (volume 80, their own pitch): dense, shouted calls that stand well above
// the cursor's click, which plays at the same volume on the same screen,
// matched in loudness, each in a voice of its own that moves and breathes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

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
// went through the pressing carries its peaks inside its body.
TEST(voices, carry_their_peaks_inside_their_body)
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

// The pressing turns the gain down round the peaks but never bends the
// wave: a 500 Hz tone whose level jumps, pushed six times over the ceiling,
// comes out with nothing above 2 kHz (a clipper would give it the odd
// harmonics, the hash above a voice), at most at the ceiling, and with its
// quiet stretch lifted toward its loud one.
TEST(voices, are_pressed_without_bending_the_wave)
{
    // Levels 0.2, 1 and 0.5 for a third of a second each, gliding from one
    // to the next over 20 ms, so the tone itself holds nothing above 2 kHz.
    wave tone(size_t(effect_rate), 0.0);
    const double glide = 0.02 * effect_rate;
    for (size_t i = 0; i < tone.size(); ++i) {
        double t = double(i), third = double(tone.size()) / 3;
        double level = 0.2 + 0.8 * std::clamp((t - third) / glide, 0.0, 1.0) -
                       0.5 * std::clamp((t - 2 * third) / glide, 0.0, 1.0);
        level *= std::min({1.0, t / glide, (double(tone.size()) - t) / glide});
        tone[i] = level * std::sin(2 * M_PI * 500 * t / effect_rate);
    }
    wave out = pressed(tone, 6.0);
    ASSERT_EQ(out.size(), tone.size());
    double peak = 0;
    for (double x : out) peak = std::max(peak, std::fabs(x));
    EXPECT_LE(peak, 1.0 + 1e-9);
    auto rms = [](const wave &w, size_t from, size_t to) {
        double sum = 0;
        for (size_t i = from; i < to; ++i) sum += w[i] * w[i];
        return std::sqrt(sum / double(to - from));
    };
    const size_t third = tone.size() / 3;
    EXPECT_GT(rms(out, third / 2, third), 0.5 * rms(out, third + third / 2, 2 * third)) << "quiet part not lifted";
    wave above = out;
    for (int k = 0; k < 3; ++k) high_pass_2(above, 2000);
    double hash_db = 20 * std::log10(rms(above, 0, above.size()) / rms(out, 0, out.size()));
    EXPECT_LT(hash_db, -50.0) << "the pressing adds tones above the voice";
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

// No character shouts over another: as the game plays them, the four
// voices lie within 1 dB of each other, plain and loudness-weighted.
TEST(voices, are_matched_in_loudness_within_1_db)
{
    double plain_low = 0, plain_high = -200, weighted_low = 0, weighted_high = -200;
    for (int i = 0; i < ROSTER_SIZE; ++i) {
        loudness l = measure_loudness(make_voice(i), voice_volume, 1000);
        plain_low = std::min(plain_low, l.plain);
        plain_high = std::max(plain_high, l.plain);
        weighted_low = std::min(weighted_low, l.weighted);
        weighted_high = std::max(weighted_high, l.weighted);
    }
    EXPECT_LE(plain_high - plain_low, 1.0);
    EXPECT_LE(weighted_high - weighted_low, 1.0);
}

// The fundamental of every voiced 40 ms stretch of a call (within 12 dB of
// its loudest), from the strongest autocorrelation between 60 and 600 Hz.
std::vector<double> pitch_track(const wave &w)
{
    const size_t frame = size_t(0.04 * effect_rate), hop = frame / 2;
    double loudest = 0;
    for (size_t at = 0; at + 2 * frame < w.size(); at += hop) {
        double e = 0;
        for (size_t i = at; i < at + frame; ++i) e += w[i] * w[i];
        loudest = std::max(loudest, e);
    }
    std::vector<double> track;
    for (size_t at = 0; at + 2 * frame < w.size(); at += hop) {
        double e = 0;
        for (size_t i = at; i < at + frame; ++i) e += w[i] * w[i];
        if (e < loudest / 16) continue;
        double best = 0;
        int best_lag = 0;
        for (int lag = effect_rate / 600; lag <= effect_rate / 60; ++lag) {
            double sum = 0, norm = 0;
            for (size_t i = at; i < at + frame; ++i) {
                sum += w[i] * w[i + size_t(lag)];
                norm += w[i + size_t(lag)] * w[i + size_t(lag)];
            }
            double r = norm > 0 ? sum / std::sqrt(e * norm) : 0;
            // Prefer the shortest lag that is nearly as good: the octave
            // below always correlates as well.
            if (r > best * 1.1 || (best_lag == 0 && r > best)) best = r, best_lag = lag;
        }
        if (best > 0.5) track.push_back(double(effect_rate) / best_lag);
    }
    return track;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Each character has a voice of its own: Kirr Li's the highest, Zang'kirr's
// the deepest; and none is spoken on one note: every call's pitch moves by
// more than five semitones, as a shout scoops up onto the name.
TEST(voices, each_has_its_own_pitch_and_moves_it)
{
    double medians[ROSTER_SIZE];
    for (int i = 0; i < ROSTER_SIZE; ++i) {
        SCOPED_TRACE(roster[i].display_name);
        std::vector<double> track = pitch_track(spoken_call(i));
        ASSERT_GE(track.size(), 8u) << "hardly voiced";
        medians[i] = median(track);
        auto range = std::minmax_element(track.begin(), track.end());
        EXPECT_GT(12 * std::log2(*range.second / *range.first), 5.0);
    }
    for (int i : {1, 2, 3}) EXPECT_GT(medians[0], 1.4 * medians[i]) << "Kirr Li against " << roster[i].display_name;
    for (int i : {0, 1, 3}) EXPECT_LT(medians[2], medians[i]) << "Zang'kirr against " << roster[i].display_name;
}

// A voice is not a clean buzz: between the harmonics of its vowels lies
// breath, and its pulses wander; a perfectly periodic source would repeat
// itself exactly from one period to the next.
TEST(voices, breathe_and_wander_instead_of_buzzing)
{
    for (int i = 0; i < ROSTER_SIZE; ++i) {
        SCOPED_TRACE(roster[i].display_name);
        wave w = spoken_call(i);
        std::vector<double> track = pitch_track(w);
        ASSERT_FALSE(track.empty());
        // The loudest 40 ms against itself one period later.
        const size_t frame = size_t(0.04 * effect_rate);
        size_t loudest_at = 0;
        double loudest = 0;
        for (size_t at = 0; at + 2 * frame < w.size(); at += frame / 2) {
            double e = 0;
            for (size_t k = at; k < at + frame; ++k) e += w[k] * w[k];
            if (e > loudest) loudest = e, loudest_at = at;
        }
        double best = 0;
        for (int lag = effect_rate / 600; lag <= effect_rate / 60; ++lag) {
            double sum = 0, norm = 0;
            for (size_t k = loudest_at; k < loudest_at + frame; ++k) {
                sum += w[k] * w[k + size_t(lag)];
                norm += w[k + size_t(lag)] * w[k + size_t(lag)];
            }
            if (norm > 0) best = std::max(best, sum / std::sqrt(loudest * norm));
        }
        EXPECT_LT(best, 0.97) << "repeats itself like a machine";
        EXPECT_GT(best, 0.5) << "no voice at all";
    }
}

// Silence stays silent rather than dividing by its zero peak.
TEST(voices, leave_silence_silent)
{
    wave quiet(1000, 0.0);
    for (double x : shouted(quiet)) EXPECT_EQ(x, 0.0);
    for (double x : pressed(quiet, 4.0)) EXPECT_EQ(x, 0.0);
}

}  // namespace
