// SPDX-License-Identifier: GPL-3.0-or-later
// The character-select theme: fast and punchy, E minor at 150 beats a
// minute, 16 bars (25.6 s), looping.
#include "composer.h"

midi_song make_select_music()
{
    instrument_part brass = make_part(0, gm_brass, 124, 60);
    instrument_part guitar = make_part(1, gm_overdriven_guitar, 54, 40);
    instrument_part bass = make_part(2, gm_synth_bass, 80, 64);
    instrument_part drums = make_drum_part(70);

    const char *chords[16] = {
        "Em", "Em", "C", "D", "Em", "Em", "C", "B7",
        "Am", "C", "D", "Em", "Am", "C", "B7", "B7",
    };
    const int bars = 16;
    for (int bar = 0; bar < bars; bar++) {
        int t = bar * ticks_per_bar;
        int root = chord_root(chords[bar], note_key("E2"));
        add_pattern(bass, t, {root}, "x.x. x.x. x.x. x.xx", 100);
        add_pattern(bass, t, {root + 12}, ".x.. .x.. .x.. .x..", 84);
        std::vector<int> power = {root + 12, root + 19, root + 24};
        add_pattern(guitar, t, power, "x-.x -.x- .x-. x-.o", 84);
        add_pattern(drums, t, {drum_kick}, bar % 4 == 3 ? "x.x. ..x. x.x. ...." : "x... ..x. x... ..x.", 104);
        add_pattern(drums, t, {drum_snare}, bar % 4 == 3 ? ".... x... ..x. xxXX" : ".... x... .... x...", 96);
        add_pattern(drums, t, {drum_closed_hat}, "x.xx x.x. x.xx x.x.", 66);
        if (bar % 4 == 0) add_note(drums, t, ticks_per_step, drum_crash, 100);
    }

    const char *tune =
        "E5:3> E5:1 G5:2 B5:4 A5:2 G5:2 F#5:2 | E5:6 B4:2 E5:4 G5:4 | "
        "C6:3> B5:1 A5:2 G5:2 E5:4 C5:4 | D5:4 F#5:4 A5:4 D6:4 | "
        "E5:3> E5:1 G5:2 B5:4 A5:2 G5:2 F#5:2 | E5:6 B4:2 E5:4 G5:4 | "
        "C6:3> B5:1 A5:2 G5:2 E5:2 G5:2 C6:2 | B5:8 D#5:4 F#5:4 | "
        "A5:4> C6:4 B5:2 A5:2 G5:4 | G5:4> E5:4 C5:4 E5:4 | "
        "F#5:4> A5:4 D6:4 C6:2 A5:2 | B5:8 G5:4 E5:4 | "
        "A5:4> C6:4 E6:4 C6:4 | G5:4> C6:4 E6:4 G6:4 | "
        "F#6:8> D#6:4 B5:4 | A5:4 F#5:4 D#5:4 B4:4";
    add_melody(brass, 0, tune, 104);

    vary_velocities(drums, 8, 21);
    vary_velocities(guitar, 6, 22);
    vary_velocities(bass, 5, 23);

    return make_song(150, {brass, guitar, bass, drums}, bars * ticks_per_bar);
}
