// SPDX-License-Identifier: GPL-3.0-or-later
// The game's sound effects: 16-bit mono, unclipped, short, free of clicks
// at their edges, balanced by loudness at the volumes and pitches the game
// plays them, the same on every build, and in images.dat where the game
// looks for them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

#include "assets.h"
#include "present/allegro.h"
#include "fighters/fight_sounds.h"
#include "present/sound.h"
#include "sounds/loudness.h"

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
    {"whoosh", make_whoosh_sound, 0.10, 0.30, 19},
    {"impact", make_impact_sound, 0.06, 0.25, 20},
    {"thump", make_thump_sound, 0.20, 0.60, 21},
    {"chain tone", make_chain_tone, 0.10, 0.35, 22},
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

// The effects are balanced by loudness, not by peak, so a long buzz sits
// well below full scale; but none is so quiet that 16-bit rounding shows.
TEST(effects, peak_under_full_scale_and_above_a_quarter_of_it)
{
    for (const effect_case &c : effects) {
        SCOPED_TRACE(c.name);
        sound_sample s = c.make();
        int peak = 0, at_limit = 0;
        for (int16_t v : s.data) {
            peak = std::max(peak, std::abs(int(v)));
            if (v == 32767 || v <= -32767) at_limit++;
        }
        EXPECT_GE(peak, int(0.25 * 32767));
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

// Loudness (weighted RMS of the loudest 50 ms, dBFS) of an effect as the game
// plays it: its play_sample volume, a player's voice pitch.
double weighted_loudness(const sound_sample &s, int volume, int pitch)
{
    return measure_loudness(s, volume, pitch).weighted;
}

// Within one player's turn every effect plays at that player's pitch. At
// each pitch of the roster: the click (volume 80) under the knock of a
// placed piece (100), the refusal (100) never above it, the explosion (180)
// clearly above it but not blasting.
TEST(effects, are_balanced_by_loudness_at_the_game_volumes_and_pitches)
{
    const sound_sample place = make_place_sound();
    const struct {
        const char *name;
        sound_sample sample;
        int volume;
        double min_above_place, max_above_place;  // dB
    } cases[] = {
        {"click", make_click_sound(), 80, -12, -2},
        {"refusal", make_refusal_sound(), 100, -6, 0},
        {"explosion", make_explosion_sound(), 180, 2, 9},
    };
    for (int pitch : {800, 900, 1000, 1200}) {
        double knock = weighted_loudness(place, 100, pitch);
        EXPECT_GT(knock, -30) << "the place sound itself is too quiet at pitch " << pitch;
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.name) + " at pitch " + std::to_string(pitch));
            double above = weighted_loudness(c.sample, c.volume, pitch) - knock;
            EXPECT_GE(above, c.min_above_place);
            EXPECT_LE(above, c.max_above_place);
        }
    }
}

// A phone or laptop speaker plays nothing under about 300 Hz: a burst that
// is all thump, or a buzz that is all fundamental, vanishes there, the more
// so at the slowest voice pitch. Through such a speaker, at pitch 800, the
// explosion must still stand above the knock of a placed piece, and the
// refusal and the click stay within reach of it.
TEST(effects, reach_a_small_speaker_at_the_lowest_pitch)
{
    double knock = measure_loudness(make_place_sound(), 100, 800).small_speaker;
    const struct {
        const char *name;
        sound_sample sample;
        int volume;
        double min_above_knock;  // dB
    } cases[] = {
        {"explosion", make_explosion_sound(), 180, 2},
        {"refusal", make_refusal_sound(), 100, -8},
        {"click", make_click_sound(), 80, -12},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_GE(measure_loudness(c.sample, c.volume, 800).small_speaker, knock + c.min_above_knock);
    }
    // And the small speaker loses no more than a few dB of the explosion.
    loudness burst = measure_loudness(make_explosion_sound(), 180, 800);
    EXPECT_GE(burst.small_speaker, burst.plain - 6);
}

