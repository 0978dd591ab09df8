// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts made from Terminus: the status font's trim to ten rows keeps
// every glyph whole, and both fonts keep the strike's shapes.
#include <gtest/gtest.h>

#include <string>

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
        int lost = ink(glyph(strike, char(c))) - ink(g);
        if (c == 'i' || c == 'j') {
            EXPECT_GE(lost, 0) << char(c);
            EXPECT_LE(lost, 2) << char(c);
        } else {
            EXPECT_EQ(lost, 0) << "character " << char(c);
        }
    }
}

TEST(status_font, letters_share_a_baseline_and_descenders_hang_below_it)
{
    mono_font status = make_status_font();
    int baseline = ink_rows(glyph(status, 'a')).second;
    for (char c : std::string("ABHXabcemnoxz0123456789")) EXPECT_EQ(ink_rows(glyph(status, c)).second, baseline) << c;
    for (char c : std::string("gjpqy")) EXPECT_GE(ink_rows(glyph(status, c)).second, baseline + 2) << c;
    // The dot of the i stays apart from its stem.
    const font_glyph &i = glyph(status, 'i');
    auto [top, bottom] = ink_rows(i);
    bool gap = false;
    for (int y = top; y <= bottom; ++y) {
        int row = 0;
        for (int x = 0; x < i.w; ++x) row += i.bits[size_t(y * i.w + x)];
        gap = gap || row == 0;
    }
    EXPECT_TRUE(gap);
}

TEST(main_font, is_the_ten_by_twenty_strike_whole)
{
    mono_font strike = rasterise_strike(TERMINUS_BOLD_PATH, 20);
    mono_font main = make_main_font();
    ASSERT_EQ(main.glyphs.size(), 95u);
    for (int c = 33; c <= 126; ++c) {
        const font_glyph &g = glyph(main, char(c));
        EXPECT_EQ(g.h, 20) << char(c);
        EXPECT_EQ(g.w, 10) << char(c);
        EXPECT_EQ(g.bits, glyph(strike, char(c)).bits) << char(c);
        EXPECT_GT(ink(g), 0) << char(c);
    }
}

}  // namespace
