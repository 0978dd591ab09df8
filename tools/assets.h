// SPDX-License-Identifier: GPL-3.0-or-later
// What the data builder's parts hand each other: the objects that go into
// the game's datafiles, in plain form, before they are written.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "image.h"

// A monochrome font: one range of characters, each glyph a bitmap of 0/1.
struct font_glyph {
    int w = 0, h = 0;
    std::vector<uint8_t> bits;  // w*h values, 1 = ink
};
struct mono_font {
    int first = 32;              // first character code
    std::vector<font_glyph> glyphs;  // consecutive codes from `first`
};

// A standard MIDI file's content: divisions and up to 32 tracks of raw
// track bytes (without the "MTrk" header and length).
struct midi_song {
    int divisions = 96;
    std::vector<std::vector<uint8_t>> tracks;
};

// A mono sample, 8 or 16 bits. Data is signed here (-32768..32767 for
// 16 bits, -128..127 for 8 bits); the writer converts it to the unsigned
// form the datafile holds.
struct sound_sample {
    int bits = 16;
    int frequency = 22050;
    std::vector<int16_t> data;
};

// One datafile object of any kind, with the name `dat -l` shows.
struct dat_object {
    enum kind_t { BITMAP, PALETTE, FONT, MIDI, SAMPLE } kind;
    std::string name;
    image bitmap;
    mono_font font;
    midi_song midi;
    sound_sample sample;
};

// Writes an uncompressed Allegro datafile; returns false on failure.
bool write_datafile(const std::string &path, const std::vector<dat_object> &objects);
// Writes an 8-bit PCX picture with the game palette; returns false on failure.
bool write_pcx(const std::string &path, const image &img);

dat_object bitmap_object(const std::string &name, const image &img);
dat_object palette_object(const std::string &name);
dat_object font_object(const std::string &name, const mono_font &font);
dat_object midi_object(const std::string &name, const midi_song &song);
dat_object sample_object(const std::string &name, const sound_sample &sample);

// ---- the parts of the builder, each in its own files ----

// Fonts rasterised with FreeType (status font: fixed width; main font: bold).
mono_font make_status_font();
mono_font make_main_font();

// Board art, 32x31 each.
image make_piece(int player);        // player 1 or 2
image make_frame_tile();
image make_wall(int hits_left);      // 3, 2 or 1

// Menu picture (640 wide, the title and art in its top 117 rows) and the
// help picture (640x363), drawn with the two fonts.
image make_menu_picture(const mono_font &main_font, const mono_font &status_font);
image make_help_picture(const mono_font &main_font, const mono_font &status_font);

// Background scenes, 320x240, n = 1..6.
image make_backdrop(int n);

// Music: the four General MIDI pieces.
midi_song make_match_music();
midi_song make_menu_music();
midi_song make_victory_music();
midi_song make_select_music();

// Effects.
sound_sample make_place_sound();
sound_sample make_refusal_sound();
sound_sample make_click_sound();
sound_sample make_explosion_sound();
// The fight: an attack swinging, a blow landing, the loser hitting the floor.
sound_sample make_whoosh_sound();
sound_sample make_impact_sound();
sound_sample make_thump_sound();
// The tone a chain reaction climbs on, one step a pass.
sound_sample make_chain_tone();

// Fighters: the frames of character c (0..3) for player p (1 faces right,
// 2 faces left); frame n is element n.
std::vector<image> make_fighter_frames(int character, int player);

// Character select: portrait and chosen picture of character c on the
// left (side 1) or right (side 2) half; the voice of character c.
image make_portrait(int character, int side);
image make_chosen_picture(int character, int side);
sound_sample make_voice(int character);

// The program's icon, 48x48 in the game palette, index 0 transparent.
image make_icon();
// Writes a picture as an RGBA PNG, index 0 transparent unless told
// otherwise; false on failure.
bool write_png(const std::string &path, const image &img, bool index0_transparent = true);
