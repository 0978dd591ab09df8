// SPDX-License-Identifier: GPL-3.0-or-later
// A piece set down: a wooden knock. A few damped modes of a small hardwood
// block, the higher ones dying first as they do in wood, each bending a
// little down in pitch as the strike lets go; a dull contact tap on top.
// Nothing is left ringing after 80 ms.
#include <algorithm>
#include <cmath>

#include "synth.h"

sound_sample make_place_sound()
{
    wave w = make_wave(0.12);
    // Mode frequency, half-life in seconds and level: the block's body, its
    // main "tock", and two short upper modes.
    const struct {
        double hz, half_life, level;
    } modes[] = {{210, 0.012, 0.45}, {780, 0.010, 1.0}, {1930, 0.004, 0.35}, {3350, 0.002, 0.12}};
    for (const auto &m : modes) {
        double phase = 0;
        for (size_t i = 0; i < w.size(); i++) {
            double t = wave_time(int(i));
            phase += m.hz * (1 + 0.06 * std::exp(-t / 0.004)) / effect_rate;
            w[i] += m.level * std::sin(2 * M_PI * phase) * attack_decay(t, 0.0006, m.half_life);
        }
    }
    wave tap = make_wave(0.12);
    noise_source noise{777};
    for (size_t i = 0; i < tap.size(); i++) tap[i] = next_noise(noise) * attack_decay(wave_time(int(i)), 0.0003, 0.001);
    low_pass(tap, 2500);
    for (size_t i = 0; i < w.size(); i++) w[i] += 0.5 * tap[i];
    // Rounding the first peaks off gives the knock body at the same peak.
    double peak = 0;
    for (double x : w) peak = std::max(peak, std::fabs(x));
    for (double &x : w) x /= peak;
    soft_clip(w, 2.0);
    fade_out_tail(w, 0.03);
    return to_sample(w, 0.8);
}
