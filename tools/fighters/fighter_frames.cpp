// SPDX-License-Identifier: GPL-3.0-or-later
// The fighters' frames: every pose of every character, drawn by code.
// Player 1's fighter faces right; player 2's is the same figure in its own
// colours, turned to face left.
#include "assets.h"
#include "figure_paint.h"
#include "roster_designs.h"

character_design character_design_of(int character, int player)
{
    switch (character) {
    case 0: return kirr_li_design(player);
    case 1: return rkirr_design(player);
    case 2: return zang_kirr_design(player);
    default: return bob_design(player);
    }
}

std::vector<image> make_fighter_frames(int character, int player)
{
    character_design d = character_design_of(character, player);
    std::vector<image> frames;
    for (const pose &p : d.frames) {
        image frame = draw_figure(d.build, d.look, p);
        frames.push_back(player == 2 ? mirrored(frame) : frame);
    }
    return frames;
}
