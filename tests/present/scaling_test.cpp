// SPDX-License-Identifier: GPL-3.0-or-later
// Scales and places of the picture on desktops of every size, pointer
// positions back in the game's coordinates, and one scaled row.
#include <gtest/gtest.h>

#include <vector>

#include "present/scaling.h"

namespace {

struct desktop_case {
    const char *name;
    int width, height;
    int window_scale, full_screen_scale;
};

void PrintTo(const desktop_case &k, std::ostream *out) { *out << k.name; }

class desktop_scales : public ::testing::TestWithParam<desktop_case> {};

TEST_P(desktop_scales, window_leaves_room_and_full_screen_fills)
{
    const desktop_case &k = GetParam();
    // The cases show a window leaving room that full screen need not. On qhd, 1440 rows hold 3 ×
    // 480 exactly, so full screen takes 3, but a window 1440 rows high exceeds nine tenths of 1440
    // (1296), so the window takes 2.
    EXPECT_EQ(largest_window_scale(k.width, k.height), k.window_scale);
    EXPECT_EQ(largest_full_screen_scale(k.width, k.height), k.full_screen_scale);
}

INSTANTIATE_TEST_SUITE_P(
    desktops, desktop_scales,
    ::testing::Values(desktop_case{"vga_as_today", 640, 480, 1, 1}, desktop_case{"smaller_than_vga", 320, 200, 1, 1},
                      desktop_case{"full_hd", 1920, 1080, 2, 2}, desktop_case{"qhd", 2560, 1440, 2, 3},
                      desktop_case{"uhd", 3840, 2160, 4, 4},
                      // 1280x960 is more than nine tenths of 1024 rows.
                      desktop_case{"just_too_short_for_2", 1600, 1024, 1, 2},
                      desktop_case{"portrait", 1080, 1920, 1, 1}, desktop_case{"wide_and_low", 5120, 1080, 2, 2}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(picture_place, centred_on_black_bars)
{
    // 640 × 2 = 1280 columns leave (1920 − 1280) / 2 = 320 on each side, and 960 rows leave (1080
    // − 960) / 2 = 60 above and below.
    picture_place p = centre_picture(1920, 1080, 2);
    EXPECT_EQ(p.scale, 2);
    EXPECT_EQ(p.x, 320);
    EXPECT_EQ(p.y, 60);
    // A display exactly the picture's scaled size leaves no bars.
    picture_place window = centre_picture(1280, 960, 2);
    EXPECT_EQ(window.x, 0);
    EXPECT_EQ(window.y, 0);
}

struct pointer_case {
    const char *name;
    int display_x, display_y;
    bool inside;
    int game_x, game_y;
};

void PrintTo(const pointer_case &k, std::ostream *out) { *out << k.name; }

class pointer_mapping : public ::testing::TestWithParam<pointer_case> {};

// Full screen on 1920x1080 at scale 2: the picture spans x 320..1599, y 60..1019.
TEST_P(pointer_mapping, through_scale_and_bars)
{
    const pointer_case &k = GetParam();
    picture_place place = centre_picture(1920, 1080, 2);
    // −7 marks the outputs as untouched, so a position outside the picture must leave them as they
    // were.
    int x = -7, y = -7;
    EXPECT_EQ(display_to_game(place, k.display_x, k.display_y, x, y), k.inside);
    if (k.inside) {
        EXPECT_EQ(x, k.game_x);
        EXPECT_EQ(y, k.game_y);
    } else {
        EXPECT_EQ(x, -7);
        EXPECT_EQ(y, -7);
    }
}

// Game x is (display x − 320) / 2, so display columns 320 and 321 both give 0, 322 gives 1, and
// 1599 gives 639; one step past any edge falls in a bar.
INSTANTIATE_TEST_SUITE_P(
    positions, pointer_mapping,
    ::testing::Values(pointer_case{"top_left_pixel", 320, 60, true, 0, 0},
                      pointer_case{"second_display_pixel_same_game_pixel", 321, 61, true, 0, 0},
                      pointer_case{"next_game_pixel", 322, 62, true, 1, 1},
                      pointer_case{"bottom_right_pixel", 1599, 1019, true, 639, 479},
                      pointer_case{"left_bar", 319, 500, false, 0, 0}, pointer_case{"right_bar", 1600, 500, false, 0, 0},
                      pointer_case{"top_bar", 900, 59, false, 0, 0},
                      pointer_case{"bottom_bar", 900, 1020, false, 0, 0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(scale_row, repeats_each_colour_scale_times)
{
    // Only the three entries the row uses are set; the rest stay zero.
    uint32_t colours[256] = {};
    colours[0] = 0x000000;
    colours[7] = 0x123456;
    colours[254] = 0xff0000;
    const uint8_t row[] = {7, 254, 0};
    for (int scale : {1, 2, 3, 4}) {
        // One slot beyond the scaled row holds a guard value that catches a write past the end.
        std::vector<uint32_t> out(3 * scale + 1, 0xdeadbeef);
        scale_row(row, 3, colours, scale, out.data());
        // Output pixel i comes from source pixel i / scale; at scale 3, i = 4 reads row[1], colour
        // 254.
        for (int i = 0; i < 3 * scale; ++i) EXPECT_EQ(out[i], colours[row[i / scale]]) << "scale " << scale;
        EXPECT_EQ(out[3 * scale], 0xdeadbeefu) << "wrote past the row at scale " << scale;
    }
}

TEST(display_colour, six_bit_levels_as_the_library_shows_them)
{
    // Both ends of the six-bit range must reach the byte range, 0 and 255, with red in the top
    // byte and blue in the low byte.
    EXPECT_EQ(display_colour(0, 0, 0), 0x000000u);
    EXPECT_EQ(display_colour(63, 63, 63), 0xffffffu);
    EXPECT_EQ(display_colour(63, 0, 0), 0xff0000u);
    EXPECT_EQ(display_colour(0, 0, 63), 0x0000ffu);
    // 16 shows as 65 and 32 as 130, not 64 and 128.
    EXPECT_EQ(display_colour(16, 32, 1), 0x418204u);
}

}  // namespace