// After the bang, a short tail of crackles: still audible a quarter of a
// second in, and spiky (single pops), not a smooth hiss or a hum.
TEST(effects, explosion_ends_in_a_crackling_tail)
{
    sound_sample s = make_explosion_sound();
    size_t from = size_t(0.22 * s.frequency), to = size_t(0.36 * s.frequency);
    ASSERT_LT(to, s.data.size());
    double sum = 0, peak = 0, loudest = 0;
    for (int16_t v : s.data) loudest = std::max(loudest, std::fabs(double(v)));
    for (size_t i = from; i < to; i++) {
        sum += double(s.data[i]) * s.data[i];
        peak = std::max(peak, std::fabs(double(s.data[i])));
    }
    double rms = std::sqrt(sum / double(to - from));
    EXPECT_GT(peak, 0.05 * loudest) << "no tail";
    EXPECT_GT(peak / rms, 5.0) << "the tail is a smooth noise, not crackles";
}

// Glass set down on stone: its energy is over within a few hundredths of a
// second, it is no thud, and its bright partials stand level with its
// middle, where a wooden knock would be dull.
TEST(effects, place_sound_is_a_short_glassy_click)
{
    sound_sample s = make_place_sound();
    wave w = played_wave(s, 255, 1000);
    double total = 0, early = 0;
    for (size_t i = 0; i < w.size(); i++) {
        total += w[i] * w[i];
        if (i < size_t(0.05 * effect_rate)) early += w[i] * w[i];
    }
    EXPECT_GT(early / total, 0.95) << "it rings on";
    wave low = w, mid = w;
    low_pass(low, 300);
    low_pass(low, 300);
    band_pass(mid, 900, 0.7);
    EXPECT_GT(rms_peak_db(mid), rms_peak_db(low) + 3) << "a thud rather than a knock";
    wave high = w;
    high_pass_2(high, 2500);
    high_pass_2(high, 2500);
    EXPECT_GT(rms_peak_db(high), rms_peak_db(mid) - 6) << "a wooden knock rather than glass";
}

// The fight plays under the board: at every pitch of the roster each of
// its sounds is heard (above the click) yet stays clearly under the
// explosion, and the blow no louder than the knock of a placed piece.
TEST(effects, fight_sounds_sit_under_the_board_effects)
{
    const struct {
        const char *name;
        sound_sample sample;
        int volume;
        double max_above_place;  // dB
    } cases[] = {
        {"whoosh", make_whoosh_sound(), WHOOSH_VOLUME, -1},
        {"impact", make_impact_sound(), IMPACT_VOLUME, 0.5},
        {"thump", make_thump_sound(), THUMP_VOLUME, 3},
    };
    const sound_sample place = make_place_sound(), explosion = make_explosion_sound(), click = make_click_sound();
    for (int pitch : {800, 900, 1000, 1200}) {
        double knock = weighted_loudness(place, 100, pitch), burst = weighted_loudness(explosion, 180, pitch);
        double tick = weighted_loudness(click, 80, pitch);
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.name) + " at pitch " + std::to_string(pitch));
            loudness l = measure_loudness(c.sample, c.volume, pitch);
            EXPECT_GT(l.weighted, tick);
            EXPECT_LE(l.weighted, burst - 3);
            EXPECT_LE(l.plain, measure_loudness(explosion, 180, pitch).plain - 1) << "a boom under the weighting";
            EXPECT_LE(l.weighted, knock + c.max_above_place);
        }
    }
}

// The fall is a floor's thud for a big speaker, but its knock still
// reaches a small one, at the lowest pitch too; so does the blow.
TEST(effects, fight_sounds_reach_a_small_speaker)
{
    double tick = measure_loudness(make_click_sound(), 80, 800).small_speaker;
    EXPECT_GT(measure_loudness(make_thump_sound(), THUMP_VOLUME, 800).small_speaker, tick + 3);
    EXPECT_GT(measure_loudness(make_impact_sound(), IMPACT_VOLUME, 800).small_speaker, tick + 3);
}

