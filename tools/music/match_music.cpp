// SPDX-License-Identifier: GPL-3.0-or-later
// The match loop: hard rock for a brawl in D minor at 140 beats a minute,
// 80 bars (2 min 17 s) before it loops. The lead changes instrument with
// the sections, and the whole band plays louder or softer with the form:
//
//   bars  0-7   hook: the theme at once on the square lead, full band
//   bars  8-23  verse: chugging guitar, the lead lower on a clavinet, brass
//               answering; the band held back
//   bars 24-39  chorus: the theme soaring on the trumpet, power chords and
//               strings
//   bars 40-47  breakdown: the riff alone on toms, then a climb on the brass
//   bars 48-63  chorus again, lifted a whole tone into E minor, the trumpet
//               doubled an octave up by the square lead, the loudest part
//   bars 64-71  hook in E minor, still lifted
//   bars 72-79  turnaround: a guitar lead; E minor pivots back to D minor
//               and ends on A, the dominant, so the loop falls straight
//               back into the hook
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "composer.h"

namespace {

enum section_style { hook, verse, chorus, breakdown, turnaround };

// Channel volumes keep the band about as loud as the other songs, so the
// board's knocks and explosions stay on top of it.
struct band {
    instrument_part lead = make_part(0, gm_square_lead, 74, 64);
    instrument_part brass = make_part(1, gm_brass, 72, 84);
    instrument_part power = make_part(2, gm_distortion_guitar, 54, 36);
    instrument_part chug = make_part(3, gm_muted_guitar, 78, 92);
    instrument_part bass = make_part(4, gm_pick_bass, 86, 64);
    instrument_part strings = make_part(5, gm_strings, 54, 76);
    instrument_part drums = make_drum_part(66);
    // The other voices of the lead.
    instrument_part verse_lead = make_part(6, gm_clavinet, 92, 56);
    instrument_part chorus_lead = make_part(7, gm_trumpet, 70, 60);
    instrument_part solo_lead = make_part(8, gm_charang, 64, 64);
};

void add_drums(instrument_part &drums, int t, section_style style, bool last_bar_of_phrase)
{
    if (last_bar_of_phrase) {
        // A fill into the next phrase: the toms walk down, the snare rolls.
        add_pattern(drums, t, {drum_kick}, "x... .... x... ....", 104);
        add_pattern(drums, t, {drum_snare}, ".... x... xoxo XxXx", 90);
        add_pattern(drums, t, {drum_high_tom}, ".... ..x. .... ....", 96);
        add_pattern(drums, t, {drum_mid_tom}, ".... ...x .... ....", 96);
        return;
    }
    switch (style) {
    case hook:
    case chorus:
        add_pattern(drums, t, {drum_kick}, "x..x ..x. x.xx ..x.", 110);
        add_pattern(drums, t, {drum_snare}, ".... X... .... X..o", 100);
        add_pattern(drums, t, {style == hook ? drum_open_hat : drum_ride}, "x.x. x.x. x.x. x.x.", 66);
        break;
    case verse:
    case turnaround:
        add_pattern(drums, t, {drum_kick}, "x... ..x. x.x. ....", 104);
        add_pattern(drums, t, {drum_snare}, ".... x... .... x...", 94);
        add_pattern(drums, t, {drum_closed_hat}, "x.xo x.xo x.xo x.xo", 66);
        break;
    case breakdown:
        add_pattern(drums, t, {drum_kick}, "x... .... x... ....", 100);
        add_pattern(drums, t, {drum_low_tom}, "..x. ..x. ..x. .x.x", 84);
        add_pattern(drums, t, {drum_pedal_hat}, ".... x... .... x...", 70);
        break;
    }
}

// One bar of the rhythm section on `chord`, already transposed.
void add_backing(band &b, int bar, const std::string &chord, int transpose, section_style style,
                 bool last_bar_of_phrase)
{
    int t = bar * ticks_per_bar;
    int root = chord_root(chord, note_key("D2")) + transpose;
    std::vector<int> fifth = {root + 12, root + 19, root + 24};
    std::vector<int> pad = chord_keys(chord, note_key("F4"));
    for (int &k : pad) k += transpose;
    add_drums(b.drums, t, style, last_bar_of_phrase);
    switch (style) {
    case hook:
        add_pattern(b.bass, t, {root}, "x.x. x.x. x.x. x.xx", 100);
        add_pattern(b.power, t, fifth, "X--x --x- X--x --x-", 90);
        break;
    case verse:
        add_pattern(b.bass, t, {root}, "x.x. x.x. x.x. x.x.", 96);
        add_pattern(b.chug, t, {root + 12, root + 19}, "x.xx x.xx x.xx x.xx", 84);
        add_pattern(b.brass, t, pad, ".... .... .... ..x-", 84);
        break;
    case chorus:
        add_pattern(b.bass, t, {root}, "x.x. x.x. x.x. x.x.", 104);
        add_pattern(b.bass, t, {root + 12}, ".... .... .... ..x.", 90);
        add_pattern(b.power, t, fifth, "X--- ---- x--- --x-", 94);
        add_chord(b.strings, t, ticks_per_bar, pad, 76);
        break;
    case breakdown:
        add_pattern(b.bass, t, {root}, "x-.x ..x. x-.x ..xx", 96);
        add_pattern(b.chug, t, {root + 12}, "x.xx .xx. x.xx .x.x", 80);
        if (bar % 8 >= 4) add_chord(b.strings, t, ticks_per_bar, pad, 60 + 4 * (bar % 4));
        break;
    case turnaround:
        add_pattern(b.bass, t, {root}, "x.x. x.x. x.x. x.xx", 98);
        add_pattern(b.power, t, fifth, "x--- ---- x--- x---", 84);
        add_chord(b.strings, t, ticks_per_bar, pad, 70);
        break;
    }
}

struct section {
    section_style style;
    int first_bar;
    std::vector<std::string> chords;  // one a bar
    int transpose;
    const char *melody;
    instrument_part band::*voice;
    double loudness;  // velocity factor of every note in the section
};

const char *const hook_theme =
    "D5:2 D5:2 A5:4> G5:2 F5:2 E5:2 F5:2 | D5:6 C5:2 D5:4 F5:4 | "
    "Bb4:2 D5:2 F5:4> Bb5:4 A5:2 G5:2 | A5:4 G5:2 E5:2 C5:4 E5:4 | "
    "D5:2 D5:2 A5:4> G5:2 F5:2 E5:2 F5:2 | D5:4 F5:4 A5:4 C6:4 | "
    "D6:6> C6:2 Bb5:4 A5:4 | A5:4 E5:2 C#5:2 A4:8";

const char *const verse_line =
    "A4:3 A4:1 A4:2 C5:2 D5:4> r:4 | C5:2 A4:2 F4:2 A4:2 C5:4 r:4 | "
    "E5:3 E5:1 E5:2 G5:2 E5:4> r:2 C5:2 | D5:4 B4:4 G4:4 r:4 | "
    "A4:3 A4:1 A4:2 C5:2 D5:4> F5:4 | A5:4> G5:2 F5:2 C5:4 A4:4 | "
    "Bb4:2 D5:2 F5:2 D5:2 G5:4> F5:4 | E5:6 C#5:2 A4:8 | "
    "A4:3 A4:1 A4:2 C5:2 D5:4> r:4 | C5:2 A4:2 F4:2 A4:2 C5:4 r:4 | "
    "E5:3 E5:1 E5:2 G5:2 E5:4> r:2 C5:2 | D5:4 B4:4 G4:4 r:4 | "
    "A4:3 A4:1 A4:2 C5:2 D5:4> F5:4 | A5:4> G5:2 F5:2 C5:4 A4:4 | "
    "Bb4:2 D5:2 F5:2 Bb5:2 A5:4> G5:4 | A5:4 G5:2 F5:2 E5:4 C#5:4";

const char *const chorus_theme =
    "F5:4 Bb5:4 D6:6> C6:2 | C6:4 G5:4 E5:4 G5:4 | A5:12> r:2 A5:1 Bb5:1 | C6:4 A5:4 F5:4 D5:4 | "
    "F5:4 Bb5:4 D6:6> F6:2 | E6:4 D6:2 C6:2 G5:4 C6:4 | C#6:12> r:4 | E6:4 D6:2 C#6:2 B5:4 A5:4 | "
    "D6:4 C6:2 Bb5:2 F5:4 Bb5:4 | C6:4 Bb5:2 A5:2 G5:4 E5:4 | F5:4 A5:4 D6:4 F6:4 | E6:4> C6:4 A5:4 F5:4 | "
    "G5:4 B5:4 D6:4 G6:4 | E6:8> C#6:4 A5:4 | D6:12> r:4 | r:4 A5:2 B5:2 C#6:4 E6:4";

const char *const breakdown_climb =
    "r:16 | r:16 | r:16 | r:16 | G5:8 A5:8 | Bb5:8 A5:4 G5:4 | A5:16> | E5:4 A5:4 C#6:4 E6:4";

const char *const turnaround_line =
    "E5:4 G5:4 C6:8 | D6:4 A5:4 F#5:8 | F5:4 Bb5:4 D6:8 | C6:4 G5:4 E5:8 | "
    "F5:4 A5:4 D6:8> | D6:4 C6:4 Bb5:4 F5:4 | G5:4 Bb5:4 D6:4 G5:4 | A5:4 C#6:4 E5:4 r:4";

const std::vector<std::string> hook_chords = {"Dm", "Dm", "Bb", "C", "Dm", "Dm", "Bb", "A"};
const std::vector<std::string> verse_chords = {"Dm", "F", "C", "G", "Dm", "F", "Bb", "A",
                                               "Dm", "F", "C", "G", "Dm", "F", "Bb", "A"};
const std::vector<std::string> chorus_chords = {"Bb", "C", "Dm", "Dm", "Bb", "C", "A", "A",
                                                "Bb", "C", "Dm", "F", "G", "A", "Dm", "A"};

// Every note played as loud as its section asks: the verse and breakdown
// held back, the lifted chorus and hook pushed.
void follow_the_form(instrument_part &part, const std::vector<section> &sections)
{
    for (note &n : part.notes) {
        double loudness = 1.0;
        for (const section &s : sections)
            if (n.tick >= s.first_bar * ticks_per_bar) loudness = s.loudness;
        n.velocity = std::clamp(int(std::lround(n.velocity * loudness)), 1, 127);
    }
}

}  // namespace

