// SPDX-License-Identifier: GPL-3.0-or-later
// The victory banner's squeeze and spring-back places.
#include <gtest/gtest.h>

#include "match/victory.h"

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

}  // namespace
