// SPDX-License-Identifier: GPL-3.0-or-later
// A blow landing on a body: a slap of skin (a short crack of bright noise),
// a smack in the middle of the range (what a small speaker plays), and a
// dull low thud under it that dies within a tenth of a second.
#include <cmath>

#include "synth.h"

sound_sample make_impact_sound()
{
    const double seconds = 0.16;
    wave slap = make_wave(seconds), smack = make_wave(seconds), w = make_wave(seconds);
    noise_source noise{8086};
    for (double &x : slap) x = next_noise(noise);
    for (double &x : smack) x = next_noise(noise);
    high_pass_2(slap, 1800);
    band_pass(smack, 700, 1.0);
    double phase = 0;
    for (size_t i = 0; i < w.size(); i++) {
        double t = wave_time(int(i));
        // The thud drops from 130 Hz to 70 Hz as the blow sinks in.
        phase += (70 + 60 * std::exp(-t / 0.02)) / effect_rate;
        double thud = std::sin(2 * M_PI * phase) * attack_decay(t, 0.002, 0.025);
        w[i] = 0.6 * thud + 4.5 * smack[i] * attack_decay(t, 0.001, 0.022) +
               0.5 * slap[i] * attack_decay(t, 0.0003, 0.005);
    }
    soft_clip(w, 1.8);
    fade_out_tail(w, 0.03);
    return to_sample(w, 0.8);
}
