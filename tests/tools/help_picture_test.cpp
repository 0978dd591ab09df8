// SPDX-License-Identifier: GPL-3.0-or-later
// The help picture tells the keys and the rules in words: each phrase is
// found written in the status font somewhere on it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "present/allegro.h"

namespace {

// Where the text, drawn in `font` in one colour, stands on the picture:
// every ink pixel of the text in that colour, and the pixels next to the
// ink in the glyph cells in another.
bool shows_text(BITMAP *picture, FONT *font, const std::string &text)
{
    int w = text_length(font, text.c_str()), h = text_height(font);
    BITMAP *mask = create_bitmap(w, h);
    clear_to_color(mask, 0);
    textout_ex(mask, font, text.c_str(), 0, 0, 1, 0);
    std::vector<std::pair<int, int>> ink, paper;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) (getpixel(mask, x, y) ? ink : paper).push_back({x, y});
    destroy_bitmap(mask);
    auto at = [&](int x, int y) { return picture->line[y][x]; };  // an 8-bit memory bitmap
    for (int top = 0; top + h <= picture->h; ++top)
        for (int left = 0; left + w <= picture->w; ++left) {
            int c = at(left + ink[0].first, top + ink[0].second);
            bool match = true;
            for (size_t i = 1; match && i < ink.size(); ++i)
                match = at(left + ink[i].first, top + ink[i].second) == c;
            for (size_t i = 0; match && i < paper.size(); ++i)
                match = at(left + paper[i].first, top + paper[i].second) != c;
            if (match) return true;
        }
    return false;
}

TEST(help_picture, tells_the_keys_and_the_rules)
{
    DATAFILE *dat = load_datafile("images.dat");
    ASSERT_NE(dat, nullptr);
    BITMAP *help = (BITMAP *)dat[16].dat;
    FONT *small = (FONT *)dat[2].dat;
    const char *const phrases[] = {
        "Arrows",        "move the cursor",    "Enter, Space",  "drop a piece",
        "drop a wall",   "ESC",                "F1",            "save a screenshot",
        "Shift (held)",  "the fighters keep fighting",          "Press ESC to return to the menu",
        "W drops a wall", "3 walls per match", "Capture all of your",
        "2 pieces in a corner,",               "3 on an edge and 4 inside.",
        "PgDn",          "more help: capture, mouse, puzzles",
    };
    ASSERT_EQ(bitmap_color_depth(help), 8);
    for (const char *phrase : phrases) EXPECT_TRUE(shows_text(help, small, phrase)) << phrase;
    unload_datafile(dat);
}

}  // namespace
