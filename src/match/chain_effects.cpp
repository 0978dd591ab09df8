// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/chain_effects.h"

#include "match/board_marks.h"
#include "match/chain_effects_geometry.h"
#include "match/frame.h"
#include "match/player_colours.h"
#include "present/layers.h"
#include "present/pacing.h"
#include "present/palette_roles.h"
#include "present/sound.h"
#include "session/players.h"

namespace {

bool any_explosion(const board_changes &changes)
{
    for (int k = 0; k < changes.count; ++k)
        if (changes.change[k].kind == CELL_EXPLODED) return true;
    return false;
}

// Two rings, the outer in the mover's colour and the inner light, and
// eight sparks on the outer ring turning as it grows.
void draw_burst(BITMAP *dest, int cell, int tick, bool big, int colour, int light)
{
    screen_point c = cell_centre(cell);
    int r = burst_radius(cell, tick, big);
    circle(dest, c.x, c.y, r, colour);
    if (r > 1) circle(dest, c.x, c.y, r - 1, colour);
    circle(dest, c.x, c.y, r * 2 / 3, light);
    if (big) circle(dest, c.x, c.y, r / 3, white_index);
    static const int SPARK[8][2] = {{10, 0}, {7, 7}, {0, 10}, {-7, 7}, {-10, 0}, {-7, -7}, {0, -10}, {7, -7}};
    for (const auto &s : SPARK) {
        int x = c.x + s[0] * r / 10, y = c.y + s[1] * r / 10;
        rectfill(dest, x - 1, y - 1, x + 1, y + 1, light);
    }
}

// A thrown piece: a blob of the mover's colour with a light core.
void draw_flying_piece(BITMAP *dest, screen_point p, int colour, int light)
{
    circlefill(dest, p.x, p.y, 5, colour);
    circlefill(dest, p.x - 1, p.y - 1, 2, light);
}

}  // namespace

void draw_chain_effects(BITMAP *dest, const chain_pass &pass, int tick)
{
    int colour = player_colour(pass.mover), light = player_light_colour(pass.mover);
    bool big = pass.won;
    for (int k = 0; k < pass.changes.count; ++k) {
        const board_change &c = pass.changes.change[k];
        if (c.kind != CELL_EXPLODED) continue;
        draw_burst(dest, c.cell, tick, big, colour, light);
        piece_flight flights[4];
        int n = flights_of_explosion(pass.changes, k, flights);
        for (int f = 0; f < n; ++f) draw_flying_piece(dest, flight_position(flights[f], tick), colour, light);
    }
}

void show_chain_effects(const chain_pass &pass)
{
    if (pass.won) clear_board_marks();
    // A pass that is not shown (a jump to a position) neither sounds nor draws.
    if (!pass.paced || !any_explosion(pass.changes)) return;
    if (pass.pass_number >= 2) play_chain_tone(pass.pass_number, voice_pitch[pass.mover]);
    // The pass's frame was presented at about tick 0; each tick until the
    // clean one gets a frame with the effects, moved by the shake.
    int tick;
    while ((tick = step_ticks()) < CLEAN_TICK) {
        if (tick >= 1) {
            compose_frame();
            draw_chain_effects(composite, pass, tick);
            screen_point shake = shake_offset(pass.pass_number, tick);
            show_composite(shake.x, shake.y);
        }
        wait_retrace();
    }
    present_frame();
}
