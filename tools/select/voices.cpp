// SPDX-License-Identifier: GPL-3.0-or-later
// Character select: each character calls out its name when chosen. The
// calls are spoken by espeak-ng while the data is built, each character in
// its own voice and pitch, then trimmed of silence and peak-normalised.
// espeak-ng gives the same samples on every run, so the data stays the same.
// Should espeak-ng be missing, a short synthesised shout takes its place.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "assets.h"

namespace {

struct voice_setting {
    const char *voice;  // espeak-ng voice and variant
    int pitch;          // 0..99
    int speed;          // words per minute
    const char *words;  // spelled the way espeak-ng says the name best (no quote marks)
};

const voice_setting VOICES[4] = {
    {"en+f2", 72, 175, "Keer Lee!"},   // Kirr Li: quick and high
    {"en+m3", 32, 150, "Urrkeer!"},    // Rkirr: a growl
    {"en+m1", 4, 125, "Zang keer!"},   // Zang'kirr: deep and slow
    {"en+m7", 55, 165, "Here comes Bob!"},  // Bob: cheerful
};

const int RATE = 22050;
const size_t LONGEST = RATE * 14 / 10;  // 1.4 s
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
    char command[256];
    std::snprintf(command, sizeof command, "espeak-ng -w '%s' -v %s -p %d -s %d '%s' 2>/dev/null",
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

// Cuts the silence before and after the call, keeps it under 1.4 s with
// short fades at both ends, and scales the loudest sample to 90 % of full.
std::vector<int16_t> trimmed_and_normalised(const std::vector<int16_t> &in)
{
    int peak = 0;
    for (int16_t s : in) peak = std::max(peak, std::abs(int(s)));
    if (peak == 0) return in;
    int quiet = peak / 50;
    size_t first = 0, last = in.size();
    while (first < last && std::abs(int(in[first])) <= quiet) ++first;
    while (last > first && std::abs(int(in[last - 1])) <= quiet) --last;
    last = std::min(last, first + LONGEST);
    std::vector<int16_t> out(in.begin() + long(first), in.begin() + long(last));
    const size_t fade = RATE / 100;
    double gain = PEAK / peak;
    for (size_t i = 0; i < out.size(); ++i) {
        double edge = std::min({1.0, double(i) / fade, double(out.size() - 1 - i) / fade});
        out[i] = int16_t(std::lround(out[i] * gain * edge));
    }
    return out;
}

}  // namespace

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
    s.data = trimmed_and_normalised(spoken);
    return s;
}
