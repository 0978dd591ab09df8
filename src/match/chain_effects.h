// SPDX-License-Identifier: GPL-3.0-or-later
// What a chain reaction pass shows and sounds over the board as it stands:
// a burst in the mover's colour over each exploding cell, the thrown
// pieces flying to where they land, a shake from the fourth pass of a chain
// on, a bigger burst for the chain that wins, and a chain tone that climbs
// with each further pass. All of it is drawn over the composite within the
// pass's ticks, and the pass ends on the plain frame.
#pragma once
#include "match/match_loop.h"
#include "present/allegro.h"

// The per-pass hook the match installs.
void show_chain_effects(const chain_pass &pass);

// Draws the effects of a pass at a tick (1..LAST_EFFECT_TICK) on a picture.
void draw_chain_effects(BITMAP *dest, const chain_pass &pass, int tick);
