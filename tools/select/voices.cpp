// SPDX-License-Identifier: GPL-3.0-or-later
// Character select: each character shouts its name when chosen. The calls
// are voiced by our own small synthesiser (speech.h): shaped vowels gliding
// into one another, a pitch that scoops up onto the stressed word and falls
// away, breath on every opening of the glottis, and each character's own
// tract, pitch and grit. The call is then dressed like a game's announcer:
// doubled by a slightly detuned copy a few milliseconds late, given a short
// room echo and a gentle tilt down above 2.5 kHz, pressed by a look-ahead
// limiter (never clipped, so nothing is added above the voice), and finally
// set to one loudness shared by all four, so no character shouts over
// another.
#include <algorithm>
#include <cmath>
#include <vector>

#include "voices.h"
#include "select/speech.h"

#include "assets.h"
#include "sounds/loudness.h"

namespace {

using namespace sound;

const double PEAK = 0.97;
// How hard the pressing may push a call into the limiter at most.
const double MOST_PUSH = 6.0;

// A trilled r: the tongue taps the roof of the mouth `taps` times, each tap
// a short dip of the voice.
void add_trill(std::vector<speech_sound> &s, const tract_target &r, int taps, double tap_seconds)
{
    for (int i = 0; i < taps; ++i) {
        s.push_back({softer(r, 0.3), tap_seconds * 0.4, 0.006});
        s.push_back({r, tap_seconds * 0.6, 0.006});
    }
}

// A k before a vowel: the tongue closes (silence), the burst, the breath.
void add_k(std::vector<speech_sound> &s, const tract_target &vowel, double closure, double hiss_hz)
{
    s.push_back({silence, closure, 0.012});
    s.push_back({burst(vowel, hiss_hz, 1.0), 0.012, 0.0});
    s.push_back({breath_into(vowel, 0.75), 0.045, 0.006});
}

struct call {
    std::vector<speech_sound> sounds;
    std::vector<pitch_point> pitch;
    voice_quality quality;
};

// Kirr Li: quick and bright, a woman's voice; "Kirr" clipped short with a
// flick of the tongue, then "Lee!" leaping up and falling away.
call kirr_li_call()
{
    call c;
    auto &s = c.sounds;
    s.push_back({silence, 0.01, 0});
    add_k(s, ih, 0.03, 3400);
    s.push_back({softer(ih, 0.75), 0.07, 0.02});
    add_trill(s, softer(er, 0.75), 2, 0.035);
    s.push_back({l, 0.06, 0.03});
    s.push_back({ee, 0.30, 0.05});
    s.push_back({softer(ee, 0.35), 0.10, 0.10});
    s.push_back({breath_into(ee, 0.25), 0.06, 0.04});
    c.pitch = {{0.08, 290}, {0.16, 345}, {0.24, 300}, {0.33, 440}, {0.42, 475}, {0.55, 430}, {0.75, 330}};
    c.quality = {1.18, 0.45, 6000, 0.012, 0.08, 0.12, 0.55, 12, 101};
    return c;
}

// Rkirr: a rolled growl that rises into the name, "Rrrr-KEER!".
call rkirr_call()
{
    call c;
    auto &s = c.sounds;
    s.push_back({silence, 0.01, 0});
    s.push_back({softer(uh, 0.7), 0.05, 0.02});
    s.push_back({softer(er, 0.7), 0.05, 0.04});
    add_trill(s, softer(er, 0.7), 6, 0.04);
    add_k(s, ee, 0.07, 3000);
    s.push_back({ee, 0.12, 0.02});
    s.push_back({er, 0.12, 0.07});
    add_trill(s, er, 2, 0.04);
    s.push_back({softer(er, 0.3), 0.08, 0.08});
    s.push_back({breath_into(er, 0.25), 0.05, 0.03});
    c.pitch = {{0.0, 92}, {0.30, 112}, {0.42, 205}, {0.52, 232}, {0.70, 205}, {0.90, 165}};
    c.quality = {1.0, 0.40, 6000, 0.02, 0.12, 0.55, 0.45, 14, 202};
    return c;
}

// Zang'kirr: a long tract and a slow, roaring voice; "Zang" hammered out,
// then "KEER!" climbing.
call zang_kirr_call()
{
    call c;
    auto &s = c.sounds;
    s.push_back({silence, 0.01, 0});
    s.push_back({softer(z, 0.6), 0.08, 0.01});
    s.push_back({softer(ae, 0.85), 0.22, 0.04});
    s.push_back({softer(ng, 0.85), 0.12, 0.05});
    add_k(s, ih, 0.07, 2500);
    s.push_back({ih, 0.12, 0.02});
    s.push_back({er, 0.25, 0.08});
    s.push_back({softer(er, 0.3), 0.10, 0.10});
    s.push_back({breath_into(er, 0.3), 0.06, 0.04});
    c.pitch = {{0.05, 84}, {0.18, 104}, {0.40, 92}, {0.62, 150}, {0.75, 162}, {0.95, 128}, {1.15, 112}};
    c.quality = {0.87, 0.45, 6000, 0.02, 0.10, 0.80, 0.40, 16, 303};
    return c;
}

// Bob: cheerful, "Here comes BOB!", his name on top.
call bob_call()
{
    const tract_target b_closure = vowel(200, 900, 2200, 0.12);
    call c;
    auto &s = c.sounds;
    s.push_back({breath_into(ih, 0.6), 0.06, 0.0});
    s.push_back({softer(ih, 0.7), 0.08, 0.02});
    s.push_back({softer(er, 0.7), 0.07, 0.04});
    add_k(s, uh, 0.04, 1800);
    s.push_back({softer(uh, 0.7), 0.07, 0.02});
    s.push_back({softer(m, 0.7), 0.06, 0.02});
    s.push_back({z, 0.06, 0.02});
    s.push_back({b_closure, 0.05, 0.01});
    s.push_back({burst(aw, 1200, 0.35), 0.008, 0.0});
    s.push_back({aw, 0.26, 0.03});
    s.push_back({b_closure, 0.05, 0.02});
    s.push_back({burst(aw, 1200, 0.25), 0.008, 0.0});
    s.push_back({breath_into(uh, 0.2), 0.05, 0.01});
    c.pitch = {{0.05, 150}, {0.16, 172}, {0.30, 158}, {0.42, 148}, {0.58, 262}, {0.68, 284}, {0.86, 205}};
    c.quality = {1.03, 0.50, 6000, 0.01, 0.06, 0.15, 0.35, 12, 404};
    return c;
}

call call_of(int character)
{
    switch (character & 3) {
    case 0: return kirr_li_call();
    case 1: return rkirr_call();
    case 2: return zang_kirr_call();
    default: return bob_call();
    }
}

// Doubling: the call mixed with a copy 1.5 % higher and 17 ms late, as if
// shouted twice at once; thicker and wider than a single take.
wave doubled(const wave &in)
{
    const double step = 1.015;
    const size_t late = effect_rate * 17 / 1000;
    wave out = in;
    for (size_t i = late; i < out.size(); ++i) {
        double at = double(i - late) * step;
        size_t k = size_t(at);
        if (k + 1 >= in.size()) break;
        double f = at - double(k);
        out[i] += 0.6 * (in[k] * (1 - f) + in[k + 1] * f);
    }
    return out;
}

// A small hall: a handful of early reflections, duller than the voice
// itself, fading within a tenth of a second. Lengthens the wave by its tail.
wave with_room_echo(const wave &in)
{
    const struct {
        int ms;
        double gain;
    } taps[] = {{23, 0.32}, {37, 0.25}, {53, 0.19}, {71, 0.14}, {89, 0.09}};
    wave wet(in.size() + room_echo_tail, 0.0);
    for (const auto &tap : taps) {
        size_t late = size_t(effect_rate * tap.ms / 1000);
        for (size_t i = 0; i < in.size(); ++i) wet[i + late] += tap.gain * in[i];
    }
    low_pass(wet, 3000);
    for (size_t i = 0; i < in.size(); ++i) wet[i] += in[i];
    return wet;
}

// Short fades at both ends, the loudest sample at `peak` of full scale.
sound_sample finished(const wave &in, double peak_level)
{
    wave w = in;
    const size_t fade = effect_rate / 100;
    for (size_t i = 0; i < w.size(); ++i)
        w[i] *= std::min({1.0, double(i) / fade, double(w.size() - 1 - i) / fade});
    return to_sample(w, peak_level);
}

// How loud the voice is as the game plays it: the mean of the plain and
// the loudness-weighted level.
double game_loudness(const sound_sample &s)
{
    loudness l = measure_loudness(s, voice_volume, 1000);
    return (l.plain + l.weighted) / 2;
}

}  // namespace