midi_song make_match_music()
{
    const int lift = 2;  // the key change: D minor to E minor
    const std::vector<section> sections = {
        {hook, 0, hook_chords, 0, hook_theme, &band::lead, 1.0},
        {verse, 8, verse_chords, 0, verse_line, &band::verse_lead, 0.82},
        {chorus, 24, chorus_chords, 0, chorus_theme, &band::chorus_lead, 1.0},
        {breakdown, 40, {"Dm", "Dm", "Bb", "Bb", "Gm", "Gm", "A", "A"}, 0, breakdown_climb, &band::brass, 0.85},
        {chorus, 48, chorus_chords, lift, chorus_theme, &band::chorus_lead, 1.14},
        {hook, 64, hook_chords, lift, hook_theme, &band::lead, 1.1},
        {turnaround, 72, {"C", "D", "Bb", "C", "Dm", "Bb", "Gm", "A"}, 0, turnaround_line, &band::solo_lead, 0.95},
    };

    band b;
    int bars = 0;
    for (const section &s : sections) {
        int count = int(s.chords.size());
        for (int i = 0; i < count; i++) {
            bool fill = i % 8 == 7 && s.style != breakdown;
            add_backing(b, s.first_bar + i, s.chords[size_t(i)], s.transpose, s.style, fill);
        }
        int t = s.first_bar * ticks_per_bar;
        add_melody(b.*s.voice, t, s.melody, s.style == verse ? 92 : 100, s.transpose);
        // The choruses get the brass an octave under the lead; the lifted
        // one the square lead an octave over it as well.
        if (s.style == chorus) add_melody(b.brass, t, s.melody, 80, s.transpose - 12);
        if (s.style == chorus && s.transpose) add_melody(b.lead, t, s.melody, 70, s.transpose + 12);
        // Every section opens on a crash.
        add_note(b.drums, t, ticks_per_step, s.transpose ? drum_crash_2 : drum_crash, 108);
        bars = s.first_bar + count;
    }
    // The breakdown's last bar rolls up into the lifted chorus.
    add_pattern(b.drums, 47 * ticks_per_bar, {drum_snare}, "xoxo xoxo xxxx XXXX", 70);

    vary_velocities(b.drums, 8, 41);
    vary_velocities(b.power, 6, 42);
    vary_velocities(b.chug, 8, 43);
    vary_velocities(b.bass, 5, 44);
    add_lead_expression(b.lead, 51);
    add_lead_expression(b.verse_lead, 52);
    add_lead_expression(b.chorus_lead, 53);
    add_lead_expression(b.solo_lead, 54);

    std::vector<instrument_part> parts = {b.lead,  b.brass, b.power,      b.chug,       b.bass,
                                          b.strings, b.drums, b.verse_lead, b.chorus_lead, b.solo_lead};
    for (instrument_part &p : parts) follow_the_form(p, sections);
    return make_song(140, parts, bars * ticks_per_bar);
}
