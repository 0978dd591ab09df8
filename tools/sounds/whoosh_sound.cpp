// SPDX-License-Identifier: GPL-3.0-or-later
// An attack swinging through the air: a breath of noise through a narrow
// band that sweeps up as the limb speeds up and falls away as it passes,
// swelling and fading with it. Under a quarter of a second, so it leads
// into the blow that follows a tenth of a second later.
#include <algorithm>
#include <cmath>

#include "synth.h"

sound_sample make_whoosh_sound()
{
    const double seconds = 0.2;
    wave w = make_wave(seconds);
    noise_source noise{5150};
    // A state-variable band-pass whose centre follows the swing.
    double low = 0, band = 0;
    for (size_t i = 0; i < w.size(); i++) {
        double t = wave_time(int(i));
        double swing = std::sin(M_PI * std::min(1.0, t / 0.17));
        double centre = 450 + 1500 * swing * swing;
        double f = 2 * std::sin(M_PI * centre / effect_rate), damping = 0.9;
        double x = next_noise(noise);
        double high = x - low - damping * band;
        band += f * high;
        low += f * band;
        // The swell peaks a little after the middle, as the limb passes.
        double swell = std::pow(std::sin(M_PI * std::min(1.0, t / seconds)), 1.6);
        w[i] = (band + 0.3 * high * std::pow(swing, 4)) * swell;
    }
    fade_out_tail(w, 0.02);
    return to_sample(w, 0.7);
}
