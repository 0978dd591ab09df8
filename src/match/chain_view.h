// SPDX-License-Identifier: GPL-3.0-or-later
// The chain view: a move's record, made once by the rules, shown pass by
// pass on the match's clock. Each pass is drawn on the board layer in the
// order the rules made its changes, sounded, and the mover's fighter
// steps; the show over it (bursts, flying pieces) is drawn on the
// composite by the per-pass hook.
#pragma once
#include "match/match_state.h"

// What the view keeps from pass to pass of one move.
struct chain_view_state {
    int result = 1;          // 1 the match goes on, 0 game over
    bool fighting = false;   // some cell exploded in some pass
    int sequence_index = 0;  // position in the mover's attack
    int passes = 0;          // passes shown so far
};

// Shows one recorded pass on the board layer, without its frame and wait:
// the fighter step (when fighting or with Shift held), the pass's
// explosion sound, every change drawn in order. The shown position moves
// on to the board after the pass.
void show_pass_on_board(board_position &shown, const pass_record &pass, int mover, bool shift_held,
                        chain_view_state &state);

// One explosion sound for a pass of `cells` exploding cells: louder and
// lower the more cells, slightly detuned from a generator of its own.
int explosion_volume(int cells);
int explosion_pitch(int cells, int voice_pitch, int detune);
// The explosion steps back for the fighter's blow sounded with it: well
// under an impact, a little under a whoosh (`blow` is the blow's effect,
// -1 for none), so the fight is heard over a pass.
int ducked_explosion_volume(int volume, int blow);
// The number of cells that explode in a pass.
int exploding_cells(const pass_record &pass);
