// SPDX-License-Identifier: GPL-3.0-or-later
// Measuring effects as the game plays them.
#include "loudness.h"

#include <algorithm>
#include <cmath>

wave played_wave(const sound_sample &sample, int volume, int pitch)
{
    // Turns a 16-bit value into -1..1 and multiplies in both volumes out of 255, so volume 80
    // plays at 80/255 × 220/255 ≈ 0.27 of full scale.
    double scale = volume / 255.0 * default_digi_volume / 255.0 / 32768.0;
    double step = pitch / 1000.0;
    wave out;
    // The read position moves pitch/1000 input samples per output sample, so pitch 1200 gives
    // about 1/1.2 as many samples; stopping one short of the end keeps i + 1 in range, and a
    // sample of fewer than two values plays as an empty wave.
    for (double at = 0; at + 1 < double(sample.data.size()); at += step) {
        size_t i = size_t(at);
        double f = at - double(i);
        out.push_back(scale * (sample.data[i] * (1 - f) + sample.data[i + 1] * f));
    }
    return out;
}

double rms_peak_db(const wave &w)
{
    size_t window = size_t(0.05 * effect_rate);
    double sum = 0, loudest = 0;
    for (size_t i = 0; i < w.size(); i++) {
        sum += w[i] * w[i];
        if (i >= window) sum -= w[i - window] * w[i - window];
        loudest = std::max(loudest, sum);
    }
    double rms = std::sqrt(std::max(loudest, 0.0) / double(window));
    return rms > 0 ? 20 * std::log10(rms) : -200.0;
}

loudness measure_loudness(const sound_sample &sample, int volume, int pitch)
{
    wave w = played_wave(sample, volume, pitch);
    loudness l;
    l.plain = rms_peak_db(w);
    wave weighted = w;
    high_pass_2(weighted, 60, 0.5);
    high_shelf(weighted, 1500, 4);
    l.weighted = rms_peak_db(weighted);
    wave small = w;
    high_pass_2(small, 300);
    high_pass_2(small, 300);
    l.small_speaker = rms_peak_db(small);
    return l;
}
