// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/datafile_check.h"

#include <string>

#include "present/catalogue.h"
#include "present/data_path.h"
#include "present/datafile_scan.h"

namespace {

// Counts entries up to the DAT_END terminator; the checks below compare it first so that no index
// past the end is read.
int object_count(const DATAFILE *d)
{
    int n = 0;
    while (d[n].type != DAT_END) ++n;
    return n;
}

// A present object of bitmap type, 8-bit depth and at least min_w by min_h pixels; the defaults
// only ask for a non-empty one.
bool is_bitmap(const DATAFILE *d, int n, int min_w = 1, int min_h = 1)
{
    if (d[n].type != DAT_BITMAP || !d[n].dat) return false;
    const BITMAP *b = static_cast<const BITMAP *>(d[n].dat);
    return b->w >= min_w && b->h >= min_h && bitmap_color_depth(const_cast<BITMAP *>(b)) == 8;
}

bool is_kind(const DATAFILE *d, int n, int type) { return d[n].type == type && d[n].dat; }

}  // namespace

bool check_images_datafile(const DATAFILE *d)
{
    if (!d) return false;
    int count = object_count(d);
    // Only objects 0 to 18 must exist; the sounds from 19 on are checked below only when the count
    // reaches them.
    if (count < IMAGES_REQUIRED_COUNT) return false;
    for (int n : {PLACE_SOUND, REFUSAL_SOUND, CLICK_SOUND, EXPLOSION_SOUND})
        if (!is_kind(d, n, DAT_SAMPLE)) return false;
    // The sounds past the required objects may be missing; those there must
    // be samples.
    for (int n : {WHOOSH_SOUND, IMPACT_SOUND, THUMP_SOUND, CHAIN_TONE})
        if (n < count && !is_kind(d, n, DAT_SAMPLE)) return false;
    for (int n : {MATCH_MUSIC, MENU_MUSIC, VICTORY_MUSIC, SELECT_MUSIC})
        if (!is_kind(d, n, DAT_MIDI)) return false;
    for (int n : {STATUS_FONT, MAIN_FONT})
        if (!is_kind(d, n, DAT_FONT)) return false;
    // The palette data must hold a whole PALETTE, so reading all its entries through game_palette
    // stays inside the object.
    if (!is_kind(d, GAME_PALETTE, DAT_PALETTE) || d[GAME_PALETTE].size < long(sizeof(PALETTE)))
        return false;
    // Pieces, the frame tile and the wall pictures must each be at least 32 by 31 pixels.
    for (int n : {PIECE_PICTURE_1, PIECE_PICTURE_2, FRAME_TILE, WALL_PICTURE_3, WALL_PICTURE_2,
                  WALL_PICTURE_1})
        if (!is_bitmap(d, n, 32, 31)) return false;
    // The help picture must be at least 640 by 363; the menu picture only needs a width of 640.
    return is_bitmap(d, HELP_PICTURE, 640, 363) && is_bitmap(d, MENU_PICTURE, 640, 1);
}

bool check_select_datafile(const DATAFILE *d)
{
    // The 20 objects are four bitmaps per character and voices 16 to 19; character 3, for
    // instance, uses bitmaps 6, 7, 14 and 15 and voice 19.
    if (!d || object_count(d) < SELECT_OBJECT_COUNT) return false;
    for (int i = 0; i < 4; ++i) {
        for (int n : {left_portrait(i), left_chosen_picture(i), right_portrait(i), right_chosen_picture(i)})
            if (!is_bitmap(d, n)) return false;
        if (!is_kind(d, character_voice(i), DAT_SAMPLE)) return false;
    }
    return true;
}

bool check_character_datafile(const DATAFILE *d, int highest_frame)
{
    // A highest_frame of 5 needs at least 6 objects, frames 0 to 5.
    if (!d || object_count(d) < highest_frame + 1) return false;
    for (int n = 0; n <= highest_frame; ++n)
        if (!is_bitmap(d, n)) return false;
    return true;
}

namespace {

// The library's loader only sees a file the scan passed.
DATAFILE *load_scanned_datafile(const char *name)
{
    std::string path = data_file_path(name);
    if (!datafile_is_sound(path.c_str())) return nullptr;
    return load_datafile(path.c_str());
}

}  // namespace

namespace {

// A loaded datafile that fails its check is released again.
DATAFILE *kept_if_it_passes(DATAFILE *d, bool passes)
{
    // A null d means loading failed and is passed on as it is.
    if (d && !passes) {
        unload_datafile(d);
        return nullptr;
    }
    return d;
}

}  // namespace

DATAFILE *load_checked_datafile(const char *name, bool (*check)(const DATAFILE *))
{
    DATAFILE *d = load_scanned_datafile(name);
    // The short-circuit runs check only on a loaded file, so it never sees null.
    return kept_if_it_passes(d, d && check(d));
}

DATAFILE *load_character_datafile(const char *name, int highest_frame)
{
    DATAFILE *d = load_scanned_datafile(name);
    return kept_if_it_passes(d, d && check_character_datafile(d, highest_frame));
}
