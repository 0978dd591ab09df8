// SPDX-License-Identifier: GPL-3.0-or-later
// The files the build wrote hold exactly what the builder draws now: the
// drawing depends on nothing but the code, so every build writes the same
// bytes, and the writer stores each picture unchanged.
#include <gtest/gtest.h>

#include <string>

#include "assets.h"
#include "present/allegro.h"

namespace {

int differing_pixels(BITMAP *bmp, const image &img)
{
    if (bmp->w != img.w || bmp->h != img.h) return -1;
    int n = 0;
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) n += getpixel(bmp, x, y) != img.at(x, y);
    return n;
}

TEST(fresh_drawing, board_art_and_pictures_in_images_dat)
{
    DATAFILE *dat = load_datafile("images.dat");
    ASSERT_NE(dat, nullptr);
    mono_font status = make_status_font(), main = make_main_font();
    struct picture_case {
        int object;
        image drawn;
    };
    const picture_case cases[] = {
        {10, make_piece(1)},  {1, make_piece(2)},  {11, make_frame_tile()},
        {12, make_wall(3)},   {13, make_wall(2)},  {14, make_wall(1)},
        {16, make_help_picture(main, status)},     {17, make_menu_picture(main, status)},
    };
    for (const picture_case &c : cases)
        EXPECT_EQ(differing_pixels((BITMAP *)dat[c.object].dat, c.drawn), 0) << "object " << c.object;
    unload_datafile(dat);
}

TEST(fresh_drawing, backdrops)
{
    for (int n = 1; n <= 6; ++n) {
        std::string file = "back" + std::to_string(n) + ".pcx";
        PALETTE p;
        BITMAP *bmp = load_pcx(file.c_str(), p);
        ASSERT_NE(bmp, nullptr) << file;
        EXPECT_EQ(differing_pixels(bmp, make_backdrop(n)), 0) << file;
        destroy_bitmap(bmp);
    }
}

}  // namespace
