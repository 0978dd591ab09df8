// SPDX-License-Identifier: GPL-3.0-or-later
// A cursor step: a small high tick over a low wooden tock, so the step has
// body without getting louder.
#include <cmath>

#include "synth.h"

sound_sample make_click_sound()
{
    wave w = make_wave(0.03);
    noise_source noise{4242};
    for (size_t i = 0; i < w.size(); i++) {
        double t = wave_time(int(i));
        double tick = (std::sin(2 * M_PI * 1900 * t) + 0.3 * next_noise(noise)) * attack_decay(t, 0.0008, 0.004);
        // The tock bends a little down as it sounds, like a knock on wood.
        double tock = std::sin(2 * M_PI * (230 * t - 900 * t * t)) * attack_decay(t, 0.001, 0.006);
        w[i] = 0.75 * tick + 0.9 * tock;
    }
    fade_out_tail(w, 0.005);
    return to_sample(w, 0.89);
}
