// SPDX-License-Identifier: GPL-3.0-or-later
// The loser going down: a heavy body meeting the floor, a deep thud with a
// dull knock of boards over it, then a smaller second bump as the body
// settles. The knock is what a small speaker still plays.
#include <cmath>

#include "synth.h"

namespace {

// One landing at `at` seconds of the given strength.
void add_landing(wave &w, noise_source &noise, double at, double strength)
{
    wave knock(w.size(), 0.0);
    for (double &x : knock) x = next_noise(noise);
    low_pass(knock, 900);
    low_pass(knock, 900);
    double phase = 0;
    for (size_t i = size_t(at * effect_rate); i < w.size(); i++) {
        double t = wave_time(int(i)) - at;
        // The floor's thud sags from 95 Hz to 50 Hz.
        phase += (50 + 45 * std::exp(-t / 0.04)) / effect_rate;
        double thud = std::sin(2 * M_PI * phase) * attack_decay(t, 0.004, 0.06);
        w[i] += strength * (0.6 * thud + 7.0 * knock[i] * attack_decay(t, 0.002, 0.035));
    }
}

}  // namespace

sound_sample make_thump_sound()
{
    wave w = make_wave(0.42);
    noise_source noise{1999};
    add_landing(w, noise, 0.0, 1.0);
    add_landing(w, noise, 0.14, 0.4);
    soft_clip(w, 1.5);
    fade_out_tail(w, 0.08);
    return to_sample(w, 0.85);
}
