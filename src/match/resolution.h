// SPDX-License-Identifier: GPL-3.0-or-later
// The chain reaction after a move as the match shows it: the rules' passes,
// each drawn, sounded and presented with the mover's fighter attacking.
#pragma once

// What one call of the resolution keeps from pass to pass.
struct resolution_state {
    int result = 1;          // 1 the match goes on, 0 game over
    bool fighting = false;   // some cell was marked in some pass
    int sequence_index = 0;  // position in the mover's attack
};

// One pass without its frame and wait: marking, the fighter step (when
// fighting or with Shift held), the explosions with their sounds and
// pictures. Returns the another-pass flag.
bool run_resolution_pass(int mover, bool shift_held, resolution_state &state);

// The whole resolution, one presented frame of at least 7 retrace ticks per
// pass. Returns 1 if the match goes on, 0 if it is over.
int resolve_explosions(int mover);
