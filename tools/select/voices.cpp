// SPDX-License-Identifier: GPL-3.0-or-later
// Character select: each character shouts its name when chosen. The calls
// are spoken by espeak-ng while the data is built, each character in its
// own voice and pitch, marked up (SSML) so that the name is stressed and its
// pitch leaps up on the stressed word, the way a name is shouted. The speech
// is then trimmed and dressed like a game's announcer: doubled by a slightly
// detuned copy a few milliseconds late, given a short room echo, and driven
// into a soft clipper so it stays dense and loud at the game's modest voice
// volume. espeak-ng gives the same samples on every run, so the data stays
// the same. Should espeak-ng be missing, a short synthesised shout takes its
// place.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "voices.h"

#include "assets.h"

namespace {

struct voice_setting {
    const char *voice;  // espeak-ng voice and variant
    int pitch;          // 0..99
    int speed;          // words per minute
    // SSML, the name spelled the way espeak-ng says it best; no single quotes.
    const char *words;
};

const voice_setting VOICES[4] = {
    // Kirr Li: quick and high, the second word leaping up.
    {"en+f2", 70, 170,
     "<speak><emphasis level=\"strong\">Keer</emphasis> "
     "<prosody pitch=\"+80%\" volume=\"x-loud\">Lee!</prosody></speak>"},
    // Rkirr: a growl that rises into the name.
    {"en+m3", 30, 150,
     "<speak><prosody pitch=\"-30%\">Urr</prosody><prosody pitch=\"+80%\" volume=\"x-loud\">"
     "<emphasis level=\"strong\">keer!</emphasis></prosody></speak>"},
    // Zang'kirr: deep and slow, the name hammered out and climbing.
    {"en+m1", 8, 125,
     "<speak><emphasis level=\"strong\">Zang</emphasis> "
     "<prosody pitch=\"+60%\" volume=\"x-loud\"><emphasis level=\"strong\">keer!</emphasis></prosody></speak>"},
    // Bob: cheerful, his name on top.
    {"en+m7", 52, 170,
     "<speak><prosody pitch=\"-10%\">Here comes</prosody> "
     "<prosody pitch=\"+100%\" volume=\"x-loud\"><emphasis level=\"strong\">Bob!</emphasis></prosody></speak>"},
};

const int RATE = 22050;
static_assert(RATE == effect_rate, "the filters of synth.h work at the voices' rate");
const size_t LONGEST = RATE * 14 / 10;  // 1.4 s
const size_t ROOM_TAIL = room_echo_tail;
const double PEAK = 0.9 * 32767;
const double TWO_PI = 6.283185307179586;

uint32_t le32(const std::vector<uint8_t> &b, size_t at)
{
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 |
           uint32_t(b[at + 3]) << 24;
}
uint16_t le16(const std::vector<uint8_t> &b, size_t at) { return uint16_t(b[at] | b[at + 1] << 8); }

// The samples of a 16-bit mono PCM WAV file at 22050 Hz; empty when the
// file is anything else.
std::vector<int16_t> read_wav(const std::string &path)
{
    std::vector<uint8_t> bytes;
    if (FILE *f = std::fopen(path.c_str(), "rb")) {
        uint8_t buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.insert(bytes.end(), buf, buf + n);
        std::fclose(f);
    }
    std::vector<int16_t> samples;
    if (bytes.size() < 12 || std::string(bytes.begin(), bytes.begin() + 4) != "RIFF" ||
        std::string(bytes.begin() + 8, bytes.begin() + 12) != "WAVE")
        return samples;
    bool format_ok = false;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        std::string id(bytes.begin() + long(at), bytes.begin() + long(at) + 4);
        size_t size = std::min<size_t>(le32(bytes, at + 4), bytes.size() - at - 8);
        size_t body = at + 8;
        if (id == "fmt " && size >= 16)
            format_ok = le16(bytes, body) == 1 && le16(bytes, body + 2) == 1 &&
                        le32(bytes, body + 4) == RATE && le16(bytes, body + 14) == 16;
        if (id == "data" && format_ok) {
            for (size_t i = 0; i + 1 < size; i += 2) samples.push_back(int16_t(le16(bytes, body + i)));
            return samples;
        }
        at = body + size + (size & 1);
    }
    return samples;
}

