// SPDX-License-Identifier: GPL-3.0-or-later
// The main font: League Spartan Bold, a geometric display face, at 16
// pixels, so its stems and bars come out two pixels thick and hold their
// shape when the victory banner stretches the text several times over.
// Twenty rows high like the menu rows it sits in, with the capitals
// centred in the box.
//
// The banner stretches a glyph's pixels into blocks several times wider
// and taller. Where two strokes rows apart join by a single pixel or only
// at a corner, as the rasteriser leaves curves and diagonals, the stretched
// stroke falls apart into separate slabs; so every such join is widened to
// two pixels, the way a diagonal stroke as heavy as the two-pixel stems
// would be drawn by hand.
#include "fonts/font_rasteriser.h"

#include <algorithm>
#include <vector>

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

struct ink_run {
    int first, last;
};

std::vector<ink_run> runs_of_row(const font_glyph &g, int y)
{
    std::vector<ink_run> runs;
    for (int x = 0; x < g.w; ++x) {
        if (!g.bits[size_t(y * g.w + x)]) continue;
        int last = x;
        while (last + 1 < g.w && g.bits[size_t(y * g.w + last + 1)]) ++last;
        runs.push_back({x, last});
        x = last;
    }
    return runs;
}

bool ink_at(const font_glyph &g, int x, int y) { return x >= 0 && x < g.w && g.bits[size_t(y * g.w + x)]; }

// Widens every join between a run and a run in the row below it to two
// pixels, by growing one of them toward the other: the wider one first, so
// the bar over a bowl reaches out over its sides rather than the sides
// closing in on the counter. A run never grows to within two pixels of its
// neighbour in the row, so counters stay open; runs one pixel wide (the
// tips of curves and marks) are left as they are.
void join_strokes(font_glyph &g)
{
    for (int y = 0; y + 1 < g.h; ++y) {
        for (const ink_run &upper : runs_of_row(g, y)) {
            if (upper.last == upper.first) continue;
            for (const ink_run &lower : runs_of_row(g, y + 1)) {
                if (lower.last == lower.first) continue;
                bool touch = lower.first <= upper.last + 1 && lower.last >= upper.first - 1;
                int shared = std::min(upper.last, lower.last) - std::max(upper.first, lower.first) + 1;
                if (!touch || shared >= 2) continue;
                bool lower_first = lower.last - lower.first >= upper.last - upper.first;
                for (int row : {lower_first ? y + 1 : y, lower_first ? y : y + 1}) {
                    int dir = (row == y + 1) == (upper.first < lower.first) ? -1 : 1;
                    int x = row == y + 1 ? (dir < 0 ? lower.first - 1 : lower.last + 1)
                                         : (dir < 0 ? upper.first - 1 : upper.last + 1);
                    while (shared < 2 && x >= 0 && x < g.w && !ink_at(g, x + dir, row) && !ink_at(g, x + 2 * dir, row)) {
                        g.bits[size_t(row * g.w + x)] = 1;
                        x += dir;
                        ++shared;
                    }
                }
            }
        }
    }
}

// Where a diagonal arm leaves a stem, as in K, k and R, the rasteriser
// leaves a slit one pixel wide between them in the row next to the
// junction; stretched, that slit cuts the arm off the stem as a slab of its
// own. The slit is filled where the stem runs on straight through the row,
// the row on one side bridges the slit and the arm runs on into the row on
// the other side.
void close_crotches(font_glyph &g)
{
    const font_glyph before = g;
    auto at = [&](int x, int y) { return y >= 0 && y < before.h && ink_at(before, x, y); };
    for (int y = 1; y + 1 < g.h; ++y) {
        std::vector<ink_run> row = runs_of_row(before, y);
        for (size_t k = 0; k + 1 < row.size(); ++k) {
            const ink_run &stem = row[k], &arm = row[k + 1];
            int slit = stem.last + 1;
            if (arm.first != slit + 1 || stem.last == stem.first) continue;
            bool straight = true;
            for (int x = stem.first; x <= stem.last; ++x) straight = straight && at(x, y - 1) && at(x, y + 1);
            if (!straight || at(stem.first - 1, y - 1) || at(stem.first - 1, y + 1)) continue;
            for (int side : {-1, 1}) {
                bool bridged = at(slit, y + side);
                bool arm_runs_on = false;
                for (int x = arm.first; x <= arm.last + 1; ++x) arm_runs_on = arm_runs_on || at(x, y - side);
                if (bridged && arm_runs_on && !at(slit, y - side)) g.bits[size_t(y * g.w + slit)] = 1;
            }
        }
    }
}

}  // namespace

mono_font make_main_font()
{
    mono_font font = rasterise_outline(LEAGUE_SPARTAN_BOLD_PATH, PIXEL_SIZE, BOX_HEIGHT, BASELINE, 0);
    for (font_glyph &g : font.glyphs) {
        join_strokes(g);
        close_crotches(g);
    }
    part_stem_from_dot(font.glyphs[size_t('!' - font.first)]);
    return font;
}
