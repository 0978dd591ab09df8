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
    // The state wraps modulo 2^32 on every step, and a seeded source always repeats the same
    // sequence.
    source.state = source.state * 1664525u + 1013904223u;
    // The top 24 bits over 2^23 give 0..2, so the result runs from -1 up to just under 1.
    return double(source.state >> 8) / double(1u << 23) - 1.0;
}

double attack_decay(double t, double attack, double half_life)
{
    // At t equal to attack the envelope is exactly 1, and it halves every half_life after that;
    // with attack 0 the first branch is never taken.
    if (t < attack) return t / attack;
    return std::exp2(-(t - attack) / half_life);
}

void fade_out_tail(wave &w, double seconds)
{
    size_t n = std::min(w.size(), size_t(seconds * effect_rate));
    // For i = 0 the last sample is multiplied by 0, so the wave ends in silence; n is capped at
    // the wave's length.
    for (size_t i = 0; i < n; i++) w[w.size() - 1 - i] *= double(i) / double(n);
}

void low_pass(wave &w, double cutoff)
{
    // The smoothing factor rises with the cutoff: 3000 Hz at 22050 gives a ≈ 0.57, so each output
    // closes 57 % of its gap to the input.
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

namespace {

// A biquad in direct form I, coefficients already divided by a0.
struct biquad {
    double b0, b1, b2, a1, a2;
};

void run_biquad(wave &w, const biquad &f)
{
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (double &x : w) {
        // The history starts at zero, so each call filters the wave as if silence came before it.
        double y = f.b0 * x + f.b1 * x1 + f.b2 * x2 - f.a1 * y1 - f.a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        x = y;
    }
}

biquad normalised(double b0, double b1, double b2, double a0, double a1, double a2)
{
    return {b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0};
}

}  // namespace

void band_pass(wave &w, double centre, double q)
{
    double omega = 2 * M_PI * centre / effect_rate, alpha = std::sin(omega) / (2 * q);
    run_biquad(w, normalised(alpha, 0, -alpha, 1 + alpha, -2 * std::cos(omega), 1 - alpha));
}

void high_pass_2(wave &w, double cutoff, double q)
{
    double omega = 2 * M_PI * cutoff / effect_rate, alpha = std::sin(omega) / (2 * q), c = std::cos(omega);
    run_biquad(w, normalised((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha));
}

void all_pass(wave &w, double centre, double q)
{
    double omega = 2 * M_PI * centre / effect_rate, alpha = std::sin(omega) / (2 * q), c = std::cos(omega);
    run_biquad(w, normalised(1 - alpha, -2 * c, 1 + alpha, 1 + alpha, -2 * c, 1 - alpha));
}

void high_shelf(wave &w, double corner, double db)
{
    // Dividing by 40 rather than 20 puts half the decibels in a; the top band ends at a² =
    // 10^(db/20), so -4 dB gives a ≈ 0.89.
    double a = std::pow(10, db / 40), omega = 2 * M_PI * corner / effect_rate;
    double c = std::cos(omega), alpha = std::sin(omega) / 2 * std::sqrt(2.0), root = 2 * std::sqrt(a) * alpha;
    run_biquad(w, normalised(a * ((a + 1) + (a - 1) * c + root), -2 * a * ((a - 1) + (a + 1) * c),
                             a * ((a + 1) + (a - 1) * c - root), (a + 1) - (a - 1) * c + root,
                             2 * ((a - 1) - (a + 1) * c), (a + 1) - (a - 1) * c - root));
}

void soft_clip(wave &w, double drive)
{
    for (double &x : w) x = std::tanh(drive * x) / drive;
}

void limit(wave &w, double ceiling, double lookahead, double release)
{
    if (w.empty()) return;
    // At least one sample of look-ahead; 0.004 s gives 88 samples at 22050.
    size_t ahead = std::max<size_t>(1, size_t(lookahead * effect_rate));
    size_t n = w.size();
    // The gain each sample needs, then the least of it over the look-ahead.
    std::vector<double> need(n), target(n);
    for (size_t i = 0; i < n; ++i) need[i] = std::fabs(w[i]) > ceiling ? ceiling / std::fabs(w[i]) : 1.0;
    for (size_t i = 0; i < n; ++i) {
        double least = 1.0;
        // Each target is the least need over this sample and the next `ahead`, found by a plain
        // scan that costs n × ahead steps.
        for (size_t j = i; j < std::min(n, i + ahead + 1); ++j) least = std::min(least, need[j]);
        target[i] = least;
    }
    // Down at once, back up slowly; never above the target, so never
    // above the needed gain at a peak.
    double back = 1.0 - std::pow(0.5, 1.0 / (release * effect_rate));
    std::vector<double> envelope(n);
    double e = 1.0;
    for (size_t i = 0; i < n; ++i) {
        e = target[i] < e ? target[i] : e + (target[i] - e) * back;
        envelope[i] = e;
    }
    // A moving average over the look-ahead smooths the turn-down into a
    // ramp; every value it averages at a peak lies at or under the peak's
    // own need, so the peak still ends at the ceiling.
    double sum = 0;
    for (size_t i = 0; i < n; ++i) {
        sum += envelope[i];
        if (i >= ahead) sum -= envelope[i - ahead];
        // The first samples average only as many envelope values as they have, so the start is not
        // pulled toward zero.
        size_t count = std::min(i + 1, ahead);
        w[i] *= sum / double(count);
    }
}

sound_sample to_sample(const wave &w, double peak)
{
    double top = 0;
    for (double x : w) top = std::max(top, std::fabs(x));
    // A silent or empty wave gets scale 0 and comes out as zeros instead of dividing by zero.
    double scale = top > 0 ? peak * 32767.0 / top : 0;
    sound_sample s;
    s.bits = 16;
    s.frequency = effect_rate;
    s.data.reserve(w.size());
    // The clamp is symmetric at ±32767, so -32768 never appears.
    for (double x : w) s.data.push_back(int16_t(std::clamp(std::lround(x * scale), -32767L, 32767L)));
    return s;
}
