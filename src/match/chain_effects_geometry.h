// SPDX-License-Identifier: GPL-3.0-or-later
// Where the effects of a chain reaction pass lie at each retrace tick of
// the pass: the bursts over exploding cells, the pieces thrown from them
// flying to the cells they land in, and the shake of a long chain. Plain
// values, so the drawing can be checked without a screen.
#pragma once
#include "rules/rules.h"

// The effects are drawn at ticks 1..LAST_EFFECT_TICK of a pass; from
// CLEAN_TICK on the plain frame shows, before the pass's 7 ticks are out.
constexpr int LAST_EFFECT_TICK = 5;
constexpr int CLEAN_TICK = 6;
// A chain shakes the picture from this pass on.
constexpr int SHAKE_FROM_PASS = 4;

struct screen_point {
    int x, y;
};

// The centre of a cell, and of one of its quadrants (0 top-left .. 3
// bottom-right), on the screen.
screen_point cell_centre(int cell);
screen_point quadrant_centre(int cell, int quadrant);

// One piece thrown by an explosion: from the exploding cell's centre to
// where it lands, a quadrant's centre for a piece, the cell's centre for a
// wall that soaks it up.
struct piece_flight {
    screen_point from, to;
};
// The flights of the explosion at change k of the pass (a CELL_EXPLODED
// change): one for each throw to a neighbour that follows it, up to the
// next explosion. Returns how many (0..4); the surplus put back on the
// cell itself does not fly.
int flights_of_explosion(const board_changes &changes, int k, piece_flight flights[4]);
// Where a thrown piece is at a tick: at its cell at tick 0, landed from
// LAST_EFFECT_TICK on, on the straight line between.
screen_point flight_position(const piece_flight &f, int tick);

// The radius of the burst over an exploding cell at a tick (1..LAST_EFFECT_TICK):
// about 20 (a burst some 40 px across) at its widest in a chain's first
// passes, larger with every pass of a long chain; the burst of the pass
// that wins is the largest of all. Never so large that it leaves the screen.
int burst_radius(int cell, int tick, int pass_number, bool winning);

// How far the whole picture is moved at a tick of a pass: nothing before
// SHAKE_FROM_PASS, further the longer the chain, and back at rest from
// CLEAN_TICK on.
screen_point shake_offset(int pass_number, int tick);
// The largest shake a chain ever reaches, in pixels either way.
constexpr int MAX_SHAKE = 7;

// Where the chain's count ("x7") is written: on the frame above the
// board's top row, where no piece ever lies.
screen_point chain_count_place();
// A chain's count is shown from this pass on.
constexpr int CHAIN_COUNT_FROM_PASS = 3;
