// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/player_colours.h"

#include <algorithm>
#include <cmath>

#include "present/assets.h"
#include "present/layers.h"

namespace {

// A wished colour on the palette's 0..63 scale; it is used only through the nearest palette entry.
struct colour_wish {
    int r, g, b;
};
// Player 1's middle shade is the lit red of its gem: a brighter, purer red
// would land on the orange of fire, which reads as neither player. Each
// player has a dark, a middle and a pale shade to choose from.
constexpr int SHADES = 3;
// Rows are indexed by player. Row 0 is empty and never read, because other_than_1_or_2 turns every
// player number into 1 or 2. Each row holds the dark, middle and pale shade in that order, and
// player_colour_against tries all three.
constexpr colour_wish STRONG[3][SHADES] = {
    {},
    {{30, 2, 4}, {46, 10, 12}, {63, 34, 34}},
    {{4, 6, 34}, {16, 30, 63}, {40, 52, 63}},
};
// One light shade per player. Index 0 is unused, as in STRONG.
constexpr colour_wish LIGHT[3] = {{0, 0, 0}, {63, 42, 36}, {44, 54, 63}};

// Any number other than 2 counts as player 1, so 0 or 3 read player 1's row rather than out of
// range.
int other_than_1_or_2(int player) { return player == 2 ? 2 : 1; }

// The strong shades for the backdrop the match shows, worked out once for
// each backdrop picture.
int chosen[3] = {0, 0, 0};
// The fingerprint that chosen[] was worked out for, with 0 meaning none yet. backdrop_fingerprint
// always sets the lowest bit, so it never returns 0, and the first call to player_colour always
// works the shades out.
unsigned chosen_for = 0;

// A cheap fingerprint of the backdrop layer and the palette: a grid of
// the layer's pixels and every entry's colour.
unsigned backdrop_fingerprint()
{
    // Each palette colour is packed as r<<16|g<<8|b, then a sparse grid of backdrop pixels is
    // added, starting at (5,7) and stepping 41 columns and 37 rows. Each value is mixed in by xor
    // then multiply.
    unsigned h = 2166136261u;
    const RGB *palette = game_palette();
    for (int i = 0; i < 256; ++i)
        h = (h ^ static_cast<unsigned>(palette[i].r << 16 | palette[i].g << 8 | palette[i].b)) * 16777619u;
    for (int y = 7; y < backdrop->h; y += 37)
        for (int x = 5; x < backdrop->w; x += 41) h = (h ^ static_cast<unsigned>(getpixel(backdrop, x, y))) * 16777619u;
    return h | 1u;
}

}  // namespace

// Uses squared distance over entries 1..253 only. The first entry at the smallest distance wins,
// so ties go to the lower index. Example: wishing (63,0,0) against an entry (60,2,1) gives 9+4+1 =
// 14.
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

double entry_luminance(const RGB *palette, int entry)
{
    // Scales 0..63 to 0..1 and undoes the sRGB curve. The weights below are the standard
    // relative-luminance ones, so (63,63,63) gives 1 and (0,0,0) gives 0.
    auto linear = [](int v) {
        double s = v / 63.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    const RGB &c = palette[entry];
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

// Putting the larger luminance on top makes the ratio at least 1 in either argument order. Black
// against white gives 1.05 / 0.05 = 21.
double contrast_ratio(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

std::vector<double> window_luminance(BITMAP *scene, const RGB *palette, int scale)
{
    // Works out the luminance once per entry; scene pixels are then looked up by their low byte.
    double of_entry[256];
    for (int i = 0; i < 256; ++i) of_entry[i] = entry_luminance(palette, i);
    std::vector<double> window;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            // Columns run from x 24 to 295 in stretches of 32 out of every 48: 24..55 is in,
            // 56..71 out, 72..103 in. The four row bands are y 15..46, 62..92, 108..139 and
            // 155..185.
            bool in_column = x >= 24 && x <= 295 && (x - 24) % 48 < 32;
            bool in_row = false;
            for (int row = 0; row < 4 && !in_row; ++row) in_row = y >= (31 + 93 * row) / 2 && y <= (92 + 93 * row) / 2;
            // Coordinates are counted on 320x240 and multiplied into the picture, so a picture of
            // scale 2 is sampled at every other pixel.
            if (in_column && in_row) window.push_back(of_entry[getpixel(scene, x * scale, y * scale) & 255]);
        }
    return window;
}

double median_contrast(const std::vector<double> &window, double luminance)
{
    // With no pixels every shade gets ratio 1, so the first shade tried is kept.
    if (window.empty()) return 1;
    std::vector<double> c;
    c.reserve(window.size());
    for (double l : window) c.push_back(contrast_ratio(l, luminance));
    // nth_element only puts the middle value in place. For an even count this takes the upper of
    // the two middle values, not their mean.
    std::nth_element(c.begin(), c.begin() + c.size() / 2, c.end());
    return c[c.size() / 2];
}

int player_colour_against(const RGB *palette, int player, const std::vector<double> &window)
{
    // best 0 means no choice yet, so the first shade is always taken. A later shade replaces it
    // only with strictly greater contrast, so a tie keeps the earlier shade.
    int best = 0;
    double best_contrast = 0;
    for (const colour_wish &w : STRONG[other_than_1_or_2(player)]) {
        int entry = nearest_palette_entry(palette, w.r, w.g, w.b);
        double c = median_contrast(window, entry_luminance(palette, entry));
        if (best == 0 || c > best_contrast) {
            best = entry;
            best_contrast = c;
        }
    }
    return best;
}

int player_light_colour_in(const RGB *palette, int player)
{
    const colour_wish &w = LIGHT[other_than_1_or_2(player)];
    return nearest_palette_entry(palette, w.r, w.g, w.b);
}

int player_colour(int player)
{
    player = other_than_1_or_2(player);
    // Without a backdrop layer the middle shade is used, with no contrast work.
    if (!backdrop) {
        const colour_wish &w = STRONG[player][1];
        return nearest_palette_entry(game_palette(), w.r, w.g, w.b);
    }
    unsigned fingerprint = backdrop_fingerprint();
    // The search runs only when the fingerprint changes. Both players are chosen together, so the
    // next call for the other player reuses the result.
    if (fingerprint != chosen_for) {
        // backdrop->w / 320 gives the scale; the header names 2 for the backdrop layer.
        std::vector<double> window = window_luminance(backdrop, game_palette(), backdrop->w / 320);
        for (int p = 1; p <= 2; ++p) chosen[p] = player_colour_against(game_palette(), p, window);
        chosen_for = fingerprint;
    }
    return chosen[player];
}

int player_light_colour(int player) { return player_light_colour_in(game_palette(), player); }
