// SPDX-License-Identifier: GPL-3.0-or-later
// The two fonts: the status font, Terminus trimmed to ten rows, keeps every
// glyph whole; the main font is bold display lettering with even strokes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "assets.h"
#include "fonts/font_rasteriser.h"

namespace {

int ink(const font_glyph &g)
{
    int n = 0;
    for (uint8_t b : g.bits) n += b;
    return n;
}

// Lowest and highest row with ink, -1 if none.
std::pair<int, int> ink_rows(const font_glyph &g)
{
    int top = -1, bottom = -1;
    for (int y = 0; y < g.h; ++y)
        for (int x = 0; x < g.w; ++x)
            if (g.bits[size_t(y * g.w + x)]) {
                if (top < 0) top = y;
                bottom = y;
            }
    return {top, bottom};
}

const font_glyph &glyph(const mono_font &f, char c) { return f.glyphs[size_t(c - f.first)]; }

// Whether a row without ink lies between the glyph's top and bottom ink:
// a dot kept apart from its stem.
bool has_blank_row_inside(const font_glyph &g)
{
    auto [top, bottom] = ink_rows(g);
    for (int y = top; y <= bottom; ++y) {
        int row = 0;
        for (int x = 0; x < g.w; ++x) row += g.bits[size_t(y * g.w + x)];
        if (row == 0) return true;
    }
    return false;
}

// The trimmed strike's ink, row for row, all there in the status glyph:
// the pixels of `strike` that the status glyph lacks once moved up by the
// cut rows.
int ink_lost(const font_glyph &strike, const font_glyph &status)
{
    int lost = 0;
    for (int y = 0; y < strike.h; ++y)
        for (int x = 0; x < strike.w; ++x) {
            if (!strike.bits[size_t(y * strike.w + x)]) continue;
            int sy = y - 2;
            lost += sy < 0 || sy >= status.h || !status.bits[size_t(sy * status.w + x)];
        }
    return lost;
}

TEST(status_font, trimming_keeps_all_ink_but_the_tops_of_the_i_and_j_dots)
{
    mono_font strike = rasterise_strike(TERMINUS_BOLD_PATH, 12);
    mono_font status = make_status_font();
    ASSERT_EQ(status.first, 32);
    ASSERT_EQ(status.glyphs.size(), 95u);
    for (int c = 32; c <= 126; ++c) {
        const font_glyph &g = glyph(status, char(c));
        EXPECT_EQ(g.h, 10) << char(c);
        EXPECT_EQ(g.w, glyph(status, ' ').w) << char(c);
        // Marks moved down (quotes, caret, grave) are checked by their
        // count of ink only.
        if (std::string("\"'^`").find(char(c)) != std::string::npos) {
            EXPECT_GE(ink(g), ink(glyph(strike, char(c)))) << char(c);
            continue;
        }
        int lost = ink_lost(glyph(strike, char(c)), g);
        if (c == 'i' || c == 'j') EXPECT_LE(lost, 2) << char(c);
        else EXPECT_EQ(lost, 0) << "character " << char(c);
    }
}


TEST(status_font, letters_share_a_baseline_and_descenders_hang_below_it)
{
    mono_font status = make_status_font();
    int baseline = ink_rows(glyph(status, 'a')).second;
    for (char c : std::string("ABHXabcemnoxz0123456789")) EXPECT_EQ(ink_rows(glyph(status, c)).second, baseline) << c;
    for (char c : std::string("gjpqy")) EXPECT_GE(ink_rows(glyph(status, c)).second, baseline + 2) << c;
    // The dot of the i stays apart from its stem.
    EXPECT_TRUE(has_blank_row_inside(glyph(status, 'i')));
}

// Length of the run of ink through (x, y), across or down.
int run_through(const font_glyph &g, int x, int y, bool across)
{
    auto at = [&](int px, int py) { return px >= 0 && py >= 0 && px < g.w && py < g.h && g.bits[size_t(py * g.w + px)]; };
    if (!at(x, y)) return 0;
    int n = 1;
    for (int k = 1; at(across ? x - k : x, across ? y : y - k); ++k) ++n;
    for (int k = 1; at(across ? x + k : x, across ? y : y + k); ++k) ++n;
    return n;
}

// The thickness of the first stroke met along a line: across row `at`
// from the left (a stem), or down the column `at` pixels right of the
// glyph's leftmost ink from the top (a bar).
int first_stroke(const font_glyph &g, bool stem, int at)
{
    if (stem) {
        for (int x = 0; x < g.w; ++x)
            if (g.bits[size_t(at * g.w + x)]) return run_through(g, x, at, true);
        return 0;
    }
    int left = g.w;
    for (int y = 0; y < g.h; ++y)
        for (int x = 0; x < g.w; ++x)
            if (g.bits[size_t(y * g.w + x)] && x < left) left = x;
    for (int y = 0; y < g.h; ++y)
        if (g.bits[size_t(y * g.w + left + at)]) return run_through(g, left + at, y, false);
    return 0;
}

// The face is bold: the stems of plain letters are two pixels thick, while
// the spacing column stays clear so letters never touch.
TEST(status_font, stems_are_two_pixels_thick_and_letters_keep_apart)
{
    mono_font status = make_status_font();
    for (char c : std::string("BDEFHILPTbdhklnpr1")) {
        const font_glyph &g = glyph(status, c);
        EXPECT_GE(first_stroke(g, true, 5), 2) << c;
    }
    for (int c = 'A'; c <= 'z'; ++c) {
        const font_glyph &g = glyph(status, char(c));
        for (int y = 0; y < g.h; ++y) EXPECT_EQ(g.bits[size_t(y * g.w + g.w - 1)], 0) << char(c) << " row " << y;
    }
}

TEST(main_font, is_a_proportional_face_twenty_rows_high_with_ink_in_every_glyph)
{
    mono_font main = make_main_font();
    ASSERT_EQ(main.first, 32);
    ASSERT_EQ(main.glyphs.size(), 95u);
    for (int c = 33; c <= 126; ++c) {
        EXPECT_EQ(glyph(main, char(c)).h, 20) << char(c);
        EXPECT_GT(ink(glyph(main, char(c))), 0) << char(c);
    }
    EXPECT_LT(glyph(main, 'i').w, glyph(main, 'm').w);
    EXPECT_LT(glyph(main, 'l').w, glyph(main, 'W').w);
}

// Bold lettering: every stem and bar two pixels thick, so a stretched
// banner shows even strokes rather than hairlines next to slabs.
TEST(main_font, stems_and_bars_are_two_pixels_thick)
{
    mono_font main = make_main_font();
    int cap_bottom = ink_rows(glyph(main, 'H')).second;
    int low = cap_bottom - 2;  // below the middle bars of E and H and the junction of K
    struct stroke_case { char c; bool stem; int at; };
    const stroke_case cases[] = {{'H', true, low},  {'I', true, low},  {'l', true, low}, {'E', true, low},
                                 {'D', true, low},  {'K', true, low},  {'n', true, low}, {'r', true, low},
                                 {'T', false, 1},   {'Z', false, 1},   {'7', false, 1},  {'E', false, 4}};
    for (const stroke_case &k : cases)
        EXPECT_EQ(first_stroke(glyph(main, k.c), k.stem, k.at), 2) << k.c << (k.stem ? " stem" : " top bar");
}

// Whether a join between the run a0..a1 in row y and the run b0..b1 in row
// y + 1 could not widen without either run coming within two pixels of
// another run of its row (or leaving the glyph): closing a counter.
bool narrow_counter_between(const font_glyph &g, int y, int a0, int a1, int b0, int b1)
{
    auto at = [&](int x, int row) { return x >= 0 && x < g.w && g.bits[size_t(row * g.w + x)]; };
    auto blocked = [&](int x, int dir, int row) { return x < 0 || x >= g.w || at(x + dir, row) || at(x + 2 * dir, row); };
    bool upper_left = a0 < b0;
    bool lower_blocked = upper_left ? blocked(b0 - 1, -1, y + 1) : blocked(b1 + 1, 1, y + 1);
    bool upper_blocked = upper_left ? blocked(a1 + 1, 1, y) : blocked(a0 - 1, -1, y);
    return lower_blocked && upper_blocked;
}

// The victory banner stretches every pixel into a block several times
// wider and taller. Two strokes in rows one above the other that share
// only one pixel, or touch only at a corner, come apart there into
// separate slabs; so wherever two runs of ink at least two pixels wide
// touch from one row to the next, they share at least two pixels.
TEST(main_font, strokes_join_row_to_row_at_least_two_pixels_wide)
{
    mono_font main = make_main_font();
    for (int c = 33; c <= 126; ++c) {
        const font_glyph &g = glyph(main, char(c));
        auto at = [&](int x, int y) { return x >= 0 && x < g.w && g.bits[size_t(y * g.w + x)]; };
        auto runs = [&](int y) {
            std::vector<std::pair<int, int>> r;
            for (int x = 0; x < g.w; ++x)
                if (at(x, y) && !at(x - 1, y)) {
                    int e = x;
                    while (at(e + 1, y)) ++e;
                    r.push_back({x, e});
                }
            return r;
        };
        for (int y = 0; y + 1 < g.h; ++y)
            for (auto [a0, a1] : runs(y))
                for (auto [b0, b1] : runs(y + 1)) {
                    if (a1 == a0 || b1 == b0) continue;
                    bool touch = b0 <= a1 + 1 && b1 >= a0 - 1;
                    int shared = std::min(a1, b1) - std::max(a0, b0) + 1;
                    // Where a join cannot widen without closing a counter
                    // (the middle of W, M and w), the runs keep a gap of
                    // two pixels from their neighbours instead.
                    if (touch && shared < 2 && !narrow_counter_between(g, y, a0, a1, b0, b1))
                        ADD_FAILURE() << "'" << char(c) << "' rows " << y << " and " << y + 1 << ": runs " << a0 << ".."
                                      << a1 << " and " << b0 << ".." << b1 << " share " << shared;
                }
    }
}

TEST(main_font, letters_share_a_baseline_and_marks_stay_apart)
{
    mono_font main = make_main_font();
    int baseline = ink_rows(glyph(main, 'H')).second;
    for (char c : std::string("ABHXabcemnoxz0123456789!")) EXPECT_EQ(ink_rows(glyph(main, c)).second, baseline) << c;
    for (char c : std::string("gjpqy")) EXPECT_GE(ink_rows(glyph(main, c)).second, baseline + 2) << c;
    // A blank row between stem and dot: "Kirr!" must not read "Kirrl".
    for (char c : std::string("!?ij")) EXPECT_TRUE(has_blank_row_inside(glyph(main, c))) << c;
}

}  // namespace
