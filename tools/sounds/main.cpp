// SPDX-License-Identifier: GPL-3.0-or-later
// kirr_sound_levels: prints how loud each effect and each character's voice
// is as the game plays it (its play_sample volume and frequency, the
// default effects volume), in dB of full scale over the loudest 50 ms:
// plain, loudness-weighted, and through a small speaker with nothing below
// 300 Hz. Effects played at a player's voice pitch are measured at each of
// the four pitches of the roster.
//
//   kirr_sound_levels
#include <cstdio>

#include "assets.h"
#include "loudness.h"
#include "select/voices.h"

namespace {

void print_row(const char *name, int volume, int pitch, const sound_sample &s)
{
    loudness l = measure_loudness(s, volume, pitch);
    std::printf("%-22s %4d %6d %7.1f %9.1f %8.1f %6.2f\n", name, volume, pitch, l.plain, l.weighted,
                l.small_speaker, double(s.data.size()) / s.frequency * 1000.0 / pitch);
}

}  // namespace

int main()
{
    const int pitches[] = {800, 900, 1000, 1200};
    struct effect {
        const char *name;
        sound_sample sample;
        int volume;
    } effects[] = {
        {"click", make_click_sound(), 80},
        {"place", make_place_sound(), 100},
        {"refusal", make_refusal_sound(), 100},
        {"explosion", make_explosion_sound(), 180},
        {"whoosh", make_whoosh_sound(), 50},
        {"impact", make_impact_sound(), 56},
        {"thump", make_thump_sound(), 64},
        {"chain tone", make_chain_tone(), 100},
    };
    std::printf("%-22s %4s %6s %7s %9s %8s %6s\n", "sound", "vol", "pitch", "RMS dB", "weighted", "small", "sec");
    for (const effect &e : effects)
        for (int p : pitches) print_row(e.name, e.volume, p, e.sample);
    const char *names[4] = {"voice Kirr Li", "voice Rkirr", "voice Zang'kirr", "voice Bob"};
    for (int c = 0; c < 4; c++) print_row(names[c], voice_volume, 1000, make_voice(c));
    return 0;
}
