// SPDX-License-Identifier: GPL-3.0-or-later
// What a chain reaction pass shows and sounds over the board layer: each
// exploding cell swells and flashes, then a filled burst in the mover's
// colour, outlined dark, stands over it while the real piece pictures fly
// to the quadrants they land in; a cell shows its new pieces once they
// land. Bursts and shake grow with the chain, a count ("x3") shows from
// the third pass, the winning burst is the largest and stays under the
// victory banner as it slides in, and a chain tone climbs with each
// further pass. All of it is drawn on the composite within the pass's
// ticks, and the pass ends on the plain frame.
#pragma once
#include "match/match_loop.h"
#include "present/allegro.h"

// The per-pass hook the match installs.
void show_chain_effects(const chain_pass &pass);

// Draws the effects of a pass at a tick (0..LAST_EFFECT_TICK) on a picture.
void draw_chain_effects(BITMAP *dest, const chain_pass &pass, int tick);
// The composite at a tick of a paced pass: the board as it looks then
// (cells waiting for their pieces as they were), the fighters and marks,
// and the effects over them.
void compose_chain_frame(const chain_pass &pass, int tick);
