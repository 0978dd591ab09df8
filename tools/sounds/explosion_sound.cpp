// SPDX-License-Identifier: GPL-3.0-or-later
// A cell bursting. Four layers: a sharp crack at the start, a low thump
// that sweeps down for weight on a big speaker, a mid-range crunch of
// distorted, grainy noise (what a small speaker plays, even when the
// slowest character's pitch takes it down a major third), and a short tail of
// crackles thinning out. Under half a second, since a chain plays it for
// every cell.
#include <cmath>

#include "synth.h"

namespace {

// Noise in the 500..1600 Hz band, chopped into grains of random loudness
// and driven into a soft clipper: the crunch.
wave crunch_layer(noise_source &noise, size_t length)
{
    wave w(length);
    for (double &x : w) x = next_noise(noise);
    band_pass(w, 900, 0.8);
    band_pass(w, 900, 0.8);
    size_t grain = size_t(effect_rate / 90);
    double level = 1;
    for (size_t i = 0; i < w.size(); i++) {
        if (i % grain == 0) level = 0.35 + 0.65 * std::fabs(next_noise(noise));
        w[i] *= 4 * level;
    }
    soft_clip(w, 2.5);
    return w;
}

// Short clicks at random moments, fewer and softer as the tail goes on.
wave crackle_layer(noise_source &noise, size_t length, double from)
{
    wave w(length);
    for (size_t i = size_t(from * effect_rate); i < w.size(); i++) {
        double t = wave_time(int(i)) - from;
        double chance = 0.004 * std::exp2(-t / 0.09);
        if ((next_noise(noise) + 1) / 2 >= chance) continue;
        double size = 0.4 + 0.6 * std::fabs(next_noise(noise));
        size_t span = std::min(w.size() - i, size_t(effect_rate / 600));
        for (size_t k = 0; k < span; k++) w[i + k] += size * next_noise(noise) * (1.0 - double(k) / double(span));
    }
    band_pass(w, 2600, 0.7);
    return w;
}

}  // namespace

sound_sample make_explosion_sound()
{
    const double seconds = 0.45;
    wave w = make_wave(seconds);
    noise_source noise{2024};
    wave crunch = crunch_layer(noise, w.size());
    wave crackle = crackle_layer(noise, w.size(), 0.06);
    wave crack = make_wave(seconds);
    for (double &x : crack) x = next_noise(noise);
    high_pass(crack, 1200);
    double phase = 0;
    for (size_t i = 0; i < w.size(); i++) {
        double t = wave_time(int(i));
        // The thump sweeps down from 160 Hz to 55 Hz.
        double pitch = 55 + 105 * std::exp(-t / 0.05);
        phase += pitch / effect_rate;
        double thump = std::sin(2 * M_PI * phase) * attack_decay(t, 0.003, 0.06);
        w[i] = 0.4 * thump + 1.4 * crunch[i] * attack_decay(t, 0.002, 0.06) +
               0.7 * crack[i] * attack_decay(t, 0.0005, 0.006) + 1.6 * crackle[i];
    }
    soft_clip(w, 1.5);
    fade_out_tail(w, 0.05);
    return to_sample(w, 0.62);
}
