// SPDX-License-Identifier: GPL-3.0-or-later
// Datafiles built in memory for the unit tests: every picture is a solid
// block of its own colour, so a pixel on a layer tells which picture was
// drawn there.
#pragma once
#include <vector>

#include "present/allegro.h"

// A datafile array closed by a DAT_END entry. Everything it made is kept
// in `made` as well, so entries can be swapped or cut off in a test and
// the objects are still released at the end.
struct fake_datafile {
    std::vector<DATAFILE> objects;
    std::vector<DATAFILE> made;

    fake_datafile() = default;
    fake_datafile(const fake_datafile &) = delete;
    fake_datafile &operator=(const fake_datafile &) = delete;
    ~fake_datafile();

    DATAFILE *data() { return objects.data(); }
};

// Makers of single objects, owned by `d` (not yet placed in the array).
DATAFILE fake_bitmap(fake_datafile &d, int width, int height, int colour);
DATAFILE fake_sample(fake_datafile &d);
DATAFILE fake_midi(fake_datafile &d);
DATAFILE fake_palette(fake_datafile &d);
DATAFILE fake_font();  // Allegro's own font, never released

// Appends the closing DAT_END entry.
void close_fake_datafile(fake_datafile &d);
// Cuts the array to `count` objects (plus DAT_END).
void cut_fake_datafile(fake_datafile &d, int count);

// The colour every pixel of an images.dat picture holds.
constexpr int picture_colour(int object) { return 20 + object; }
// The object whose picture colour this is, or -1.
int picture_with_colour(int colour);

// images.dat with all 23 objects of the kinds the game takes them to be.
void make_fake_images(fake_datafile &d);
// select.dat: 16 portraits and 4 voices.
void make_fake_select(fake_datafile &d);

// Character frames: each frame has its own size and colour, different for
// the two players' files.
constexpr int frame_width(int player, int frame) { return 30 + 3 * frame + 2 * player; }
constexpr int frame_height(int player, int frame) { return 60 + 5 * frame + player; }
constexpr int frame_colour(int player, int frame) { return 80 + 20 * player + frame; }
void make_fake_character(fake_datafile &d, int player, int frames);

// The backdrop a match would show: a pattern of colours 150..199, none of
// them a picture, frame or role colour.
int backdrop_colour_at(int x, int y);