// The whoosh sweeps: as the swing passes, its noise lies higher (more
// above 1.5 kHz against under 900 Hz) than as it starts and as it ends.
TEST(effects, whoosh_sweeps_up_through_the_swing)
{
    wave w = played_wave(make_whoosh_sound(), 255, 1000);
    auto brightness = [&](double from, double to) {
        wave high(w.begin() + long(from * effect_rate), w.begin() + long(to * effect_rate)), low = high;
        high_pass_2(high, 1500);
        low_pass(low, 900);
        low_pass(low, 900);
        return rms_peak_db(high) - rms_peak_db(low);
    };
    EXPECT_GT(brightness(0.07, 0.13), brightness(0.0, 0.05) + 6);
    EXPECT_GT(brightness(0.07, 0.13), brightness(0.14, 0.2) + 6) << "does not fall away as the swing passes";
}

// The pitch of a stretch of a wave, from its strongest autocorrelation
// between 200 Hz and 2 kHz.
double pitch_of(const wave &w, size_t from, size_t length)
{
    double best = 0;
    int best_lag = 0;
    for (int lag = effect_rate / 2000; lag <= effect_rate / 200; lag++) {
        double sum = 0;
        for (size_t i = from; i < from + length; i++) sum += w[i] * w[i + size_t(lag)];
        if (sum > best) best = sum, best_lag = lag;
    }
    return best_lag ? double(effect_rate) / best_lag : 0;
}

// The chain tone is a clear note, D6, reached by a scoop from a semitone
// under it: the game's steps up the scale are steps from that note. It
// stands over the explosion it plays with without drowning it.
TEST(effects, chain_tone_is_a_d_reached_from_below_and_heard_over_the_explosion)
{
    wave w = played_wave(make_chain_tone(), 255, 1000);
    double start = pitch_of(w, 0, 200), held = pitch_of(w, size_t(0.08 * effect_rate), 600);
    EXPECT_NEAR(held, 1174.7, 1174.7 * 0.02);
    EXPECT_LT(start, held * 0.985) << "no scoop up into the note";
    for (int pitch : {800, 1000, 1200}) {
        SCOPED_TRACE("pitch " + std::to_string(pitch));
        double tone = weighted_loudness(make_chain_tone(), CHAIN_TONE_VOLUME, chain_tone_pitch(1));
        double burst = weighted_loudness(make_explosion_sound(), 180, pitch);
        EXPECT_GE(tone, burst - 6);
        EXPECT_LE(tone, burst + 1);
    }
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

// The click's tick has a low tock under it: a cursor step with body, not
// only a thin high tick.
TEST(effects, click_has_a_low_tock_under_its_tick)
{
    wave w = played_wave(make_click_sound(), 255, 1000);
    wave low = w, high = w;
    low_pass(low, 500);
    low_pass(low, 500);
    high_pass_2(high, 1200);
    EXPECT_GT(rms_peak_db(low), rms_peak_db(high) - 6) << "a thin tick alone";
    EXPECT_GT(rms_peak_db(high), rms_peak_db(low) - 12) << "the tick is lost under the tock";
}

// The limiter keeps every sample under its ceiling, leaves what lies well
// under it alone, and lets the gain come back after a peak.
TEST(effects, limiter_takes_peaks_down_and_leaves_quiet_stretches_alone)
{
    wave w(size_t(effect_rate / 2), 0.0);
    for (size_t i = 0; i < w.size(); ++i) {
        double t = wave_time(int(i));
        w[i] = (t > 0.1 && t < 0.12 ? 2.0 : 0.2) * std::sin(2 * M_PI * 300 * t);
    }
    wave limited = w;
    limit(limited, 0.5, 0.002, 0.01);
    double top = 0;
    for (double x : limited) top = std::max(top, std::fabs(x));
    EXPECT_LE(top, 0.5 + 1e-9);
    EXPECT_GT(top, 0.45) << "pulled down further than needed";
    for (size_t i = 0; i < size_t(0.09 * effect_rate); ++i) ASSERT_DOUBLE_EQ(limited[i], w[i]) << "before the peak, at " << i;
    for (size_t i = size_t(0.3 * effect_rate); i < w.size(); ++i) ASSERT_NEAR(limited[i], w[i], 1e-3) << "after the peak, at " << i;
}

}  // namespace
