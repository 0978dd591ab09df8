// SPDX-License-Identifier: GPL-3.0-or-later
// The players' colours against the six backdrops, where the marks, bursts
// and flying pieces stand over them: the contrast of each colour with the
// window pixels (the scene seen through the board's openings), printed as
// a table (the entry each chooses on the scene, then the contrast a tenth
// of the window pixels fall under and the median). Player 2's blue must
// read on every scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "match/player_colours.h"
#include "palette.h"
#include "present/allegro.h"

namespace {

struct measured {
    double tenth, median;  // the contrast a tenth of the window pixels fall under, and the median
};

measured measure(const std::vector<double> &window, double colour)
{
    std::vector<double> c;
    for (double l : window) c.push_back(contrast_ratio(l, colour));
    std::sort(c.begin(), c.end());
    return {c[c.size() / 10], c[c.size() / 2]};
}

TEST(player_marks, read_against_the_window_pixels_of_every_backdrop)
{
    const pal::palette &gp = pal::game_palette();
    PALETTE p;
    for (int i = 0; i < PAL_SIZE; ++i)
        p[i] = RGB{static_cast<unsigned char>(gp[size_t(i)].r), static_cast<unsigned char>(gp[size_t(i)].g),
                   static_cast<unsigned char>(gp[size_t(i)].b), 0};
    const char *names[3] = {"", "red", "blue"};
    std::printf("contrast of the players' colours against the window pixels (entry, 10th percentile / median)\n");
    std::printf("%-10s %-22s %-22s\n", "backdrop", "player 1", "player 2");
    for (int n = 1; n <= 6; ++n) {
        std::string file = "back" + std::to_string(n) + ".pcx";
        PALETTE own;
        BITMAP *bmp = load_pcx(file.c_str(), own);
        ASSERT_NE(bmp, nullptr) << file;
        std::vector<double> window = window_luminance(bmp, p, 1);
        destroy_bitmap(bmp);
        std::string row;
        measured m[3];
        for (int player = 1; player <= 2; ++player) {
            int colour = player_colour_against(p, player, window);
            m[player] = measure(window, entry_luminance(p, colour));
            char cell[64];
            std::snprintf(cell, sizeof cell, "%-4s %3d %5.2f / %5.2f  ", names[player], colour, m[player].tenth,
                          m[player].median);
            row += cell;
        }
        std::printf("%-10s %s\n", file.c_str(), row.c_str());
        EXPECT_GE(m[2].median, 3.0) << file << ": player 2's blue against the scene";
    }
}

}  // namespace
