// SPDX-License-Identifier: GPL-3.0-or-later
// The six background pictures: they load as the match set-up loads them,
// fill the 320x240 area it uses, stay out of the palette entries with other
// roles, and are six different scenes.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "palette.h"
#include "present/allegro.h"

namespace {

TEST(backdrops, six_scenes_load_at_320_by_240_in_plain_colours)
{
    std::vector<std::vector<int>> scenes;
    for (int n = 1; n <= 6; ++n) {
        std::string file = "back" + std::to_string(n) + ".pcx";
        PALETTE p;
        BITMAP *bmp = load_pcx(file.c_str(), p);
        ASSERT_NE(bmp, nullptr) << file;
        EXPECT_EQ(bitmap_color_depth(bmp), 8) << file;
        ASSERT_EQ(bmp->w, 320) << file;
        ASSERT_EQ(bmp->h, 240) << file;
        std::vector<int> px;
        std::set<int> colours, bad;
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 320; ++x) {
                int c = getpixel(bmp, x, y);
                px.push_back(c);
                colours.insert(c);
                if (c == pal::INK || c >= pal::CYCLED) bad.insert(c);
            }
        EXPECT_TRUE(bad.empty()) << file << " uses entry " << *bad.begin();
        EXPECT_GT(colours.size(), 8u) << file << " is a picture, not a fill";
        for (size_t i = 0; i < scenes.size(); ++i) EXPECT_NE(scenes[i], px) << file << " repeats back" << i + 1;
        scenes.push_back(px);
        destroy_bitmap(bmp);
    }
}

// The floor the fighters stand on differs from the scene above it.
TEST(backdrops, each_scene_has_a_floor_below_the_board)
{
    const pal::palette &gp = pal::game_palette();
    for (int n = 1; n <= 6; ++n) {
        std::string file = "back" + std::to_string(n) + ".pcx";
        PALETTE p;
        BITMAP *bmp = load_pcx(file.c_str(), p);
        ASSERT_NE(bmp, nullptr) << file;
        auto mean_of_rows = [&](int y0, int y1) {
            double r = 0, g = 0, b = 0;
            for (int y = y0; y <= y1; ++y)
                for (int x = 0; x < 320; ++x) {
                    const pal::rgb &c = gp[size_t(getpixel(bmp, x, y))];
                    r += c.r;
                    g += c.g;
                    b += c.b;
                }
            double n_px = 320.0 * (y1 - y0 + 1);
            return std::vector<double>{r / n_px, g / n_px, b / n_px};
        };
        std::vector<double> floor = mean_of_rows(205, 239), wall = mean_of_rows(150, 196);
        double distance = 0;
        for (int i = 0; i < 3; ++i) distance += (floor[size_t(i)] - wall[size_t(i)]) * (floor[size_t(i)] - wall[size_t(i)]);
        EXPECT_GT(distance, 4.0) << file;
        destroy_bitmap(bmp);
    }
}

// Whether a scene pixel shows in a match: through one of the 24 openings
// of the board frame (doubled on screen), beside the frame, or on the
// floor below it.
bool shows_in_play(int x, int y)
{
    if (x < 8 || x > 311 || y > 201) return true;
    bool in_column = (x - 24) % 48 < 32 && x >= 24 && x <= 295;
    bool in_row = false;
    for (int row = 0; row < 4; ++row) {
        int top = (31 + 93 * row) / 2, bottom = (92 + 93 * row) / 2;
        in_row = in_row || (y >= top && y <= bottom);
    }
    return in_column && in_row;
}

// Painted scenes, not a few flat bands: each uses at least 48 entries of
// the palette, and what the players see of it during a match most of them.
TEST(backdrops, every_scene_is_painted_in_many_colours_where_it_shows)
{
    for (int n = 1; n <= 6; ++n) {
        std::string file = "back" + std::to_string(n) + ".pcx";
        PALETTE p;
        BITMAP *bmp = load_pcx(file.c_str(), p);
        ASSERT_NE(bmp, nullptr) << file;
        std::set<int> all, seen;
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 320; ++x) {
                all.insert(getpixel(bmp, x, y));
                if (shows_in_play(x, y)) seen.insert(getpixel(bmp, x, y));
            }
        EXPECT_GE(all.size(), 48u) << file;
        EXPECT_GE(seen.size(), 40u) << file;
        destroy_bitmap(bmp);
    }
}

TEST(icon, is_a_48_pixel_square_png)
{
    FILE *f = std::fopen("kirr.png", "rb");
    ASSERT_NE(f, nullptr);
    unsigned char head[24];
    ASSERT_EQ(std::fread(head, 1, 24, f), 24u);
    std::fclose(f);
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
    EXPECT_EQ(std::memcmp(head, signature, 8), 0);
    EXPECT_EQ(std::memcmp(head + 12, "IHDR", 4), 0);
    auto be32 = [&](int at) { return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]; };
    EXPECT_EQ(be32(16), 48);
    EXPECT_EQ(be32(20), 48);
}

}  // namespace
