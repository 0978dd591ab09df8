// SPDX-License-Identifier: GPL-3.0-or-later
#include "fonts/font_rasteriser.h"

#include <cstdio>
#include <cstdlib>

#include <ft2build.h>
#include FT_FREETYPE_H

const char *const TERMINUS_BOLD_PATH = "/usr/share/fonts/opentype/terminus/terminus-bold.otb";

namespace {

[[noreturn]] void fail(const std::string &path, const char *what)
{
    std::fprintf(stderr, "kirr_data: %s: %s (install fonts-terminus-otb)\n", path.c_str(), what);
    std::exit(1);
}

}  // namespace

mono_font rasterise_strike(const std::string &path, int pixel_height)
{
    FT_Library lib;
    FT_Face face;
    if (FT_Init_FreeType(&lib)) fail(path, "FreeType does not start");
    if (FT_New_Face(lib, path.c_str(), 0, &face)) fail(path, "cannot open the font");
    int strike = -1;
    for (int i = 0; i < face->num_fixed_sizes; ++i)
        if (face->available_sizes[i].height == pixel_height) strike = i;
    if (strike < 0 || FT_Select_Size(face, strike)) fail(path, "no bitmap strike of that height");

    int ascender = int(face->size->metrics.ascender >> 6);
    mono_font font;
    font.first = 32;
    for (int ch = 32; ch <= 126; ++ch) {
        if (FT_Load_Char(face, FT_ULong(ch), FT_LOAD_RENDER | FT_LOAD_TARGET_MONO)) fail(path, "a glyph is missing");
        FT_GlyphSlot g = face->glyph;
        font_glyph out;
        out.w = int(g->advance.x >> 6);
        out.h = pixel_height;
        out.bits.assign(size_t(out.w * out.h), 0);
        for (int y = 0; y < int(g->bitmap.rows); ++y)
            for (int x = 0; x < int(g->bitmap.width); ++x) {
                bool ink = (g->bitmap.buffer[y * g->bitmap.pitch + x / 8] >> (7 - x % 8)) & 1;
                int ox = x + g->bitmap_left, oy = y + ascender - g->bitmap_top;
                if (ink && ox >= 0 && ox < out.w && oy >= 0 && oy < out.h) out.bits[size_t(oy * out.w + ox)] = 1;
            }
        font.glyphs.push_back(out);
    }
    FT_Done_Face(face);
    FT_Done_FreeType(lib);
    return font;
}
