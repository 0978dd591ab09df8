// SPDX-License-Identifier: GPL-3.0-or-later
// A cursor step: a tiny high tick.
#include <cmath>

#include "synth.h"

sound_sample make_click_sound()
{
    wave w = make_wave(0.03);
    noise_source noise{4242};
    for (size_t i = 0; i < w.size(); i++) {
        double t = wave_time(int(i));
        w[i] = (std::sin(2 * M_PI * 1900 * t) + 0.3 * next_noise(noise)) * attack_decay(t, 0.0008, 0.004);
    }
    fade_out_tail(w, 0.005);
    return to_sample(w, 0.89);
}
