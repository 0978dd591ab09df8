// SPDX-License-Identifier: GPL-3.0-or-later
// Tools for drawing the game's sound effects sample by sample: a float
// buffer at a fixed rate, deterministic noise, envelopes and simple
// filters, and the conversion to a peak-normalised 16-bit sample.
#pragma once
#include <cstdint>
#include <vector>

#include "assets.h"

constexpr int effect_rate = 22050;

using wave = std::vector<double>;

wave make_wave(double seconds);
double wave_time(int index);

// Noise in -1..1 from a small linear congruential generator, so every
// build makes the same sound.
struct noise_source {
    uint32_t state = 12345;
};
double next_noise(noise_source &source);

// Envelope: a rise over `attack` seconds, then exponential decay with the
// given half-life in seconds.
double attack_decay(double t, double attack, double half_life);
// A fade to silence over the last `seconds` of the wave, so it ends at 0.
void fade_out_tail(wave &w, double seconds);

// One-pole filters; `cutoff` in Hz.
void low_pass(wave &w, double cutoff);
void high_pass(wave &w, double cutoff);

// Two-pole filters (the usual audio biquads); `q` sets how sharp the
// corner or the band is, 0.707 being flat.
void band_pass(wave &w, double centre, double q);
void high_pass_2(wave &w, double cutoff, double q = 0.707);
// A second-order all-pass: every frequency passes at its own level, but
// those around `centre` are delayed more than the rest. A chain of them
// spreads a sharp pulse over its period without changing its spectrum.
void all_pass(wave &w, double centre, double q);
// A shelf that lifts (or, with negative `db`, cuts) everything above
// `corner` by `db` decibels.
void high_shelf(wave &w, double corner, double db);

// A soft clipper: `drive` times the signal through tanh, scaled back so a
// quiet signal keeps its level. Rounds peaks off instead of cutting them.
void soft_clip(wave &w, double drive);

// A look-ahead peak limiter: turns the gain down just before any peak
// above `ceiling` so that no sample exceeds it, and lets the gain come back
// with the given release half-life. Unlike a clipper it leaves the wave's
// shape alone, so it adds no hash above the voice.
void limit(wave &w, double ceiling, double lookahead = 0.003, double release = 0.05);

// Scales the wave so its largest magnitude is `peak` of full scale and
// rounds it to a 16-bit mono sample at effect_rate.
sound_sample to_sample(const wave &w, double peak = 0.95);
