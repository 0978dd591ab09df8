// SPDX-License-Identifier: GPL-3.0-or-later
#include "fonts/title_lettering.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <ft2build.h>
#include FT_FREETYPE_H

const char *const DEJAVU_SANS_BOLD_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Loads the face and sizes it, sums the advances of all characters to size a canvas, draws every
// glyph's coverage into it, then crops the canvas to the box around its nonzero pixels.
coverage_map render_lettering(const std::string &text, int pixel_size)
{
    FT_Library lib;
    FT_Face face;
    // If FreeType cannot start or the face cannot be opened, the whole program stops with status
    // 1; the function never returns an empty map for this.
    if (FT_Init_FreeType(&lib) || FT_New_Face(lib, DEJAVU_SANS_BOLD_PATH, 0, &face)) {
        std::fprintf(stderr, "kirr_data: cannot open %s (install fonts-dejavu-core)\n", DEJAVU_SANS_BOLD_PATH);
        std::exit(1);
    }
    FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixel_size));
    // FreeType size metrics are 26.6 fixed point, so shifting right by 6 keeps whole pixels; the
    // descender is negative, so the difference is the full line height.
    int ascender = int(face->size->metrics.ascender >> 6);
    int height = int((face->size->metrics.ascender - face->size->metrics.descender) >> 6);

    // First pass: total advance; second pass: draw into a generous canvas.
    int width = 0;
    for (unsigned char ch : text) {
        FT_Load_Char(face, ch, FT_LOAD_DEFAULT);
        width += int(face->glyph->advance.x >> 6);
    }
    coverage_map canvas;
    // The canvas leaves a quarter of the pixel size of margin on the left and top, where the pen
    // and baseline start, so glyphs that overhang their advance still land inside; any pixel that
    // still falls outside is skipped below.
    canvas.w = width + pixel_size;
    canvas.h = height + pixel_size / 2;
    canvas.value.assign(size_t(canvas.w * canvas.h), 0);
    int pen = pixel_size / 4;
    for (unsigned char ch : text) {
        FT_Load_Char(face, ch, FT_LOAD_RENDER);
        FT_GlyphSlot g = face->glyph;
        for (int y = 0; y < int(g->bitmap.rows); ++y)
            for (int x = 0; x < int(g->bitmap.width); ++x) {
                int ox = pen + g->bitmap_left + x, oy = pixel_size / 4 + ascender - g->bitmap_top + y;
                if (ox < 0 || oy < 0 || ox >= canvas.w || oy >= canvas.h) continue;
                uint8_t &v = canvas.value[size_t(oy * canvas.w + ox)];
                // Taking the larger value, rather than adding, keeps overlapping neighbours from
                // exceeding 255 or darkening where they touch.
                v = std::max(v, g->bitmap.buffer[y * g->bitmap.pitch + x]);
            }
        pen += int(g->advance.x >> 6);
    }
    FT_Done_Face(face);
    FT_Done_FreeType(lib);

    int x0 = canvas.w, y0 = canvas.h, x1 = -1, y1 = -1;
    for (int y = 0; y < canvas.h; ++y)
        for (int x = 0; x < canvas.w; ++x)
            if (canvas.at(x, y)) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    coverage_map out;
    // Text with no ink, such as an empty string or only spaces, gives a 0 by 0 map with no values.
    if (x1 < 0) return out;
    out.w = x1 - x0 + 1;
    out.h = y1 - y0 + 1;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) out.value.push_back(uint8_t(canvas.at(x, y)));
    return out;
}