wave shouted(const wave &speech)
{
    wave shout = with_room_echo(doubled(speech));
    // The synthesiser's presence lift rings hard on a small speaker: take a
    // little of the top back.
    high_shelf(shout, 2500, -4.0);
    return shout;
}

wave pressed(const wave &shout, double push)
{
    wave w = shout;
    // The glottal pulses are sharp spikes, each period's energy in one
    // instant. Four all-pass sections over the voice's range spread every
    // pulse over its period: the spectrum stays as it is, the peaks come
    // down by a few decibels and the limiter has less to do.
    for (double centre : {180.0, 320.0, 550.0, 900.0}) all_pass(w, centre, 0.6);
    double peak = 0;
    for (double x : w) peak = std::max(peak, std::fabs(x));
    if (peak == 0) return w;
    for (double &x : w) x *= push / peak;
    // A slow-release limiter turns the gain down smoothly round the peaks;
    // it never bends the wave within a period, as a clipper does.
    limit(w, 1.0, 0.004, 0.05);
    return w;
}

wave spoken_call(int character)
{
    call c = call_of(character);
    return speak_sounds(c.sounds, c.pitch, c.quality);
}

sound_sample make_voice(int character)
{
    wave shout = shouted(spoken_call(character));
    // Pushed harder into the limiter until the shout reaches the shared
    // loudness at a safe peak, then scaled onto that loudness exactly.
    sound_sample s = finished(pressed(shout, 1.0), PEAK);
    for (double push = 1.25; game_loudness(s) < voice_loudness && push <= MOST_PUSH; push *= 1.12)
        s = finished(pressed(shout, push), PEAK);
    double gain = std::pow(10.0, (voice_loudness - game_loudness(s)) / 20.0);
    if (gain < 1)
        for (int16_t &v : s.data) v = int16_t(std::lround(v * gain));
    return s;
}
