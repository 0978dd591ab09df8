// SPDX-License-Identifier: GPL-3.0-or-later
// A cell bursting: a round thump with a short puff of filtered noise,
// soft-edged because a chain plays it many times in a row.
#include <cmath>

#include "synth.h"

sound_sample make_explosion_sound()
{
    wave w = make_wave(0.4);
    wave puff = make_wave(0.4);
    noise_source noise{2024};
    for (size_t i = 0; i < puff.size(); i++) puff[i] = next_noise(noise);
    low_pass(puff, 1800);
    low_pass(puff, 1800);
    double phase = 0;
    for (size_t i = 0; i < w.size(); i++) {
        double t = wave_time(int(i));
        // The thump sweeps down from 180 Hz to 50 Hz.
        double pitch = 50 + 130 * std::exp(-t / 0.04);
        phase += pitch / effect_rate;
        double thump = std::sin(2 * M_PI * phase) * attack_decay(t, 0.002, 0.07);
        w[i] = thump + 1.6 * puff[i] * attack_decay(t, 0.003, 0.05);
    }
    fade_out_tail(w, 0.08);
    return to_sample(w);
}
