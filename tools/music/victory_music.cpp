// SPDX-License-Identifier: GPL-3.0-or-later
// The victory fanfare: brass over timpani in C major, 120 beats a minute,
// three bars (6 s), played once; the last chord rings to the end.
#include "composer.h"

midi_song make_victory_music()
{
    instrument_part trumpet = make_part(0, gm_trumpet, 100, 64);
    instrument_part brass = make_part(1, gm_brass, 90, 52);
    instrument_part strings = make_part(2, gm_strings, 80, 76);
    instrument_part timpani = make_part(3, gm_timpani, 104, 64);
    instrument_part drums = make_drum_part(90);

    add_melody(trumpet, 0, "G4:1 G4:1 G4:1 r:1 C5:4> G4:2 C5:2 E5:4> | D5:1 D5:1 D5:1 r:1 G5:4> F5:2 E5:2 D5:4 | C5:16>",
               100);
    add_chord(brass, 0, 2 * ticks_per_quarter, chord_keys("C", note_key("C4")), 92);
    add_chord(brass, 2 * ticks_per_quarter, 2 * ticks_per_quarter, chord_keys("C", note_key("E4")), 96);
    add_chord(brass, ticks_per_bar, 2 * ticks_per_quarter, chord_keys("G", note_key("D4")), 92);
    add_chord(brass, ticks_per_bar + 2 * ticks_per_quarter, 2 * ticks_per_quarter, chord_keys("G7", note_key("D4")), 96);
    add_chord(brass, 2 * ticks_per_bar, ticks_per_bar, chord_keys("C", note_key("G3")), 104);
    add_chord(strings, 0, ticks_per_bar, chord_keys("C", note_key("C4")), 70);
    add_chord(strings, ticks_per_bar, ticks_per_bar, chord_keys("G", note_key("B3")), 74);
    add_chord(strings, 2 * ticks_per_bar, ticks_per_bar, chord_keys("C", note_key("C4")), 84);
    add_pattern(timpani, 0, {note_key("C3")}, "x... x... x... x.x.", 100);
    add_pattern(timpani, ticks_per_bar, {note_key("G2")}, "x... x... x... xxxx", 100);
    add_pattern(timpani, 2 * ticks_per_bar, {note_key("C3")}, "X--- ---- ---- ----", 110);
    add_note(drums, 0, ticks_per_step, drum_crash, 100);
    add_note(drums, 2 * ticks_per_bar, ticks_per_step, drum_crash, 116);
    add_note(drums, 2 * ticks_per_bar, ticks_per_step, drum_kick, 110);

    return make_song(120, {trumpet, brass, strings, timpani, drums}, 3 * ticks_per_bar);
}
