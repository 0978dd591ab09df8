// SPDX-License-Identifier: GPL-3.0-or-later
// Character select: the portraits and the pictures shown once a character
// is chosen. Each is a card of the same size: the character standing on a
// dark background in its own colour, or, once chosen, in its victory pose
// before a golden sunburst in a golden frame. The left half shows player 1's
// colours facing right, the right half player 2's facing left, both toward
// the middle of the screen.
#include <algorithm>
#include <cmath>

#include "assets.h"
#include "fighters/figure.h"
#include "fighters/roster_designs.h"
#include "palette.h"

namespace {

const int CARD_W = 54, CARD_H = 126;
const float LARGEST_SCALE = 1.25f;
const int TALLEST_FIGURE = 114;  // what fits above the card's floor
const int WIDEST_FIGURE = CARD_W - 6;  // what fits between the frame's sides

bool is_cut_corner(int x, int y)
{
    int cx = std::min(x, CARD_W - 1 - x), cy = std::min(y, CARD_H - 1 - y);
    return cx + cy < 2;
}

// A card's frame: an outer line, a lighter line and a dark line inside it.
void draw_card_frame(image &card, int outer, int middle, int inner)
{
    const int colours[3] = {outer, middle, inner};
    for (int k = 0; k < 3; ++k)
        for (int y = k; y < CARD_H - k; ++y)
            for (int x = k; x < CARD_W - k; ++x)
                if (x == k || y == k || x == CARD_W - 1 - k || y == CARD_H - 1 - k)
                    card.set(x, y, uint8_t(colours[k]));
    for (int y = 0; y < CARD_H; ++y)
        for (int x = 0; x < CARD_W; ++x)
            if (is_cut_corner(x, y)) card.set(x, y, 0);
}

// The figure stands on the card's floor, centred, clipped to the inside of
// the frame.
void place_figure(image &card, const image &figure)
{
    int x0 = (CARD_W - figure.w) / 2, y0 = CARD_H - 6 - figure.h;
    for (int y = 0; y < figure.h; ++y)
        for (int x = 0; x < figure.w; ++x) {
            int c = figure.at(x, y), cx = x0 + x, cy = y0 + y;
            if (c != 0 && cx >= 3 && cy >= 3 && cx < CARD_W - 3 && cy < CARD_H - 3)
                card.set(cx, cy, uint8_t(c));
        }
}

// A dark oval on the floor under the figure's feet.
void draw_floor_shadow(image &card, int colour)
{
    float cx = CARD_W / 2.0f, cy = CARD_H - 6.5f;
    for (int y = CARD_H - 10; y < CARD_H - 3; ++y)
        for (int x = 3; x < CARD_W - 3; ++x) {
            float dx = (x + 0.5f - cx) / 20.0f, dy = (y + 0.5f - cy) / 3.0f;
            if (dx * dx + dy * dy <= 1.0f) card.set(x, y, uint8_t(colour));
        }
}

image figure_for(int character, int side, bool chosen)
{
    character_design d = character_design_of(character, side);
    const pose &p = chosen ? d.frames[VICTORY_POSE] : d.portrait;
    // as large as the card allows, the tallest and widest poses a little smaller
    image natural = draw_figure(d.build, d.look, p);
    float scale = std::min({LARGEST_SCALE, float(TALLEST_FIGURE) / float(natural.h),
                            float(WIDEST_FIGURE) / float(natural.w)});
    image figure = draw_figure(d.build, d.look, p, scale);
    return side == 2 ? mirrored(figure) : figure;
}

}  // namespace

image make_portrait(int character, int side)
{
    character_design d = character_design_of(character, side);
    image card(CARD_W, CARD_H);
    // night above, the character's colour glowing up from the floor
    for (int y = 0; y < CARD_H; ++y) {
        int level = std::clamp((y - 40) * 6 / (CARD_H - 40), 0, 5);
        for (int x = 0; x < CARD_W; ++x)
            card.set(x, y, uint8_t(y < 40 ? pal::NIGHT : pal::ramp(d.emblem, level)));
    }
    draw_floor_shadow(card, pal::ramp(d.emblem, 0));
    place_figure(card, figure_for(character, side, false));
    draw_card_frame(card, pal::ramp(pal::GREY, 9), pal::ramp(d.emblem, 7), pal::ramp(pal::GREY, 1));
    return card;
}

image make_chosen_picture(int character, int side)
{
    image card(CARD_W, CARD_H);
    // a sunburst of gold rays from behind the figure's chest
    float cx = CARD_W / 2.0f, cy = CARD_H * 0.42f;
    for (int y = 0; y < CARD_H; ++y)
        for (int x = 0; x < CARD_W; ++x) {
            float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            float dist = std::sqrt(dx * dx + dy * dy);
            float angle = std::atan2(dy, dx);
            bool ray = int(std::floor((angle + 3.14159265f) / (3.14159265f / 8))) % 2 == 0;
            int level = 13 - int(dist / 9.0f) - (ray ? 0 : 3);
            card.set(x, y, uint8_t(pal::ramp(pal::GOLD, std::clamp(level, 3, 14))));
        }
    draw_floor_shadow(card, pal::ramp(pal::GOLD, 4));
    place_figure(card, figure_for(character, side, true));
    draw_card_frame(card, pal::WHITE, pal::ramp(pal::GOLD, 12), pal::ramp(pal::GOLD, 3));
    return card;
}
