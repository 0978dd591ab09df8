// SPDX-License-Identifier: GPL-3.0-or-later
// The main font: League Spartan Bold, a geometric display face, at 16
// pixels, so its stems and bars come out two pixels thick and hold their
// shape when the victory banner stretches the text several times over.
// Twenty rows high like the menu rows it sits in, with the capitals
// centred in the box.
#include "fonts/font_rasteriser.h"

namespace {

constexpr int PIXEL_SIZE = 16, BOX_HEIGHT = 20, BASELINE = 15;
constexpr int DOT_ROWS = 3;

// At this size the exclamation mark's stem runs into its dot, and "Kirr!"
// would read "Kirrl": clear the row above the dot.
void part_stem_from_dot(font_glyph &g)
{
    int bottom = -1;
    for (int y = 0; y < g.h; ++y)
        for (int x = 0; x < g.w; ++x)
            if (g.bits[size_t(y * g.w + x)]) bottom = y;
    int gap = bottom - DOT_ROWS;
    if (gap < 0) return;
    for (int x = 0; x < g.w; ++x) g.bits[size_t(gap * g.w + x)] = 0;
}

}  // namespace

mono_font make_main_font()
{
    mono_font font = rasterise_outline(LEAGUE_SPARTAN_BOLD_PATH, PIXEL_SIZE, BOX_HEIGHT, BASELINE, 0);
    part_stem_from_dot(font.glyphs[size_t('!' - font.first)]);
    return font;
}
