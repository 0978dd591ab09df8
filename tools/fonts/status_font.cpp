// SPDX-License-Identifier: GPL-3.0-or-later
// The status font: Terminus Bold 6x12, trimmed to 6x10 so two status lines
// stack 10 pixels apart. The strike's top two rows are empty for all but a
// few glyphs; marks that start there (quotes, caret, grave) move down, and
// the dots of i and j lose their top row. Its one-pixel strokes are then
// thickened to two pixels, to the right, wherever that leaves a counter or a
// gap open and keeps the cell's last column clear, so the small status
// lines read as firmly as the rest of the screen.
#include "fonts/font_rasteriser.h"

namespace {

constexpr int STRIKE_HEIGHT = 12;
constexpr int CUT_ROWS = 2;
constexpr int HEIGHT = 10;

font_glyph trim(const font_glyph &g)
{
    int top = g.h, bottom = -1;
    for (int y = 0; y < g.h; ++y)
        for (int x = 0; x < g.w; ++x)
            if (g.bits[size_t(y * g.w + x)]) {
                if (y < top) top = y;
                bottom = y;
            }
    // A mark that lies wholly high up keeps its shape and moves down.
    int shift = (top < CUT_ROWS && bottom < HEIGHT / 2) ? CUT_ROWS - top : 0;
    font_glyph out;
    out.w = g.w;
    out.h = HEIGHT;
    out.bits.assign(size_t(out.w * out.h), 0);
    for (int y = 0; y < g.h; ++y) {
        int oy = y + shift - CUT_ROWS;
        if (oy < 0 || oy >= HEIGHT) continue;
        for (int x = 0; x < g.w; ++x) out.bits[size_t(oy * out.w + x)] = g.bits[size_t(y * g.w + x)];
    }
    return out;
}

// Doubles a stroke one pixel to its right where the pixel beyond is empty
// (so counters stay open) and the cell's spacing column stays free (so
// letters do not touch). Letters with three strokes side by side (M, W, m,
// w) have no room for it and stay as they are.
font_glyph embolden(const font_glyph &g)
{
    font_glyph out = g;
    auto at = [&](int x, int y) { return x < g.w && g.bits[size_t(y * g.w + x)] != 0; };
    for (int y = 0; y < g.h; ++y) {
        int strokes = 0;
        for (int x = 0; x < g.w; ++x) strokes += at(x, y) && (x == 0 || !at(x - 1, y));
        if (strokes >= 3) return out;
    }
    bool spacing_free = true;
    for (int y = 0; y < g.h; ++y) spacing_free = spacing_free && !at(g.w - 1, y);
    int last = spacing_free ? g.w - 2 : g.w - 1;
    for (int y = 0; y < g.h; ++y)
        for (int x = 0; x + 1 <= last; ++x)
            if (at(x, y) && !at(x + 1, y) && !at(x + 2, y)) out.bits[size_t(y * g.w + x + 1)] = 1;
    return out;
}

}  // namespace

mono_font make_status_font()
{
    mono_font strike = rasterise_strike(TERMINUS_BOLD_PATH, STRIKE_HEIGHT);
    mono_font font;
    font.first = strike.first;
    for (const font_glyph &g : strike.glyphs) font.glyphs.push_back(embolden(trim(g)));
    return font;
}
