// SPDX-License-Identifier: GPL-3.0-or-later
// The menu theme: a bright A-minor tune at 120 beats a minute, 24 bars
// (48 s), looping from its two-bar intro. An electric piano breaks every
// chord into an arpeggio, and the rhythm changes with each section:
//
//   bars  0-1   intro: the arpeggio in plain eighths, the bells announce the hook
//   bars  2-9   verse: the tune; the arpeggio rocks up and down, then syncopates
//   bars 10-17  chorus: rolling sixteenths under the tune, strings, busier drums
//   bars 18-21  bridge: half time, the tune rests, the arpeggio in 3-3-2
//   bars 22-23  turn: a pick-up that leads back to the top
#include <string>
#include <vector>

#include "composer.h"

namespace {

struct section_feel {
    int first_bar, bars;
    const char *arpeggio;            // step pattern of the broken chord
    std::vector<int> order;          // which chord key each hit plays
    int arpeggio_velocity;
    const char *bass;                // step pattern of the bass
};

const section_feel feels[] = {
    {0, 2, "x.x. x.x. x.x. x.x.", {0, 1, 2, 3}, 84, "x--- ---- x--- ----"},
    {2, 4, "x.x. x.x. x.x. x.x.", {0, 1, 2, 3, 2, 1}, 80, "x-.x x-.x x-.x x.xo"},
    {6, 4, "x.xx .xx. x.xx .x.x", {0, 2, 1, 3, 2, 1}, 80, "x-.x x-.x x-.x x.xo"},
    {10, 8, "xxxx xxxx xxxx xxxx", {0, 1, 2, 3, 2, 1}, 72, "x.xx .x.x x.xx .xx."},
    {18, 4, "x..x ..x. x..x ..x.", {3, 2, 0, 1, 2, 0}, 92, "x--- ---- x--. x..."},
    {22, 2, "x.x. x.x. xxxx x---", {0, 1, 2, 3}, 84, "x-.x x-.x x-.x x.xo"},
};

}  // namespace

midi_song make_menu_music()
{
    instrument_part lead = make_part(0, gm_square_lead, 82, 64);
    instrument_part bells = make_part(1, gm_glockenspiel, 80, 84);
    instrument_part keys = make_part(2, gm_electric_piano, 96, 44);
    instrument_part bass = make_part(3, gm_finger_bass, 100, 64);
    instrument_part pad = make_part(4, gm_strings, 60, 76);
    instrument_part drums = make_drum_part(66);

    const char *chords[24] = {
        "Am", "G",                                      // intro
        "Am", "F", "C", "G", "Am", "F", "Dm", "E",     // verse
        "F", "G", "Em", "Am", "F", "G", "Esus4", "E",  // chorus
        "Dm", "Am", "F", "E",                           // bridge
        "Am", "E",                                      // turn back to the intro
    };
    const int bars = 24;

    for (const section_feel &f : feels)
        for (int bar = f.first_bar; bar < f.first_bar + f.bars; bar++) {
            int t = bar * ticks_per_bar;
            int root = chord_root(chords[bar], note_key("E2"));
            add_pattern(bass, t, {root}, f.bass, 96);
            std::vector<int> broken = chord_keys(chords[bar], note_key("A3"));
            broken.resize(3);
            broken.push_back(broken[0] + 12);
            add_arpeggio(keys, t, broken, f.order, f.arpeggio, f.arpeggio_velocity);
            if (bar >= 10 && bar < 22)
                add_chord(pad, t, ticks_per_bar, chord_keys(chords[bar], note_key("E4")), bar < 18 ? 70 : 56);
        }

    // Drums: sparse in the intro, a backbeat in the verse, busier hats and
    // a skipping kick in the chorus, half time in the bridge, a fill to end.
    int t = 0;
    t = add_pattern(drums, t, {drum_kick}, "x... .... x... ....", 96, 2);
    add_pattern(drums, 0, {drum_closed_hat}, "x.x. x.x. x.x. x.x.", 58, 2);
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
    add_pattern(drums, t, {drum_kick}, "x... .... .... ....", 100, 4);
    add_pattern(drums, t, {drum_snare}, ".... .... x... ....", 88, 4);
    add_pattern(drums, t, {drum_closed_hat}, "x.o. x.o. x.o. x.o.", 52, 4);
    t += 4 * ticks_per_bar;
    add_pattern(drums, t, {drum_kick}, "x... ..x. x... ....", 100);
    add_pattern(drums, t, {drum_snare}, ".... x... .... x...", 90);
    add_pattern(drums, t, {drum_closed_hat}, "x.x. x.x. x.x. x.x.", 64);
    t += ticks_per_bar;
    add_pattern(drums, t, {drum_kick}, "x... .... x... ....", 100);
    add_pattern(drums, t, {drum_snare}, ".... x... ..xo xxXX", 84);

    // The tune: verse, chorus, a counter-line of bells in the bridge, and a
    // pick-up that leads back to the top.
    const char *verse =
        "A4:2 C5:2 E5:4> D5:2 C5:2 E5:4 | F5:3 E5:1 D5:2 C5:2 A4:8 | "
        "G4:2 C5:2 E5:4> G5:2 E5:2 C5:4 | D5:3 C5:1 B4:2 G4:2 D5:8 | "
        "A4:2 C5:2 E5:4> D5:2 C5:2 E5:4 | A5:3 G5:1 F5:2 E5:2 F5:4 C5:4 | "
        "D5:2 F5:2 A5:4> G5:2 F5:2 E5:2 D5:2 | E5:2 B4:2 E5:2 G#5:2 B5:8";
    const char *chorus =
        "C6:6> A5:2 F5:4 A5:4 | B5:6> G5:2 D5:4 G5:4 | E5:2 G5:2 B5:4 A5:2 G5:2 E5:4 | A5:12 r:4 | "
        "C6:4> A5:4 F5:2 G5:2 A5:4 | B5:4> D6:4 B5:2 A5:2 G5:4 | A5:8 B5:8 | G#5:8 E5:4 B4:4";
    const char *bridge = "F5:8 A5:8 | E5:8 C6:8 | A5:8 F5:4 C6:4 | B5:8 G#5:8";
    const char *turn = "r:8 E5:2 D5:2 C5:2 B4:2 | G#4:4 B4:4 E5:8";
    // The bells announce the hook in the intro.
    add_melody(bells, 0, "A5:2 C6:2 E6:4> D6:2 C6:2 E6:4 | D6:3 C6:1 B5:2 G5:2 D6:8", 64);
    int m = add_melody(lead, 2 * ticks_per_bar, verse, 96);
    add_melody(bells, m, chorus, 70);
    m = add_melody(lead, m, chorus, 100);
    m = add_melody(bells, m, bridge, 72);
    add_melody(lead, m, turn, 90);

    vary_velocities(drums, 8, 11);
    vary_velocities(keys, 6, 12);
    vary_velocities(bass, 5, 13);
    add_lead_expression(lead, 14);

    return make_song(120, {lead, bells, keys, bass, pad, drums}, bars * ticks_per_bar);
}
