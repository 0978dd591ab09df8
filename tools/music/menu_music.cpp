// SPDX-License-Identifier: GPL-3.0-or-later
// The menu theme: a bright A-minor tune over a steady beat, 20 bars at
// 120 beats a minute (40 s), looping from its two-bar intro.
#include "composer.h"

midi_song make_menu_music()
{
    instrument_part lead = make_part(0, gm_square_lead, 82, 64);
    instrument_part bells = make_part(1, gm_glockenspiel, 84, 84);
    instrument_part keys = make_part(2, gm_electric_piano, 78, 44);
    instrument_part bass = make_part(3, gm_finger_bass, 100, 64);
    instrument_part pad = make_part(4, gm_strings, 60, 76);
    instrument_part drums = make_drum_part(66);

    const char *chords[20] = {
        "Am", "G",                                      // intro
        "Am", "F", "C", "G", "Am", "F", "Dm", "E",     // verse
        "F", "G", "Em", "Am", "F", "G", "Esus4", "E",  // chorus
        "Am", "E",                                      // turn back to the intro
    };
    const int bars = 20;

    for (int bar = 0; bar < bars; bar++) {
        int t = bar * ticks_per_bar;
        int root = chord_root(chords[bar], note_key("E2"));
        add_pattern(bass, t, {root}, "x-.x x-.x x-.x x.xo", 96);
        add_pattern(bass, t, {root + 12}, ".... .... .... ..o.", 80);
        std::vector<int> chord = chord_keys(chords[bar], note_key("G3"));
        add_pattern(keys, t, chord, "..x- ..x- ..x- ..xo", 72);
        // The second half of the verse gets a soft bell arpeggio, the chorus
        // a string pad to lift it.
        if (bar >= 6 && bar < 10) {
            std::vector<int> high = chord_keys(chords[bar], note_key("C5"));
            for (int i = 0; i < 8; i++)
                add_note(bells, t + 2 * i * ticks_per_step, ticks_per_step, high[size_t(i) % high.size()], 44);
        }
        if (bar >= 10 && bar < 18) add_chord(pad, t, ticks_per_bar, chord_keys(chords[bar], note_key("E4")), 70);
    }

    // Drums: a plain backbeat, the hats a little busier in the chorus.
    int t = 0;
    t = add_pattern(drums, t, {drum_kick}, "x... .... x.x. ....", 100, 2);
    add_pattern(drums, 0, {drum_snare}, ".... x... .... x...", 90, 2);
    add_pattern(drums, 0, {drum_closed_hat}, "x.x. x.x. x.x. x.x.", 64, 2);
    add_pattern(drums, t, {drum_kick}, "x... ..x. x.x. ....", 104, 8);
    add_pattern(drums, t, {drum_snare}, ".... x... .... x..o", 92, 8);
    add_pattern(drums, t, {drum_closed_hat}, "x.x. x.x. x.x. x.xx", 62, 8);
    add_note(drums, t, ticks_per_step, drum_crash, 96);
    t += 8 * ticks_per_bar;
    add_pattern(drums, t, {drum_kick}, "x..x ..x. x.x. ..x.", 106, 8);
    add_pattern(drums, t, {drum_snare}, ".... x... .... x...", 96, 8);
    add_pattern(drums, t, {drum_open_hat}, "..x. ..x. ..x. ..x.", 60, 8);
    add_pattern(drums, t, {drum_closed_hat}, "x.o. x.o. x.o. x.o.", 70, 8);
    add_note(drums, t, ticks_per_step, drum_crash, 104);
    t += 8 * ticks_per_bar;
    add_pattern(drums, t, {drum_kick}, "x... ..x. x... ....", 100);
    add_pattern(drums, t, {drum_snare}, ".... x... .... x...", 90);
    add_pattern(drums, t, {drum_closed_hat}, "x.x. x.x. x.x. x.x.", 64);
    t += ticks_per_bar;
    add_pattern(drums, t, {drum_kick}, "x... .... x... ....", 100);
    add_pattern(drums, t, {drum_snare}, ".... x... ..xo xxXX", 84);

    // The tune: verse, chorus, and a pick-up that leads back to the top.
    int m = 2 * ticks_per_bar;
    const char *verse =
        "A4:2 C5:2 E5:4> D5:2 C5:2 E5:4 | F5:3 E5:1 D5:2 C5:2 A4:8 | "
        "G4:2 C5:2 E5:4> G5:2 E5:2 C5:4 | D5:3 C5:1 B4:2 G4:2 D5:8 | "
        "A4:2 C5:2 E5:4> D5:2 C5:2 E5:4 | A5:3 G5:1 F5:2 E5:2 F5:4 C5:4 | "
        "D5:2 F5:2 A5:4> G5:2 F5:2 E5:2 D5:2 | E5:2 B4:2 E5:2 G#5:2 B5:8";
    const char *chorus =
        "C6:6> A5:2 F5:4 A5:4 | B5:6> G5:2 D5:4 G5:4 | E5:2 G5:2 B5:4 A5:2 G5:2 E5:4 | A5:12 r:4 | "
        "C6:4> A5:4 F5:2 G5:2 A5:4 | B5:4> D6:4 B5:2 A5:2 G5:4 | A5:8 B5:8 | G#5:8 E5:4 B4:4";
    const char *turn = "r:8 E5:2 D5:2 C5:2 B4:2 | G#4:4 B4:4 E5:8";
    // The bells announce the hook in the intro.
    add_melody(bells, 0, "A5:2 C6:2 E6:4> D6:2 C6:2 E6:4 | D6:3 C6:1 B5:2 G5:2 D6:8", 64);
    m = add_melody(lead, m, verse, 96);
    add_melody(bells, 2 * ticks_per_bar + 8 * ticks_per_bar, chorus, 70);
    m = add_melody(lead, m, chorus, 100);
    add_melody(lead, m, turn, 90);

    vary_velocities(drums, 8, 11);
    vary_velocities(keys, 6, 12);
    vary_velocities(bass, 5, 13);

    return make_song(120, {lead, bells, keys, bass, pad, drums}, bars * ticks_per_bar);
}
