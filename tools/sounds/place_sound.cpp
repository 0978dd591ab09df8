// SPDX-License-Identifier: GPL-3.0-or-later
// A piece set down: a short wooden knock with a glassy ring on top.
#include <cmath>

#include "synth.h"

sound_sample make_place_sound()
{
    wave w = make_wave(0.15);
    noise_source noise{777};
    for (size_t i = 0; i < w.size(); i++) {
        double t = wave_time(int(i));
        // The body: two inharmonic partials of a small wooden block.
        double body = std::sin(2 * M_PI * 520 * t) * attack_decay(t, 0.002, 0.018) +
                      0.6 * std::sin(2 * M_PI * 1380 * t) * attack_decay(t, 0.001, 0.010);
        // The glassy ring, quieter and a little longer.
        double ring = 0.25 * std::sin(2 * M_PI * 2630 * t) * attack_decay(t, 0.001, 0.030);
        // The contact click.
        double click = 0.5 * next_noise(noise) * attack_decay(t, 0.0005, 0.002);
        w[i] = body + ring + click;
    }
    fade_out_tail(w, 0.02);
    return to_sample(w);
}
