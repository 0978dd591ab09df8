// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/player_colours.h"

#include "present/assets.h"

namespace {

struct colour_wish {
    int r, g, b;
};
// Player 1's strong shade is the lit red of its gem: a brighter, purer red
// would land on the orange of fire, which reads as neither player.
constexpr colour_wish STRONG[3] = {{0, 0, 0}, {46, 10, 12}, {16, 30, 63}};
constexpr colour_wish LIGHT[3] = {{0, 0, 0}, {63, 42, 36}, {44, 54, 63}};

int colour_of(const colour_wish &w) { return nearest_palette_entry(game_palette(), w.r, w.g, w.b); }

}  // namespace

int nearest_palette_entry(const RGB *palette, int r, int g, int b)
{
    int best = 1, best_distance = -1;
    for (int i = 1; i <= 253; ++i) {
        int dr = palette[i].r - r, dg = palette[i].g - g, db = palette[i].b - b;
        int d = dr * dr + dg * dg + db * db;
        if (best_distance < 0 || d < best_distance) {
            best = i;
            best_distance = d;
        }
    }
    return best;
}

int player_colour(int player) { return colour_of(STRONG[player == 2 ? 2 : 1]); }
int player_light_colour(int player) { return colour_of(LIGHT[player == 2 ? 2 : 1]); }
