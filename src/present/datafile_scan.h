// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a datafile through the packfile functions, the way the library's
// loader will, before the loader sees it. The loader trusts every count and
// size it reads and allocates what they say; a file whose structure does not
// hold together (objects cut short, absurd sizes, kinds the game never uses)
// is refused here, so a broken file is only ever "cannot be loaded".
#pragma once

// Limits on what a game datafile may hold.
constexpr long DATAFILE_MAX_OBJECTS = 65536;           // objects in one (nested) file
constexpr int DATAFILE_MAX_NESTING = 4;                // datafiles inside datafiles
constexpr int DATAFILE_MAX_PICTURE_SIDE = 4096;        // bitmap width and height
constexpr int DATAFILE_MAX_GLYPH_SIDE = 1024;          // font character width and height
constexpr long DATAFILE_MAX_FONT_CHARACTERS = 65536;   // in all ranges of one font
constexpr long DATAFILE_MAX_OBJECT_BYTES = 64L << 20;  // one object's data
constexpr long DATAFILE_MAX_PROPERTY_BYTES = 65536;    // one property text

// True when the file at `path` is a datafile, unpacked or packed as a
// whole, whose every object is complete and of a kind the library can load
// safely: bitmaps of 8 bits, palettes, monochrome fonts, samples, MIDI songs
// with well-formed tracks, nested datafiles and plain data blocks. Objects
// compressed on their own are refused.
bool datafile_is_sound(const char *path);

// The same checks for one object's data, as it lies in its chunk; used by
// the scan and by the tests. `type` is the object's type id (DAT_BITMAP...).
bool object_data_is_sound(long type, const unsigned char *data, long size);
