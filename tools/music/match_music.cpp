// SPDX-License-Identifier: GPL-3.0-or-later
// The match loop: a relaxed but steady groove in D dorian at 108 beats a
// minute, 24 bars (53 s): eight bars of groove with a clarinet phrase in
// their second half, the tune, then an answer to it over held clarinet notes.
#include "composer.h"

midi_song make_match_music()
{
    instrument_part flute = make_part(0, gm_pan_flute, 84, 72);
    instrument_part guitar = make_part(1, gm_muted_guitar, 96, 40);
    instrument_part keys = make_part(2, gm_electric_piano, 70, 88);
    instrument_part bass = make_part(3, gm_finger_bass, 96, 64);
    instrument_part clarinet = make_part(4, gm_clarinet, 66, 52);
    instrument_part drums = make_drum_part(66);

    const char *chords[8] = {"Dm7", "Dm7", "G7", "G7", "Dm7", "Dm7", "Am7", "C"};
    const int bars = 24;
    for (int bar = 0; bar < bars; bar++) {
        int t = bar * ticks_per_bar;
        const char *chord = chords[bar % 8];
        int root = chord_root(chord, note_key("D2"));
        add_pattern(bass, t, {root}, "x--. ..x. x-.. x.o.", 98);
        add_pattern(bass, t, {root + 7}, ".... .... .... ...x", 80);
        std::vector<int> low = chord_keys(chord, note_key("D4"));
        add_pattern(guitar, t, {low[0], low[1]}, "x.ox .xo. x.ox .xoo", 80);
        add_pattern(keys, t, chord_keys(chord, note_key("F3")), "x--- ---. ..x- ----", 64);
        add_pattern(drums, t, {drum_kick}, "x... ..x. x... ....", 100);
        add_pattern(drums, t, {drum_snare}, bar % 8 == 7 ? ".... x... ..o. x.xx" : ".... x... .... x...", 86);
        add_pattern(drums, t, {drum_closed_hat}, "x.o. x.o. x.o. x.ox", 62);
        if (bar % 8 == 0) add_note(drums, t, ticks_per_step, drum_crash, 90);
    }

    const char *tune =
        "A4:2 C5:2 D5:4> F5:2 E5:2 D5:2 C5:2 | D5:12 r:4 | "
        "B4:2 D5:2 F5:4> G5:2 F5:2 D5:2 B4:2 | G4:12 r:4 | "
        "A4:2 C5:2 D5:4> F5:2 A5:2 G5:2 F5:2 | D5:8 F5:4 G5:4 | "
        "A5:4> G5:2 E5:2 C5:4 E5:4 | G5:8 E5:4 C5:4";
    const char *answer =
        "F5:4> E5:2 D5:2 C5:4 A4:4 | D5:4 E5:4 F5:4 A5:4 | "
        "B5:6> A5:2 G5:4 F5:4 | D5:8 r:4 G4:2 B4:2 | "
        "C5:4 D5:2 F5:2 A5:4> C6:4 | A5:8 G5:4 F5:4 | "
        "E5:4 G5:4 C6:4> A5:4 | G5:12 r:4";
    const char *held = "A4:16 | C5:16 | B4:16 | D5:16 | F4:16 | A4:16 | C5:16 | E4:16";
    // Halfway through the groove the clarinet hints at what is coming.
    const char *hint = "D4:6 F4:2 A4:4 C5:4 | A4:12 r:4 | E4:4 G4:4 C5:4 A4:4 | G4:8 E4:4 G4:4";
    add_melody(clarinet, 4 * ticks_per_bar, hint, 76);
    int t = add_melody(flute, 8 * ticks_per_bar, tune, 90);
    add_melody(flute, t, answer, 92);
    add_melody(clarinet, t, held, 70, -12);

    vary_velocities(drums, 8, 31);
    vary_velocities(guitar, 8, 32);
    vary_velocities(keys, 6, 33);
    vary_velocities(bass, 5, 34);

    return make_song(108, {flute, guitar, keys, bass, clarinet, drums}, bars * ticks_per_bar);
}
