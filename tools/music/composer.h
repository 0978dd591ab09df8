// SPDX-License-Identifier: GPL-3.0-or-later
// A small composition kit: instrument parts made of notes, written from
// melody lines, step patterns and chord names, then turned into a song.
// Everything is plain data and pure functions, so a song is the same bytes
// on every build.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "assets.h"

// Musical time in MIDI ticks: 96 to a quarter note, bars of four quarters,
// step patterns counted in sixteenths.
constexpr int ticks_per_quarter = 96;
constexpr int ticks_per_step = ticks_per_quarter / 4;
constexpr int ticks_per_bar = 4 * ticks_per_quarter;
constexpr int drum_channel = 9;

struct note {
    int tick = 0, length = 0, key = 60, velocity = 100;
};

// A channel message other than a note: a controller change or a pitch
// bend (value -8192..8191, two semitones either way).
struct channel_event {
    enum kind_name { CONTROLLER, BEND } kind = CONTROLLER;
    int tick = 0, number = 0, value = 0;
};

// One instrument on one MIDI channel. `program` is the General MIDI
// program counted from 0; the drum channel ignores it.
struct instrument_part {
    int channel = 0;
    int program = 0;
    int volume = 100;   // controller 7
    int pan = 64;       // controller 10
    std::vector<note> notes;
    std::vector<channel_event> events;
};

instrument_part make_part(int channel, int program, int volume = 100, int pan = 64);
instrument_part make_drum_part(int volume = 100);

// "C4" is key 60; sharps "F#3", flats "Bb5".
int note_key(const std::string &name);

void add_note(instrument_part &part, int tick, int length, int key, int velocity);
void add_chord(instrument_part &part, int tick, int length, const std::vector<int> &keys, int velocity);

// A melody line: tokens "E5:2" (key and length in sixteenths), "r:4" a rest,
// "E5" alone lasts two sixteenths. A token may end in '>' for an accent.
// Returns the tick after the last token.
int add_melody(instrument_part &part, int tick, const std::string &line, int velocity, int transpose = 0);

// A step pattern, one character a sixteenth: 'X' accented hit, 'x' hit,
// 'o' soft hit, '-' holds the previous hit, '.' silence, ' ' and '|' are
// ignored (for readability). Every hit plays all `keys`. The pattern is
// played `repeats` times in a row; returns the tick after the last step.
int add_pattern(instrument_part &part, int tick, const std::vector<int> &keys, const std::string &steps,
                int velocity, int repeats = 1);

// A broken chord: `steps` is read like a step pattern ('X', 'x', 'o' hits,
// '-' holds, '.' silence), but each hit plays one key only: the next of
// `order`, which lists indices into `keys` and starts over when used up.
// Returns the tick after the last step.
int add_arpeggio(instrument_part &part, int tick, const std::vector<int> &keys, const std::vector<int> &order,
                 const std::string &steps, int velocity);

// Keys of a chord named like "C", "Am", "G7", "Fmaj7", "Dm7", "Esus4",
// "Bdim", optionally with a bass note "C/E" (the bass is not included).
// The root is placed in the octave starting at `low_key`.
std::vector<int> chord_keys(const std::string &name, int low_key);
// The root key of a chord name, in the octave starting at `low_key`.
int chord_root(const std::string &name, int low_key);

// Nudges every note's velocity by up to `amount` either way, by a fixed
// pseudo-random sequence from `seed`, so repeated patterns sound played
// rather than stamped. The same seed gives the same song.
void vary_velocities(instrument_part &part, int amount, uint32_t seed);

// Plays a lead part as a player would: its long notes swell (the channel
// volume rises from a little under the part's volume to it over the first
// half of the note), and a few of them are scooped into from a semitone
// below or fall off a semitone at their end, the notes picked by a fixed
// pseudo-random sequence from `seed`. Only for parts that play one note at
// a time, as a bend moves the whole channel.
void add_lead_expression(instrument_part &part, uint32_t seed);

// A song of the given tempo: a conductor track (tempo, 4/4) and one track
// per part, every track ending exactly at `length` ticks. Notes are cut so
// that none sounds past `length`.
midi_song make_song(int beats_per_minute, const std::vector<instrument_part> &parts, int length);

// General MIDI programs (from 0) and drum keys that freepats provides; the
// patch set is built from those the songs actually play.
enum gm_program {
    gm_acoustic_piano = 0, gm_electric_piano = 4, gm_chorused_piano = 5, gm_clavinet = 7,
    gm_celesta = 8, gm_glockenspiel = 9, gm_xylophone = 13, gm_tubular_bells = 14,
    gm_organ = 16, gm_accordion = 21, gm_muted_guitar = 28, gm_overdriven_guitar = 29,
    gm_distortion_guitar = 30, gm_finger_bass = 33, gm_pick_bass = 34, gm_slap_bass = 36,
    gm_synth_bass = 38, gm_violin = 40, gm_cello = 42, gm_pizzicato = 45, gm_timpani = 47,
    gm_strings = 48, gm_voice_oohs = 53, gm_trumpet = 56, gm_trombone = 57, gm_french_horn = 60,
    gm_brass = 61, gm_alto_sax = 65, gm_clarinet = 71, gm_piccolo = 72, gm_flute = 73,
    gm_pan_flute = 75, gm_ocarina = 79, gm_square_lead = 80, gm_charang = 84, gm_halo_pad = 94,
    gm_steel_drums = 114,
};
enum gm_drum {
    drum_kick = 36, drum_side_stick = 37, drum_snare = 38, drum_clap = 39, drum_snare_2 = 40,
    drum_low_tom = 41, drum_closed_hat = 42, drum_mid_tom = 45, drum_pedal_hat = 44,
    drum_open_hat = 46, drum_high_tom = 48, drum_crash = 49, drum_ride = 51, drum_tambourine = 54,
    drum_splash = 55, drum_cowbell = 56, drum_crash_2 = 57, drum_shaker = 82,
};