std::vector<int16_t> speak(const voice_setting &v)
{
    char path[] = "/tmp/kirr_voice_XXXXXX";
    int fd = mkstemp(path);
    if (fd < 0) return {};
    close(fd);
    char command[1024];
    std::snprintf(command, sizeof command, "espeak-ng -m -w '%s' -v %s -p %d -s %d '%s' 2>/dev/null",
                  path, v.voice, v.pitch, v.speed, v.words);
    std::vector<int16_t> samples;
    if (std::system(command) == 0) samples = read_wav(path);
    std::remove(path);
    return samples;
}

// A shout without espeak-ng: a buzzing vowel sliding down in pitch.
std::vector<int16_t> synthesised_shout(const voice_setting &v)
{
    std::vector<int16_t> out(RATE * 6 / 10);
    double phase = 0;
    double base = 90.0 + v.pitch * 2.2;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = double(i) / RATE;
        double f = base * (1.25 - 0.4 * t / 0.6);
        phase += f / RATE;
        double saw = 2.0 * (phase - std::floor(phase)) - 1.0;
        double vowel = saw * (0.6 + 0.4 * std::sin(TWO_PI * 700 * t));
        double envelope = std::min(1.0, t / 0.02) * std::min(1.0, (0.6 - t) / 0.15);
        out[i] = int16_t(vowel * envelope * 20000);
    }
    return out;
}

// The call without the silence before and after it, as a wave in -1..1,
// short enough that its echo still fits under 1.4 s.
wave trimmed(const std::vector<int16_t> &in)
{
    int peak = 0;
    for (int16_t s : in) peak = std::max(peak, std::abs(int(s)));
    if (peak == 0) return wave(in.size(), 0.0);
    int quiet = peak / 50;
    size_t first = 0, last = in.size();
    while (first < last && std::abs(int(in[first])) <= quiet) ++first;
    while (last > first && std::abs(int(in[last - 1])) <= quiet) --last;
    last = std::min(last, first + LONGEST - ROOM_TAIL);
    wave out;
    for (size_t i = first; i < last; ++i) out.push_back(in[i] / double(peak));
    return out;
}

// Doubling: the call mixed with a copy 1.5 % higher and 17 ms late, as if
// shouted twice at once; thicker and wider than a single take.
wave doubled(const wave &in)
{
    const double step = 1.015;
    const size_t late = RATE * 17 / 1000;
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
    wave wet(in.size() + ROOM_TAIL, 0.0);
    for (const auto &tap : taps) {
        size_t late = size_t(RATE * tap.ms / 1000);
        for (size_t i = 0; i < in.size(); ++i) wet[i + late] += tap.gain * in[i];
    }
    low_pass(wet, 3000);
    for (size_t i = 0; i < in.size(); ++i) wet[i] += in[i];
    return wet;
}

// Short fades at both ends and the loudest sample at 90 % of full scale.
std::vector<int16_t> finished(const wave &in)
{
    double peak = 0;
    for (double x : in) peak = std::max(peak, std::fabs(x));
    std::vector<int16_t> out(in.size());
    if (peak == 0) return out;
    const size_t fade = RATE / 100;
    for (size_t i = 0; i < out.size(); ++i) {
        double edge = std::min({1.0, double(i) / fade, double(out.size() - 1 - i) / fade});
        out[i] = int16_t(std::lround(in[i] / peak * PEAK * edge));
    }
    return out;
}

}  // namespace

wave shouted(const wave &speech)
{
    wave shout = with_room_echo(doubled(speech));
    // Soft clipping squeezes the peaks a few decibels down into the body
    // of the shout, so it is louder at the same peak.
    double peak = 0;
    for (double x : shout) peak = std::max(peak, std::fabs(x));
    if (peak == 0) return shout;
    for (double &x : shout) x /= peak;
    soft_clip(shout, 2.0);
    return shout;
}

sound_sample make_voice(int character)
{
    const voice_setting &v = VOICES[character & 3];
    std::vector<int16_t> spoken = speak(v);
    if (spoken.empty()) {
        std::fprintf(stderr, "kirr_data: espeak-ng gave no voice for \"%s\"; using a synthesised shout\n",
                     v.words);
        spoken = synthesised_shout(v);
    }
    sound_sample s;
    s.bits = 16;
    s.frequency = RATE;
    s.data = finished(shouted(trimmed(spoken)));
    return s;
}
