// SPDX-License-Identifier: GPL-3.0-or-later
// A refused drop: a low, slightly rough two-step buzz that falls in pitch.
#include <cmath>

#include "synth.h"

sound_sample make_refusal_sound()
{
    wave w = make_wave(0.25);
    double phase = 0;
    for (size_t i = 0; i < w.size(); i++) {
        double t = wave_time(int(i));
        double pitch = t < 0.11 ? 150 : 112;  // "uh-uh"
        phase += pitch / effect_rate;
        double saw = 2 * (phase - std::floor(phase)) - 1;
        double gap = (t > 0.10 && t < 0.125) ? 0.15 : 1.0;
        w[i] = saw * gap * attack_decay(t, 0.005, 0.35);
    }
    // Two gentle low-pass stages keep the buzz dull rather than rasping.
    low_pass(w, 1000);
    low_pass(w, 1000);
    fade_out_tail(w, 0.03);
    return to_sample(w);
}
