// SPDX-License-Identifier: GPL-3.0-or-later
// Character select: the portraits and the pictures shown once a character
// is chosen. Each is a card of the same size holding a head-and-shoulders
// close-up: calm on a dark background in the character's own colour, or,
// once chosen, shouting or grinning with a fist raised beside the head
// before a golden sunburst in a golden frame. The left half shows player 1's
// colours facing right, the right half player 2's facing left, both toward
// the middle of the screen, lit from the upper left like the fighters.
#include <algorithm>
#include <cmath>

#include "assets.h"
#include "fighters/figure.h"
#include "fighters/roster_designs.h"
#include "palette.h"

namespace {

const int CARD_W = 54, CARD_H = 126;
// Every bust is drawn at one scale, so the four compare as they do in the
// match: a head of the roster's usual radius comes out HEAD_RADIUS pixels
// across. The head's centre lies high on the card, the shoulders and
// chest filling the rest down to the bottom.
const float HEAD_RADIUS = 20.0f;
const float USUAL_HEAD_R = 8.0f;
const int HEAD_Y = 46;

// How each character's body is filled out on the card, beyond its build in
// the match: Kirr Li lithe, Rkirr broad in the shoulders and arms, Zang'kirr
// massive with no neck to speak of, Bob soft round the middle.
struct bust_girth {
    float arms, chest, belly, neck, spread;
};
const bust_girth GIRTH[4] = {
    {0.85f, 0.9f, 1.0f, 1.1f, 0.9f},   // Kirr Li
    {1.3f, 1.2f, 1.0f, 1.0f, 1.3f},    // Rkirr
    {1.1f, 1.1f, 1.25f, 0.4f, 1.15f},  // Zang'kirr
    {1.0f, 1.0f, 1.45f, 1.0f, 1.0f},   // Bob
};

body_build bust_build(int character, body_build b)
{
    const bust_girth &g = GIRTH[character];
    for (float *r : {&b.shoulder_r, &b.elbow_r, &b.wrist_r, &b.fist_r}) *r *= g.arms;
    b.chest_r *= g.chest;
    b.belly_r *= g.belly;
    b.neck *= g.neck;
    b.spread *= g.spread;
    return b;
}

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

// A colour `levels` shades darker on its ramp; other entries stay.
int in_shadow(int colour, int levels)
{
    if (levels == 0 || colour < pal::FIRST_RAMP_ENTRY || colour >= pal::ramp(pal::HAZE, 15) + 1) return colour;
    int level = (colour - pal::FIRST_RAMP_ENTRY) % pal::RAMP_LEVELS;
    return colour - std::min(level, levels);
}

// The bust on the card: the head's centre at head_y, a little behind the
// middle so the face has room, clipped to the inside of the frame. A rim
// of light in `rim` runs down the bust's back edge and over its top, where the glow behind
// it catches the outline and lifts it off the background.
void place_bust(image &card, const image &figure, const figure_marks &marks, int side, int head_y, int rim,
                int shadow)
{
    int head_x = CARD_W / 2 + (side == 1 ? -4 : 3);
    int x0 = head_x - (side == 1 ? marks.head_x : figure.w - 1 - marks.head_x), y0 = head_y - marks.head_y;
    auto source = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= figure.w || y >= figure.h) return 0;
        return int(figure.at(side == 1 ? x : figure.w - 1 - x, y));
    };
    const int back = side == 1 ? -1 : 1;  // the side of the bust away from the face
    for (int y = 0; y < figure.h; ++y)
        for (int x = 0; x < figure.w; ++x) {
            int c = source(x, y), cx = x0 + x, cy = y0 + y;
            if (c == 0 || cx < 3 || cy < 3 || cx >= CARD_W - 3 || cy >= CARD_H - 3) continue;
            // The outline pixel itself stays; the one inside it takes the
            // rim, down the back and over the top, where the light from
            // behind and above catches the bust.
            bool back_rim = source(x + back, y) != 0 && source(x + 2 * back, y) == 0 && source(x, y - 1) != 0;
            bool top_rim = source(x, y - 1) != 0 && source(x, y - 2) == 0 && source(x + back, y) != 0;
            bool rim_here = back_rim || top_rim;
            card.set(cx, cy, uint8_t(rim_here ? rim : in_shadow(c, shadow)));
        }
}

// The card's bust of a character: calm, or once chosen with a fist raised
// beside the head (behind it, the face stays clear) and a shout or a grin.
void draw_bust(image &card, int character, int side, bool chosen)
{
    character_design d = character_design_of(character, side);
    pose p = d.portrait;
    if (chosen) {
        p.far_shoulder = 172;
        p.far_elbow = 8;
        p.head -= 8;
        p.effects = (p.effects & FX_OPEN_HANDS) | d.chosen_face;
    }
    figure_marks marks;
    image figure = draw_figure(bust_build(character, d.build), d.look, p, HEAD_RADIUS / USUAL_HEAD_R, &marks,
                               side == 1 ? LIGHT_FROM_BEHIND : LIGHT_FROM_FRONT);
    // The bust sits low enough that nothing of it, the raised fist least of
    // all, is cut by the frame's top.
    int head_y = std::max(HEAD_Y, marks.head_y + 4);
    // Waiting to be chosen, the bust stands in the dim glow of its colour;
    // chosen, in the full light of the sunburst.
    place_bust(card, figure, marks, side, head_y, chosen ? pal::WHITE : pal::ramp(d.emblem, 13), chosen ? 0 : 3);
}

}  // namespace

image make_portrait(int character, int side)
{
    character_design d = character_design_of(character, side);
    image card(CARD_W, CARD_H);
    // night above, the character's colour glowing up from below
    for (int y = 0; y < CARD_H; ++y) {
        int level = std::clamp((y - 20) * 4 / (CARD_H - 20), 0, 3);
        for (int x = 0; x < CARD_W; ++x)
            card.set(x, y, uint8_t(y < 20 ? pal::NIGHT : pal::ramp(d.emblem, level)));
    }
    draw_bust(card, character, side, false);
    // A frame of plain silver: no red, blue or violet near the cursor box,
    // which cycles through those colours five pixels outside it.
    draw_card_frame(card, pal::ramp(pal::GREY, 5), pal::ramp(pal::GREY, 10), pal::ramp(pal::GREY, 1));
    return card;
}

image make_chosen_picture(int character, int side)
{
    image card(CARD_W, CARD_H);
    // a sunburst of gold rays from behind the head
    float cx = CARD_W / 2.0f, cy = float(HEAD_Y);
    for (int y = 0; y < CARD_H; ++y)
        for (int x = 0; x < CARD_W; ++x) {
            float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            float dist = std::sqrt(dx * dx + dy * dy);
            float angle = std::atan2(dy, dx);
            bool ray = int(std::floor((angle + 3.14159265f) / (3.14159265f / 8))) % 2 == 0;
            int level = 15 - int(dist / 10.0f) - (ray ? 0 : 3);
            card.set(x, y, uint8_t(pal::ramp(pal::GOLD, std::clamp(level, 5, 15))));
        }
    draw_bust(card, character, side, true);
    draw_card_frame(card, pal::WHITE, pal::ramp(pal::GOLD, 12), pal::ramp(pal::GOLD, 3));
    return card;
}
