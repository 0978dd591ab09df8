// SPDX-License-Identifier: GPL-3.0-or-later
// The voice: pulses, breath, resonances, hiss.
#include "select/speech.h"

#include <algorithm>
#include <cmath>

namespace {

const double TWO_PI = 6.283185307179586;

tract_target blend(const tract_target &a, const tract_target &b, double k)
{
    // An eased glide: the resonances leave slowly and settle slowly.
    double e = 0.5 - 0.5 * std::cos(M_PI * std::clamp(k, 0.0, 1.0));
    tract_target t = a;
    for (int i = 0; i < 5; ++i) {
        t.formant[i] = a.formant[i] + (b.formant[i] - a.formant[i]) * e;
        t.bandwidth[i] = a.bandwidth[i] + (b.bandwidth[i] - a.bandwidth[i]) * e;
    }
    t.voicing = a.voicing + (b.voicing - a.voicing) * e;
    t.aspiration = a.aspiration + (b.aspiration - a.aspiration) * e;
    t.frication = a.frication + (b.frication - a.frication) * e;
    t.hiss_hz = a.hiss_hz + (b.hiss_hz - a.hiss_hz) * e;
    return t;
}

// The target at every sample: each sound glides in from where the last one
// stood, then holds.
std::vector<tract_target> target_track(const std::vector<speech_sound> &sounds)
{
    std::vector<tract_target> track;
    tract_target from = sounds.empty() ? sound::silence : sounds.front().target;
    for (const speech_sound &s : sounds) {
        size_t n = size_t(std::lround(s.seconds * effect_rate));
        size_t glide = std::min(n, size_t(std::lround(s.glide * effect_rate)));
        for (size_t i = 0; i < n; ++i)
            track.push_back(i < glide ? blend(from, s.target, double(i) / double(glide)) : s.target);
        if (n > 0) from = track.back();
    }
    return track;
}

// The pitch at a moment, glided in log frequency between the points.
double pitch_at(const std::vector<pitch_point> &pitch, double t)
{
    if (pitch.empty()) return 120;
    if (t <= pitch.front().at) return pitch.front().hz;
    for (size_t i = 1; i < pitch.size(); ++i)
        if (t <= pitch[i].at) {
            double k = (t - pitch[i - 1].at) / (pitch[i].at - pitch[i - 1].at);
            return std::exp(std::log(pitch[i - 1].hz) + k * (std::log(pitch[i].hz) - std::log(pitch[i - 1].hz)));
        }
    return pitch.back().hz;
}

// A two-pole resonance with a gain of one at 0 Hz, its frequency and width
// free to change at every sample.
struct resonator {
    double y1 = 0, y2 = 0;
    double run(double x, double hz, double width)
    {
        hz = std::min(hz, 0.45 * effect_rate);
        double r = std::exp(-M_PI * width / effect_rate);
        double b = 2 * r * std::cos(TWO_PI * hz / effect_rate), c = -r * r;
        double y = (1 - b - c) * x + b * y1 + c * y2;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// A band of noise around a centre that may move: a band-pass biquad whose
// coefficients follow it.
struct hiss_band {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double run(double x, double centre)
    {
        double omega = TWO_PI * std::min(centre, 0.45 * effect_rate) / effect_rate;
        double alpha = std::sin(omega) / (2 * 1.4);
        double a0 = 1 + alpha;
        double y = (alpha * x - alpha * x2 + 2 * std::cos(omega) * y1 - (1 - alpha) * y2) / a0;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

}  // namespace

wave speak_sounds(const std::vector<speech_sound> &sounds, const std::vector<pitch_point> &pitch,
                  const voice_quality &q)
{
    std::vector<tract_target> track = target_track(sounds);
    wave out(track.size(), 0.0), air(track.size(), 0.0);
    noise_source noise{q.seed};
    resonator tract[5];
    hiss_band hiss;
    // The source's tilt: a one-pole low-pass.
    double tilt = 1.0 - std::exp(-TWO_PI * q.brightness_hz / effect_rate), tilted = 0;
    double phase = 0, period_factor = 1, pulse_strength = 1;
    int period = 0;
    for (size_t i = 0; i < track.size(); ++i) {
        const tract_target &t = track[i];
        double f0 = pitch_at(pitch, wave_time(int(i))) * period_factor;
        phase += f0 / effect_rate;
        if (phase >= 1) {
            // A new period: its length and strength wander a little, and
            // with roughness every other pulse comes late and weak.
            phase -= 1;
            ++period;
            double alternate = (period & 1) ? 1.0 : -1.0;
            period_factor = 1 + q.jitter * next_noise(noise) + 0.07 * q.roughness * alternate;
            pulse_strength = (1 + q.shimmer * next_noise(noise)) *
                             (1 - 0.55 * q.roughness * (alternate > 0 ? 1 : 0) * (0.6 + 0.4 * std::fabs(next_noise(noise))));
        }
        // The glottal flow's slope: rises while the glottis opens, then
        // snaps shut, which is what rings the resonances.
        double x = phase / q.open_quotient;
        bool open = x < 1;
        double pulse = open ? (2 * x - 3 * x * x) * pulse_strength : 0.0;
        tilted += tilt * (pulse - tilted);
        double n = next_noise(noise);
        double voiced = t.voicing * tilted * 3.0;
        double breath = q.breath * t.voicing * 0.3 * n * (open ? 1.0 : 0.2);
        double source = voiced + t.aspiration * 0.35 * n + breath;
        air[i] = voiced + 0.5 * breath;
        double y = source;
        for (int k = 0; k < 5; ++k)
            y = tract[k].run(y, t.formant[k] * (k < 4 ? q.formant_scale : 1.0), t.bandwidth[k]);
        double f = hiss.run(next_noise(noise), t.hiss_hz * std::sqrt(q.formant_scale));
        out[i] = y + t.frication * 0.9 * f;
    }
    // The resonances in a row leave little above the third formant; a real
    // voice keeps the upper harmonics and the breath there, which is much
    // of what makes it sound alive. The source above 2 kHz adds them.
    high_pass_2(air, 2000);
    high_pass_2(air, 2000);
    for (size_t i = 0; i < out.size(); ++i) out[i] += 0.5 * air[i];
    high_shelf(out, 1500, q.presence_db);
    return out;
}

namespace sound {

tract_target vowel(double f1, double f2, double f3, double voicing)
{
    return {{f1, f2, f3, 3500, 4500}, {60, 80, 120, 180, 250}, voicing, 0, 0, 3000};
}

// Shouted vowels: the jaw drops, so the first formant sits higher than in
// speech.
const tract_target ee = vowel(330, 2250, 3000);
const tract_target ih = vowel(450, 1950, 2600);
const tract_target eh = vowel(600, 1800, 2550);
const tract_target ae = vowel(820, 1700, 2500);
const tract_target ah = vowel(820, 1250, 2550);
const tract_target aw = vowel(700, 1050, 2550);
const tract_target uh = vowel(680, 1300, 2500);
const tract_target er = {{480, 1300, 1650, 3300, 4500}, {80, 100, 120, 220, 300}, 0.9, 0, 0, 3000};
const tract_target silence = {{500, 1500, 2500, 3500, 4500}, {90, 110, 160, 220, 300}, 0, 0, 0, 3000};
const tract_target l = {{360, 1050, 2700, 3500, 4500}, {90, 160, 200, 250, 300}, 0.55, 0, 0, 3000};
const tract_target ng = {{280, 2000, 2700, 3500, 4500}, {140, 260, 300, 300, 300}, 0.4, 0, 0, 3000};
const tract_target m = {{270, 1000, 2300, 3500, 4500}, {140, 260, 300, 300, 300}, 0.4, 0, 0, 3000};
const tract_target z = {{320, 1600, 2600, 3500, 4500}, {100, 150, 200, 250, 300}, 0.35, 0, 0.35, 5200};

tract_target burst(const tract_target &next_vowel, double hiss_hz, double strength)
{
    tract_target t = next_vowel;
    t.voicing = 0;
    t.aspiration = 0.5 * strength;
    t.frication = strength;
    t.hiss_hz = hiss_hz;
    return t;
}

tract_target breath_into(const tract_target &next_vowel, double strength)
{
    tract_target t = next_vowel;
    t.voicing = 0;
    t.aspiration = strength;
    t.frication = 0;
    return t;
}

tract_target softer(const tract_target &t, double factor)
{
    tract_target s = t;
    s.voicing *= factor;
    s.aspiration *= factor;
    s.frication *= factor;
    return s;
}

}  // namespace sound
