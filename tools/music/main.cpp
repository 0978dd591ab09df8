// SPDX-License-Identifier: GPL-3.0-or-later
// kirr_sound_files: writes the game's four songs as standard MIDI files, its
// effects and the four characters' voices as WAV files into a folder, and instruments.txt, the
// General MIDI programs ("program 33", counted from 0) and drum keys
// ("drum 36") the songs play. The build makes the patch set from that list
// so it holds just those instruments; the files are also handy for
// listening with any player.
//
//   kirr_sound_files <folder>
#include <cstdio>
#include <string>

#include "assets.h"
#include "midi_file.h"
#include "song_instruments.h"
#include "sounds/wav_file.h"

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    std::string dir = argv[1];
    struct song_file {
        const char *name;
        midi_song (*make)();
    } songs[] = {
        {"menu.mid", make_menu_music},
        {"select.mid", make_select_music},
        {"match.mid", make_match_music},
        {"victory.mid", make_victory_music},
    };
    struct effect_file {
        const char *name;
        sound_sample (*make)();
    } effects[] = {
        {"place.wav", make_place_sound},
        {"refusal.wav", make_refusal_sound},
        {"click.wav", make_click_sound},
        {"explosion.wav", make_explosion_sound},
        {"whoosh.wav", make_whoosh_sound},
        {"impact.wav", make_impact_sound},
        {"thump.wav", make_thump_sound},
        {"chain_tone.wav", make_chain_tone},
        {"voice_kirrli.wav", [] { return make_voice(0); }},
        {"voice_rkirr.wav", [] { return make_voice(1); }},
        {"voice_zangkirr.wav", [] { return make_voice(2); }},
        {"voice_bob.wav", [] { return make_voice(3); }},
    };
    song_instruments used;
    for (const song_file &s : songs) {
        midi_song song = s.make();
        collect_instruments(song, used);
        if (!write_bytes(dir + "/" + s.name, midi_file_bytes(song))) {
            std::fprintf(stderr, "cannot write %s/%s\n", dir.c_str(), s.name);
            return 1;
        }
    }
    std::string list;
    for (int p : used.programs) list += "program " + std::to_string(p) + "\n";
    for (int k : used.drum_keys) list += "drum " + std::to_string(k) + "\n";
    if (!write_bytes(dir + "/instruments.txt", std::vector<uint8_t>(list.begin(), list.end()))) {
        std::fprintf(stderr, "cannot write %s/instruments.txt\n", dir.c_str());
        return 1;
    }
    for (const effect_file &e : effects) {
        if (!write_bytes(dir + "/" + e.name, wav_file_bytes(e.make()))) {
            std::fprintf(stderr, "cannot write %s/%s\n", dir.c_str(), e.name);
            return 1;
        }
    }
    return 0;
}
