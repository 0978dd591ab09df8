// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/chain_effects_geometry.h"

#include <algorithm>

#include "match/board.h"
#include "present/layers.h"

namespace {

// The picture swings left and right, up and down, each swing smaller, in
// tenths of the pass's swing.
constexpr int SHAKE_X[CLEAN_TICK] = {0, 10, -10, 6, -6, 3};
constexpr int SHAKE_Y[CLEAN_TICK] = {0, -7, 7, -4, 4, 0};

}  // namespace

screen_point cell_centre(int cell)
{
    return {cell_x(cell_column(cell)) + CELL_WIDTH / 2, cell_y(cell_row(cell)) + CELL_HEIGHT / 2};
}

screen_point quadrant_centre(int cell, int quadrant)
{
    return {cell_x(cell_column(cell)) + (quadrant % 2 == 1 ? QUADRANT_WIDTH : 0) + QUADRANT_WIDTH / 2,
            cell_y(cell_row(cell)) + (quadrant >= 2 ? QUADRANT_HEIGHT : 0) + QUADRANT_HEIGHT / 2};
}

int flights_of_explosion(const board_changes &changes, int k, piece_flight flights[4])
{
    thrown_piece throws[4];
    int n = throws_of_explosion(changes, k, 0, throws);
    for (int f = 0; f < n; ++f) {
        const thrown_piece &t = throws[f];
        // A throw a wall soaks up aims at the cell's centre, any other at the centre of the
        // quadrant its piece lands in.
        flights[f] = {cell_centre(t.from), t.soaked ? cell_centre(t.to) : quadrant_centre(t.to, t.quadrant)};
    }
    return n;
}

screen_point flight_position(const piece_flight &f, int tick)
{
    // Clamped, so a piece waits at its cell before tick 0 and stays landed after; a flight 96 px
    // right is 96*2/5 = 38 px along at tick 2.
    int t = std::clamp(tick, 0, LAST_EFFECT_TICK);
    return {f.from.x + (f.to.x - f.from.x) * t / LAST_EFFECT_TICK,
            f.from.y + (f.to.y - f.from.y) * t / LAST_EFFECT_TICK};
}

int burst_radius(int cell, int tick, int pass_number, bool winning)
{
    static const int GROWTH[LAST_EFFECT_TICK + 1] = {0, 9, 15, 19, 21, 17};
    int t = std::clamp(tick, 1, LAST_EFFECT_TICK);
    // A tenth larger for each pass up to the tenth, then no more.
    int r = GROWTH[t] * (10 + std::clamp(pass_number - 1, 0, 9)) / 10;
    // The pass count is ignored here: at tick 4 this gives 63, where an ordinary burst reaches at
    // most 21*19/10 = 39.
    if (winning) r = GROWTH[t] * 3;
    screen_point c = cell_centre(cell);
    // One less than the distance to the nearest screen edge, leaving room for the dark rim drawn
    // at r + 1.
    int room = std::min({c.x, c.y, SCREEN_WIDTH - 1 - c.x, SCREEN_HEIGHT - 1 - c.y}) - 1;  // and its rim
    return std::min(r, room);
}

screen_point shake_offset(int pass_number, int tick)
{
    if (pass_number < SHAKE_FROM_PASS || tick < 0 || tick >= CLEAN_TICK) return {0, 0};
    // Swing 3 at pass 4, one more per pass, capped at MAX_SHAKE from pass 8.
    int swing = std::min(3 + (pass_number - SHAKE_FROM_PASS), MAX_SHAKE);
    // Integer division truncates toward zero: pass 4, tick 1 gives (3, -2).
    return {SHAKE_X[tick] * swing / 10, SHAKE_Y[tick] * swing / 10};
}

screen_point chain_count_place() { return {SCREEN_WIDTH / 2, BOARD_ORIGIN_Y + 6}; }
