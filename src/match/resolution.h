// SPDX-License-Identifier: GPL-3.0-or-later
// One pass of the chain reaction after a move, as the match shows it: the
// rules' pass on the position, then each change drawn and sounded in the
// order the rules made it, with the mover's fighter attacking.
#pragma once
#include "match/board.h"

// What one move's chain reaction keeps from pass to pass.
struct resolution_state {
    int result = 1;          // 1 the match goes on, 0 game over
    bool fighting = false;   // some cell was marked in some pass
    int sequence_index = 0;  // position in the mover's attack
    int passes = 0;          // passes run so far
};

// One pass without its frame and wait: marking, the fighter step (when
// fighting or with Shift held), the explosions with their sounds and
// pictures. The pass's changes are left in `changes`. Returns the
// another-pass flag.
bool run_resolution_pass(board_position &p, int mover, bool shift_held, resolution_state &state,
                         board_changes &changes);
