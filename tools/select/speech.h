// SPDX-License-Identifier: GPL-3.0-or-later
// A small source-filter voice: a glottal pulse train with its own
// irregularity (jitter, shimmer, a rough alternation of strong and weak
// pulses), breath noise that puffs with each opening of the glottis, five
// formant resonators in a row for the vowels, and a band of hiss for the
// fricatives and bursts. What it says is written as a list of sounds with
// their lengths; the resonances glide from one sound to the next, and the
// pitch follows its own contour.
#pragma once
#include <cstdint>
#include <vector>

#include "sounds/synth.h"

// The resonances and sources at one moment. Formants in Hz; the amplitudes
// are relative, 1 being a full vowel.
struct tract_target {
    double formant[5];
    double bandwidth[5];
    double voicing;     // the glottal pulses
    double aspiration;  // noise through the formants: h, the breath after k
    double frication;   // noise in its own band beside the formants: z, s, bursts
    double hiss_hz;     // centre of that band
};

// One sound of an utterance: what it aims at, how long it lasts, and how
// long the glide into it takes (from the previous sound's target).
struct speech_sound {
    tract_target target;
    double seconds;
    double glide;
};

// A point of the pitch contour: seconds from the start, fundamental in Hz.
struct pitch_point {
    double at, hz;
};

// How the voice sounds whatever it says.
struct voice_quality {
    double formant_scale;   // 1 for a man's tract; above for a shorter one
    double open_quotient;   // part of each period the glottis is open; low is pressed, shouted
    double brightness_hz;   // corner of the source's low-pass: higher is brighter
    double jitter;          // random change of each period, as a fraction
    double shimmer;         // random change of each pulse's strength, as a fraction
    double roughness;       // strong and weak pulses alternating: grit, a growl at 1
    double breath;          // noise riding on each opening of the glottis
    double presence_db;     // lift above 1.5 kHz: the ring of a voice pushed hard
    uint32_t seed;          // for the noise and the irregularities
};

// The sounds, glided into one another, voiced along the pitch contour
// (held at its ends), at effect_rate.
wave speak_sounds(const std::vector<speech_sound> &sounds, const std::vector<pitch_point> &pitch,
                  const voice_quality &quality);

// The sounds the characters' calls are made of, for a man's tract; the
// voice's formant scale shifts them all.
namespace sound {
tract_target vowel(double f1, double f2, double f3, double voicing = 1.0);
extern const tract_target ee, ih, eh, ae, ah, aw, uh, er, silence;
extern const tract_target l, ng, m, z;
// The noise of a k or b released before a vowel: a burst and then breath,
// through the resonances of that vowel.
tract_target burst(const tract_target &next_vowel, double hiss_hz, double strength);
tract_target breath_into(const tract_target &next_vowel, double strength);
// The vowel with its amplitude scaled, for trills and fades.
tract_target softer(const tract_target &t, double factor);
}  // namespace sound
