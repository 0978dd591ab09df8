// SPDX-License-Identifier: GPL-3.0-or-later
// How loud a sample sounds as the game plays it: scaled by play_sample's
// volume and the default effects volume, sped up or slowed down by its
// frequency argument, and measured over its loudest 50 ms, the way sox's
// "RMS Pk" does. The sound effects are balanced with these figures.
#pragma once
#include "assets.h"
#include "synth.h"

// The effects volume the game starts with.
constexpr int default_digi_volume = 220;

// The sample as the mixer plays it: `volume` 0..255 of play_sample, on top
// of the default effects volume, and `pitch` its frequency argument (1000
// plays the sample at its own rate). Linear interpolation, as Allegro's mixer.
wave played_wave(const sound_sample &sample, int volume, int pitch);

// RMS of the loudest 50 ms window, in dB of full scale (0 dB is a square
// wave at full scale).
double rms_peak_db(const wave &w);

struct loudness {
    double plain;          // RMS as it is
    double weighted;       // through a loudness weighting: rumble cut, presence lifted
    double small_speaker;  // through a speaker that gives nothing below 300 Hz
};

loudness measure_loudness(const sound_sample &sample, int volume, int pitch);
