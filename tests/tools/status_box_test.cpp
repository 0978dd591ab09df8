// SPDX-License-Identifier: GPL-3.0-or-later
// The status font as the board drawn whole relies on it: a line written
// with an opaque background covers exactly its centred box, so a narrower
// line written over a wider one leaves the rest of the wider box black.
#include <gtest/gtest.h>

#include <cstring>

#include "present/allegro.h"
#include "present/catalogue.h"

namespace {

constexpr int BACKGROUND = 7;
constexpr int BOX = 9;
constexpr int INK = 11;

TEST(status_font, a_line_covers_exactly_its_centred_box)
{
    DATAFILE *images = load_datafile("images.dat");
    ASSERT_NE(images, nullptr);
    FONT *font = static_cast<FONT *>(images[STATUS_FONT].dat);
    const char *wider = "   Kirr Li:  10                                        Rkirr: 123      ";
    const char *narrower = "   Kirr Li:  9                                        Rkirr: 3      ";
    int width = text_length(font, wider), height = text_height(font);

    // Written line after line, as the match writes them.
    BITMAP *one_by_one = create_bitmap(640, 40);
    clear_to_color(one_by_one, BACKGROUND);
    text_mode(BOX);
    textout_centre(one_by_one, font, wider, 320, 10, INK);
    textout_centre(one_by_one, font, narrower, 320, 10, INK);

    // The widest box, then the line that stands now.
    BITMAP *whole = create_bitmap(640, 40);
    clear_to_color(whole, BACKGROUND);
    rectfill(whole, 320 - width / 2, 10, 320 - width / 2 + width - 1, 10 + height - 1, BOX);
    textout_centre(whole, font, narrower, 320, 10, INK);

    for (int y = 0; y < 40; ++y) EXPECT_EQ(std::memcmp(one_by_one->line[y], whole->line[y], 640), 0) << "row " << y;
    destroy_bitmap(one_by_one);
    destroy_bitmap(whole);
    unload_datafile(images);
}

}  // namespace
