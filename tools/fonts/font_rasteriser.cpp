// SPDX-License-Identifier: GPL-3.0-or-later
#include "fonts/font_rasteriser.h"

#include <cstdio>
#include <cstdlib>

#include <ft2build.h>
#include FT_FREETYPE_H

const char *const TERMINUS_BOLD_PATH = "/usr/share/fonts/opentype/terminus/terminus-bold.otb";
const char *const LEAGUE_SPARTAN_BOLD_PATH = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf";

namespace {

[[noreturn]] void fail(const std::string &path, const char *what)
{
    // Any failure ends the whole builder with exit status 1 instead of returning an error.
    std::fprintf(stderr, "kirr_data: %s: %s (install the font packages of scripts/packages.txt)\n", path.c_str(), what);
    std::exit(1);
}

// The glyph in FreeType's slot, rendered one bit a pixel, on a box of the
// given size with the baseline `baseline` rows from the top.
font_glyph take_glyph(FT_GlyphSlot g, int w, int h, int baseline)
{
    font_glyph out;
    out.w = w;
    out.h = h;
    out.bits.assign(size_t(out.w * out.h), 0);
    for (int y = 0; y < int(g->bitmap.rows); ++y)
        for (int x = 0; x < int(g->bitmap.width); ++x) {
            // The mono bitmap packs eight pixels per byte, most significant bit first, with rows
            // pitch bytes apart.
            bool ink = (g->bitmap.buffer[y * g->bitmap.pitch + x / 8] >> (7 - x % 8)) & 1;
            // bitmap_left shifts the ink right from the pen position, and bitmap_top is the ink's
            // height above the baseline. Ink falling outside the box is dropped.
            int ox = x + g->bitmap_left, oy = y + baseline - g->bitmap_top;
            if (ink && ox >= 0 && ox < out.w && oy >= 0 && oy < out.h) out.bits[size_t(oy * out.w + ox)] = 1;
        }
    return out;
}

// Opens the face, lets `size` choose its size, and takes characters
// 32..126 loaded with the given flags.
template <class sizer>
mono_font rasterise(const std::string &path, sizer size, FT_Int32 load_flags, int box_height, int baseline, int tracking)
{
    FT_Library lib;
    FT_Face face;
    if (FT_Init_FreeType(&lib)) fail(path, "FreeType does not start");
    if (FT_New_Face(lib, path.c_str(), 0, &face)) fail(path, "cannot open the font");
    size(face);
    // A negative baseline means the face's ascender is used, converted from 26.6 fixed point to
    // whole pixels.
    if (baseline < 0) baseline = int(face->size->metrics.ascender >> 6);
    mono_font font;
    // Glyph i holds character 32 + i, and a missing character fails the whole run, so the 95
    // glyphs leave no gaps.
    font.first = 32;
    for (int ch = 32; ch <= 126; ++ch) {
        if (FT_Load_Char(face, FT_ULong(ch), FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | load_flags))
            fail(path, "a glyph is missing");
        // The advance, in 26.6 units, is taken in whole pixels, plus the extra tracking.
        int w = int(face->glyph->advance.x >> 6) + tracking;
        font.glyphs.push_back(take_glyph(face->glyph, w, box_height, baseline));
    }
    FT_Done_Face(face);
    FT_Done_FreeType(lib);
    return font;
}

}  // namespace

mono_font rasterise_strike(const std::string &path, int pixel_height)
{
    auto pick_strike = [&](FT_Face face) {
        int strike = -1;
        for (int i = 0; i < face->num_fixed_sizes; ++i)
            if (face->available_sizes[i].height == pixel_height) strike = i;
        if (strike < 0 || FT_Select_Size(face, strike)) fail(path, "no bitmap strike of that height");
    };
    // Bitmap strikes use the face's ascender as the baseline and add no tracking.
    return rasterise(path, pick_strike, 0, pixel_height, -1, 0);
}

mono_font rasterise_outline(const std::string &path, int pixel_size, int box_height, int baseline, int tracking)
{
    auto set_size = [&](FT_Face face) {
        // A width of 0 tells FreeType to use the same value as the height.
        if (FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixel_size))) fail(path, "cannot take that size");
    };
    return rasterise(path, set_size, FT_LOAD_FORCE_AUTOHINT, box_height, baseline, tracking);
}
