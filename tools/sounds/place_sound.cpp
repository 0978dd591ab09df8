// SPDX-License-Identifier: GPL-3.0-or-later
// A piece set down: a glass gem meeting stone. A few bright, inharmonic
// partials of a small glass body ring briefly over a short, dull contact
// click; the upper partials die first, and nothing is left ringing after
// 90 ms.
#include <algorithm>
#include <cmath>

#include "synth.h"

sound_sample make_place_sound()
{
    wave w = make_wave(0.12);
    // Partial frequency, half-life in seconds and level: the ratios of a
    // small glass bead (about 1 : 2.32 : 4.25 : 6.63), each a little
    // detuned pair so it shimmers instead of beeping.
    const struct {
        double hz, half_life, level;
    } partials[] = {{1320, 0.02, 1.0}, {3060, 0.013, 0.8}, {5610, 0.007, 0.4}, {8750, 0.004, 0.2}};
    for (const auto &p : partials) {
        for (double detune : {1.0, 1.0045}) {
            double phase = 0;
            for (size_t i = 0; i < w.size(); i++) {
                double t = wave_time(int(i));
                phase += p.hz * detune / effect_rate;
                w[i] += 0.5 * p.level * std::sin(2 * M_PI * phase) * attack_decay(t, 0.0004, p.half_life);
            }
        }
    }
    // The contact: a short low knock of the stone under the gem.
    noise_source noise{777};
    wave knock = make_wave(0.12);
    for (size_t i = 0; i < knock.size(); i++) {
        double t = wave_time(int(i));
        knock[i] = (0.6 * std::sin(2 * M_PI * 240 * t) + 0.4 * next_noise(noise)) * attack_decay(t, 0.0003, 0.004);
    }
    low_pass(knock, 1800);
    for (size_t i = 0; i < w.size(); i++) w[i] += 0.7 * knock[i];
    // The first few peaks of the glass stand far above the rest; a limiter
    // takes them down so the set-down is as loud as before at the same peak.
    double peak = 0;
    for (double x : w) peak = std::max(peak, std::fabs(x));
    for (double &x : w) x /= peak;
    limit(w, 0.5, 0.001, 0.02);
    fade_out_tail(w, 0.03);
    return to_sample(w, 0.8);
}
