// SPDX-License-Identifier: GPL-3.0-or-later
// The character-select theme: fast and punchy, E minor at 150 beats a
// minute, 18 bars (28.8 s), looping. It breathes instead of pounding all
// the way through:
//
//   bars  0-7   the tune over the band, held back a little
//   bars  8-11  breakdown: guitar and lead drop out, toms and bass alone,
//               then the lead creeps back in over a snare build
//   bars 12-17  the tune an octave up at full force, crashes on every
//               phrase, and two bars of the riff alone that lead back
#include <vector>

#include "composer.h"

namespace {

enum select_part { verse, breakdown, build, climax, riff };

select_part part_of_bar(int bar)
{
    if (bar < 8) return verse;
    if (bar < 10) return breakdown;
    if (bar < 12) return build;
    if (bar < 16) return climax;
    return riff;
}

}  // namespace

midi_song make_select_music()
{
    // The lead on a clavinet: it speaks at once, so the sixteenths of the
    // tune stay crisp at this tempo.
    instrument_part lead = make_part(0, gm_clavinet, 100, 60);
    instrument_part guitar = make_part(1, gm_overdriven_guitar, 54, 40);
    instrument_part bass = make_part(2, gm_synth_bass, 80, 64);
    instrument_part drums = make_drum_part(70);

    const char *chords[18] = {
        "Em", "Em", "C", "D", "Em", "Em", "C", "B7",
        "Am", "Am", "C", "B7",
        "Am", "C", "D", "Em",
        "Em", "B7",
    };
    const int bars = 18;
    for (int bar = 0; bar < bars; bar++) {
        int t = bar * ticks_per_bar;
        int root = chord_root(chords[bar], note_key("E2"));
        std::vector<int> power = {root + 12, root + 19, root + 24};
        switch (part_of_bar(bar)) {
        case verse:
            add_pattern(bass, t, {root}, "x.x. x.x. x.x. x.xx", 88);
            add_pattern(guitar, t, power, "x-.x -.x- .x-. x-.o", 72);
            add_pattern(drums, t, {drum_kick}, bar % 4 == 3 ? "x.x. ..x. x.x. ...." : "x... ..x. x... ..x.", 96);
            add_pattern(drums, t, {drum_snare}, bar % 4 == 3 ? ".... x... ..x. xxXX" : ".... x... .... x...", 86);
            add_pattern(drums, t, {drum_closed_hat}, "x.xx x.x. x.xx x.x.", 60);
            break;
        case breakdown:
            add_pattern(bass, t, {root}, "x--- --x. x--- ----", 84);
            add_pattern(drums, t, {drum_kick}, "x... .... x... ....", 88);
            add_pattern(drums, t, {drum_low_tom}, "..x. .x.. ..x. .xx.", 70);
            add_pattern(drums, t, {drum_mid_tom}, ".... ...x .... ...x", 64);
            break;
        case build: {
            // The snare rolls louder and denser through the two bars.
            int rise = (bar - 10) * 20;
            add_pattern(bass, t, {root}, "x.x. x.x. x.x. x.x.", 84 + rise / 2);
            add_pattern(drums, t, {drum_kick}, "x... x... x... x...", 90 + rise / 2);
            add_pattern(drums, t, {drum_snare}, bar == 10 ? "x.x. x.x. x.x. x.x." : "xxxx xxxx xxxx XXXX", 56 + rise);
            break;
        }
        case climax:
            add_pattern(bass, t, {root}, "x.x. x.x. x.x. x.xx", 108);
            add_pattern(bass, t, {root + 12}, ".x.. .x.. .x.. .x..", 92);
            add_pattern(guitar, t, power, "X-.x -.x- .x-. X-.x", 100);
            add_pattern(drums, t, {drum_kick}, "x.x. ..x. x.x. ..x.", 112);
            add_pattern(drums, t, {drum_snare}, ".... X... .... X..x", 104);
            add_pattern(drums, t, {drum_open_hat}, "x.x. x.x. x.x. x.x.", 72);
            if (bar % 2 == 0) add_note(drums, t, ticks_per_step, drum_crash, 112);
            break;
        case riff:
            add_pattern(guitar, t, power, "x-.x -.x- .x-. x-.x", 88);
            add_pattern(drums, t, {drum_closed_hat}, "x.x. x.x. x.x. x.x.", 58);
            if (bar == bars - 1) add_pattern(drums, t, {drum_snare}, ".... .... x.x. xxXX", 90);
            break;
        }
        if (bar % 4 == 0 && bar < 8) add_note(drums, t, ticks_per_step, drum_crash, 96);
    }

    const char *tune =
        "E5:3> E5:1 G5:2 B5:4 A5:2 G5:2 F#5:2 | E5:6 B4:2 E5:4 G5:4 | "
        "C6:3> B5:1 A5:2 G5:2 E5:4 C5:4 | D5:4 F#5:4 A5:4 D6:4 | "
        "E5:3> E5:1 G5:2 B5:4 A5:2 G5:2 F#5:2 | E5:6 B4:2 E5:4 G5:4 | "
        "C6:3> B5:1 A5:2 G5:2 E5:2 G5:2 C6:2 | B5:8 D#5:4 F#5:4";
    const char *top =
        "A5:4> C6:4 E6:4 C6:4 | G5:4> C6:4 E6:4 G6:4 | "
        "F#6:8> D6:4 A5:4 | E6:8 B5:4 G5:4";
    add_melody(lead, 0, tune, 96);
    add_melody(lead, 10 * ticks_per_bar, "A4:8 C5:8", 64);
    add_melody(lead, 11 * ticks_per_bar, "B4:8 D#5:4 F#5:4", 84);
    add_melody(lead, 12 * ticks_per_bar, top, 116);

    vary_velocities(drums, 8, 21);
    vary_velocities(guitar, 6, 22);
    vary_velocities(bass, 5, 23);
    add_lead_expression(lead, 24);

    return make_song(150, {lead, guitar, bass, drums}, bars * ticks_per_bar);
}
