// SPDX-License-Identifier: GPL-3.0-or-later
// The victory banner's squeeze and spring-back places, and its shadow.
#include <gtest/gtest.h>

#include "match/victory.h"
#include "present/allegro.h"
#include "present/palette_roles.h"

namespace {

TEST(victory_banner, squeezes_about_the_winners_edge)
{
    const struct {
        int winner, s;
        banner_place expected;
    } cases[] = {
        {1, 0, {120, 135, 400, 170}}, {1, 10, {130, 130, 390, 180}}, {1, 90, {210, 90, 310, 260}},
        {2, 0, {120, 135, 400, 170}}, {2, 50, {120, 110, 350, 220}}, {2, 90, {120, 90, 310, 260}},
    };
    for (auto &k : cases) {
        banner_place p = squeezed_banner(k.winner, k.s);
        EXPECT_EQ(p.x, k.expected.x) << "winner " << k.winner << " s " << k.s;
        EXPECT_EQ(p.y, k.expected.y) << "winner " << k.winner << " s " << k.s;
        EXPECT_EQ(p.w, k.expected.w) << "winner " << k.winner << " s " << k.s;
        EXPECT_EQ(p.h, k.expected.h) << "winner " << k.winner << " s " << k.s;
    }
}

// Over the whole squeeze the banner keeps its centre line at y 220 and
// the winner's edge still: the right edge at 520 for player 1, the left
// edge at 120 for player 2.
TEST(victory_banner, keeps_its_centre_line_and_edge_over_the_squeeze)
{
    for (int s = 0; s <= 90; s += 10) {
        banner_place one = squeezed_banner(1, s), two = squeezed_banner(2, s);
        EXPECT_EQ(one.x + one.w, 520) << "s " << s;
        EXPECT_EQ(two.x, 120) << "s " << s;
        for (banner_place p : {one, two}) {
            EXPECT_EQ(p.y * 2 + p.h, 440) << "centred on y 220, s " << s;
            EXPECT_EQ(p.w + p.h, 570) << "narrower as it grows taller, s " << s;
        }
    }
}

// The banner as drawn: its letters in colour 255 exactly where the letters
// alone would be, and wherever they are not, the shadow in the black index
// exactly where the letters would be if moved the shadow's offset down and
// right; elsewhere the board shows through.
TEST(victory_banner, lies_over_a_dark_shadow_of_its_letters)
{
    const int board = 50, saved_black = black_index;
    black_index = 7;
    victory_banner banner = make_victory_banner(font, "Kirr Li Wins!");
    ASSERT_NE(banner.letters, nullptr);
    ASSERT_NE(banner.shadow, nullptr);
    BITMAP *alone = create_bitmap(640, 480), *drawn = create_bitmap(640, 480);
    for (banner_place p : {squeezed_banner(1, 0), squeezed_banner(2, 60)}) {
        clear_to_color(alone, board);
        clear_to_color(drawn, board);
        stretch_sprite(alone, banner.letters, p.x, p.y, p.w, p.h);
        draw_banner(drawn, banner, p);
        int letters = 0, shadow = 0, wrong = 0;
        for (int y = BANNER_SHADOW_OFFSET; y < 480; ++y)
            for (int x = BANNER_SHADOW_OFFSET; x < 640; ++x) {
                int want = getpixel(alone, x, y) == BANNER_COLOUR ? BANNER_COLOUR
                           : getpixel(alone, x - BANNER_SHADOW_OFFSET, y - BANNER_SHADOW_OFFSET) == BANNER_COLOUR ? 7
                                                                                                           : board;
                int got = getpixel(drawn, x, y);
                wrong += got != want;
                letters += got == BANNER_COLOUR;
                shadow += got == 7;
            }
        EXPECT_EQ(wrong, 0) << "banner at " << p.x << "," << p.y;
        EXPECT_GT(letters, 2000);
        EXPECT_GT(shadow, 500) << "the shadow shows beside the letters";
    }
    EXPECT_GE(BANNER_SHADOW_OFFSET, 3);
    EXPECT_LE(BANNER_SHADOW_OFFSET, 8);
    destroy_bitmap(alone);
    destroy_bitmap(drawn);
    destroy_victory_banner(banner);
    EXPECT_EQ(banner.letters, nullptr);
    black_index = saved_black;
}

}  // namespace
