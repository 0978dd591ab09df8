// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/chain_effects_geometry.h"

#include <algorithm>

#include "match/board.h"
#include "present/layers.h"

namespace {

bool neighbours(int a, int b)
{
    int dc = cell_column(a) - cell_column(b), dr = cell_row(a) - cell_row(b);
    return (dc == 0 && (dr == 1 || dr == -1)) || (dr == 0 && (dc == 1 || dc == -1));
}

// The picture swings left and right, up and down, each swing smaller.
constexpr int SHAKE_X[CLEAN_TICK] = {0, 3, -3, 2, -2, 1};
constexpr int SHAKE_Y[CLEAN_TICK] = {0, -2, 2, -1, 1, 0};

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
    int from = changes.change[k].cell, n = 0;
    for (int j = k + 1; j < changes.count && n < 4; ++j) {
        const board_change &c = changes.change[j];
        if (c.kind == CELL_EXPLODED) break;
        if (!neighbours(from, c.cell)) continue;
        if (c.kind == PIECE_ADDED)
            flights[n++] = {cell_centre(from), quadrant_centre(c.cell, quadrant_of_piece(c.value))};
        else if (c.kind == WALL_WORN)
            flights[n++] = {cell_centre(from), cell_centre(c.cell)};
    }
    return n;
}

screen_point flight_position(const piece_flight &f, int tick)
{
    int t = std::clamp(tick, 0, LAST_EFFECT_TICK);
    return {f.from.x + (f.to.x - f.from.x) * t / LAST_EFFECT_TICK,
            f.from.y + (f.to.y - f.from.y) * t / LAST_EFFECT_TICK};
}

int burst_radius(int cell, int tick, bool big)
{
    int t = std::clamp(tick, 1, LAST_EFFECT_TICK);
    int r = big ? 10 + 12 * t : 6 + 5 * t;
    screen_point c = cell_centre(cell);
    int room = std::min({c.x, c.y, SCREEN_WIDTH - 1 - c.x, SCREEN_HEIGHT - 1 - c.y});
    return std::min(r, room);
}

screen_point shake_offset(int pass_number, int tick)
{
    if (pass_number < SHAKE_FROM_PASS || tick < 0 || tick >= CLEAN_TICK) return {0, 0};
    return {SHAKE_X[tick], SHAKE_Y[tick]};
}
