// SPDX-License-Identifier: GPL-3.0-or-later
// The victory fanfare: brass over timpani in C major, 120 beats a minute,
// played once. Two bars of fanfare, then the last chord is held for two
// bars while a cymbal roll swells from a whisper under it and a timpani
// roll grows with it; the swell breaks on a final crash and hit (9 s).
#include "composer.h"

midi_song make_victory_music()
{
    instrument_part trumpet = make_part(0, gm_trumpet, 100, 64);
    instrument_part brass = make_part(1, gm_brass, 90, 52);
    instrument_part strings = make_part(2, gm_strings, 80, 76);
    instrument_part timpani = make_part(3, gm_timpani, 104, 64);
    instrument_part drums = make_drum_part(90);

    const int held = 2 * ticks_per_bar;      // where the last chord starts
    const int swell = 2 * ticks_per_bar;     // how long it is held
    const int cut = held + swell;            // the final hit
    const int end = cut + 2 * ticks_per_quarter;

    add_melody(trumpet, 0, "G4:1 G4:1 G4:1 r:1 C5:4> G4:2 C5:2 E5:4> | D5:1 D5:1 D5:1 r:1 G5:4> F5:2 E5:2 D5:4", 100);
    add_chord(brass, 0, 2 * ticks_per_quarter, chord_keys("C", note_key("C4")), 92);
    add_chord(brass, 2 * ticks_per_quarter, 2 * ticks_per_quarter, chord_keys("C", note_key("E4")), 96);
    add_chord(brass, ticks_per_bar, 2 * ticks_per_quarter, chord_keys("G", note_key("D4")), 92);
    add_chord(brass, ticks_per_bar + 2 * ticks_per_quarter, 2 * ticks_per_quarter, chord_keys("G7", note_key("D4")), 96);
    add_chord(strings, 0, ticks_per_bar, chord_keys("C", note_key("C4")), 70);
    add_chord(strings, ticks_per_bar, ticks_per_bar, chord_keys("G", note_key("B3")), 74);
    add_pattern(timpani, 0, {note_key("C3")}, "x... x... x... x.x.", 100);
    add_pattern(timpani, ticks_per_bar, {note_key("G2")}, "x... x... x... xxxx", 100);
    add_note(drums, 0, ticks_per_step, drum_crash, 100);

    // The held chord: struck together, sustained to the final hit.
    add_note(trumpet, held, swell, note_key("C5"), 112);
    add_chord(brass, held, swell, chord_keys("C", note_key("G3")), 104);
    add_chord(strings, held, swell, chord_keys("C", note_key("C4")), 84);
    add_note(drums, held, ticks_per_step, drum_crash, 116);
    add_note(drums, held, ticks_per_step, drum_kick, 110);
    add_note(timpani, held, ticks_per_quarter, note_key("C3"), 110);
    // The swell: a ride cymbal struck every sixteenth and a timpani roll,
    // both rising from soft to loud across the held chord.
    const int roll_from = held + ticks_per_quarter;
    for (int t = roll_from; t < cut; t += ticks_per_step) {
        int rise = 24 + 96 * (t - roll_from) / (cut - roll_from);
        add_note(drums, t, ticks_per_step, drum_ride, rise);
        add_note(timpani, t, ticks_per_step, note_key("C3"), rise * 3 / 4);
    }
    // The break: everything together on one last accent.
    add_note(drums, cut, ticks_per_step, drum_crash, 124);
    add_note(drums, cut, ticks_per_step, drum_crash_2, 118);
    add_note(drums, cut, ticks_per_step, drum_kick, 120);
    add_note(timpani, cut, ticks_per_quarter, note_key("C3"), 124);
    add_chord(brass, cut, 2 * ticks_per_quarter, chord_keys("C", note_key("C4")), 116);
    add_chord(strings, cut, 2 * ticks_per_quarter, chord_keys("C", note_key("C4")), 100);
    add_note(trumpet, cut, 2 * ticks_per_quarter, note_key("C5"), 116);

    add_lead_expression(trumpet, 31);
    return make_song(120, {trumpet, brass, strings, timpani, drums}, end);
}
