// SPDX-License-Identifier: GPL-3.0-or-later
// Sound effect building blocks.
#include "synth.h"

#include <algorithm>
#include <cmath>

wave make_wave(double seconds)
{
    return wave(size_t(std::lround(seconds * effect_rate)), 0.0);
}

double wave_time(int index)
{
    return double(index) / effect_rate;
}

double next_noise(noise_source &source)
{
    source.state = source.state * 1664525u + 1013904223u;
    return double(source.state >> 8) / double(1u << 23) - 1.0;
}

double attack_decay(double t, double attack, double half_life)
{
    if (t < attack) return t / attack;
    return std::exp2(-(t - attack) / half_life);
}

void fade_out_tail(wave &w, double seconds)
{
    size_t n = std::min(w.size(), size_t(seconds * effect_rate));
    for (size_t i = 0; i < n; i++) w[w.size() - 1 - i] *= double(i) / double(n);
}

void low_pass(wave &w, double cutoff)
{
    double a = 1.0 - std::exp(-2.0 * M_PI * cutoff / effect_rate);
    double y = 0;
    for (double &x : w) {
        y += a * (x - y);
        x = y;
    }
}

void high_pass(wave &w, double cutoff)
{
    double a = std::exp(-2.0 * M_PI * cutoff / effect_rate);
    double prev_x = 0, y = 0;
    for (double &x : w) {
        y = a * (y + x - prev_x);
        prev_x = x;
        x = y;
    }
}

sound_sample to_sample(const wave &w, double peak)
{
    double top = 0;
    for (double x : w) top = std::max(top, std::fabs(x));
    double scale = top > 0 ? peak * 32767.0 / top : 0;
    sound_sample s;
    s.bits = 16;
    s.frequency = effect_rate;
    s.data.reserve(w.size());
    for (double x : w) s.data.push_back(int16_t(std::clamp(std::lround(x * scale), -32767L, 32767L)));
    return s;
}
