// SPDX-License-Identifier: GPL-3.0-or-later
// The fighters' frames: every pose of every character, drawn by code.
// Player 1's fighter faces right; player 2's is the same figure in its own
// colours, turned to face left. Both are lit from the upper left of the
// screen, so player 2's figure is painted with the light on its front before
// it is turned.
//
// The game places a frame by its back edge (fighter 1's left, fighter 2's
// right), so every frame of a character is padded behind the body until the
// hip lies the same distance from that edge: the body stays where it stands
// unless the pose means to move it (a lunge, a leap, a recoil).
#include <algorithm>
#include <cstdlib>

#include "assets.h"
#include "figure_paint.h"
#include "paint/paint.h"
#include "roster_designs.h"

namespace {

// The two anchoring edges stand this far apart in a match, and at rest the
// front of each fighter keeps this far from the middle between them.
const int ANCHOR_DISTANCE = 144;
const int REST_GAP = 3;

// The picture moved right by `pad` columns and down by nothing, with `below`
// empty rows added under it.
image padded(const image &img, int pad, int below)
{
    image out(img.w + pad, img.h + below);
    paste(out, img, pad, 0, true);
    return out;
}

// Dust thrown up by a fall, in the rows under a knocked-down figure: light
// puffs round the places where knees and feet met the floor, thinning out
// away from them, that show on the dark status box the figure sinks toward.
void draw_fall_dust(image &frame, int rows)
{
    int ground = frame.h - rows - 1;  // the figure's lowest row
    std::vector<int> contact;
    for (int x = 0; x < frame.w; ++x)
        if (frame.at(x, ground) != 0) contact.push_back(x);
    for (int y = ground + 1; y < frame.h; ++y)
        for (int x = 0; x < frame.w; ++x) {
            int near = frame.w;
            for (int cx : contact) near = std::min(near, std::abs(cx - x));
            float t = float(y - ground) / float(rows);
            float n = fractal_noise(x * 0.45f, y * 0.6f, 4242u, 2) - near * 0.05f - t * 0.15f;
            if (n > 0.42f) frame.set(x, y, uint8_t(pal::ramp(pal::SAND, n > 0.56f ? 14 : 11)));
        }
}

}  // namespace

character_design character_design_of(int character, int player)
{
    switch (character) {
    case 0: return kirr_li_design(player);
    case 1: return rkirr_design(player);
    case 2: return zang_kirr_design(player);
    default: return bob_design(player);
    }
}

int hip_from_back(const character_design &d)
{
    int front = 0;
    for (int n : {STANCE_POSE_A, STANCE_POSE_B}) {
        figure_marks m;
        image stance = draw_figure(d.build, d.look, d.frames[n], 1.0f, &m);
        front = std::max(front, stance.w - m.hip_x);
    }
    return ANCHOR_DISTANCE / 2 - REST_GAP - front;
}

std::vector<fighter_frame> draw_fighter_frames(int character, int player)
{
    character_design d = character_design_of(character, player);
    int hip_at = hip_from_back(d);
    light_side light = player == 1 ? LIGHT_FROM_BEHIND : LIGHT_FROM_FRONT;
    std::vector<fighter_frame> frames;
    for (size_t n = 0; n < d.frames.size(); ++n) {
        const pose &p = d.frames[n];
        fighter_frame f;
        image figure = draw_figure(d.build, d.look, p, 1.0f, &f.marks, light);
        int pad = std::max(0, hip_at + int(p.step) - f.marks.hip_x);
        int below = n == KNOCKED_DOWN_POSE ? d.knock_down_offset : 0;
        f.picture = padded(figure, pad, below);
        if (below) draw_fall_dust(f.picture, below);
        f.marks.hip_x += pad;
        f.marks.head_x += pad;
        f.marks.strike_x += pad;
        frames.push_back(f);
    }
    return frames;
}

std::vector<image> make_fighter_frames(int character, int player)
{
    std::vector<image> pictures;
    for (const fighter_frame &f : draw_fighter_frames(character, player))
        pictures.push_back(player == 2 ? mirrored(f.picture) : f.picture);
    return pictures;
}
