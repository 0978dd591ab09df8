// SPDX-License-Identifier: GPL-3.0-or-later
// The tone that climbs over a chain reaction: a short bright blip, D6
// (1175 Hz, the match song's D, over the explosion's crunch) with a few
// odd harmonics like a square lead, scooping up a semitone into its note
// so each one sounds like a step up, with a quick ping of its octave on
// the attack. The game plays it one step of D minor higher for every
// further pass of a chain.
#include <cmath>

#include "synth.h"

sound_sample make_chain_tone()
{
    const double seconds = 0.2, note = 1174.66;
    wave w = make_wave(seconds);
    double phase = 0, octave = 0;
    for (size_t i = 0; i < w.size(); i++) {
        double t = wave_time(int(i));
        double hz = note * std::pow(2.0, -1.0 / 12 * std::exp(-t / 0.012));
        phase += hz / effect_rate;
        octave += 2 * hz / effect_rate;
        double p = 2 * M_PI * phase;
        double body = std::sin(p) + 0.33 * std::sin(3 * p) + 0.2 * std::sin(5 * p) + 0.1 * std::sin(7 * p);
        double ping = std::sin(2 * M_PI * octave) * attack_decay(t, 0.001, 0.02);
        w[i] = body * attack_decay(t, 0.004, 0.05) + 0.6 * ping;
    }
    fade_out_tail(w, 0.04);
    return to_sample(w, 0.8);
}
