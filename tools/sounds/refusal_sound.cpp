// SPDX-License-Identifier: GPL-3.0-or-later
// A refused drop: a low, slightly rough two-step buzz that falls in pitch,
// "uh-uh". The buzz goes through two vowel formants, as a grunt does, so a
// small speaker that drops its low fundamental still plays it. A long buzz
// sounds louder than a knock of the same peak, so it is kept well below
// full scale: never louder than the place sound.
#include <cmath>

#include "synth.h"

sound_sample make_refusal_sound()
{
    wave buzz = make_wave(0.25);
    double phase = 0;
    for (size_t i = 0; i < buzz.size(); i++) {
        double t = wave_time(int(i));
        double pitch = t < 0.11 ? 150 : 112;
        phase += pitch / effect_rate;
        double saw = 2 * (phase - std::floor(phase)) - 1;
        double gap = (t > 0.10 && t < 0.125) ? 0.15 : 1.0;
        buzz[i] = saw * gap * attack_decay(t, 0.005, 0.35);
    }
    // The body: the buzz dulled by two gentle low-pass stages.
    wave w = buzz;
    low_pass(w, 1000);
    low_pass(w, 1000);
    // The vowel: formants near 650 Hz and 1100 Hz, an "uh".
    wave first = buzz, second = buzz;
    band_pass(first, 650, 3);
    band_pass(second, 1100, 4);
    for (size_t i = 0; i < w.size(); i++) w[i] += 3.0 * first[i] + 2.0 * second[i];
    fade_out_tail(w, 0.03);
    return to_sample(w, 0.68);
}
