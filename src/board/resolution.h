// SPDX-License-Identifier: GPL-3.0-or-later
// The chain reaction after a move: passes of marking full cells and
// exploding them, every piece they throw going to the mover.
#pragma once

// What one call of the resolution keeps from pass to pass.
struct resolution_state {
    int result = 1;          // 1 the match goes on, 0 game over
    bool fighting = false;   // some cell was marked in some pass
    int sequence_index = 0;  // position in the mover's attack
};

// Marks every cell at or over its capacity (value + 10); true if any.
bool mark_full_cells();
// Explodes every marked cell in scan order for the mover: the cell is
// emptied and taken from both scores, one piece thrown to each neighbour,
// the surplus put back for the mover. Sets the result to 0 when, after an
// explosion, either score is 0. Returns whether another pass is needed.
bool explode_marked_cells(int mover, resolution_state &state);
// One pass without its frame and wait: marking, the fighter step (when
// fighting or with Shift held), the explosions. Returns the another-pass flag.
bool run_resolution_pass(int mover, bool shift_held, resolution_state &state);

// The whole resolution, one presented frame of at least 7 retrace ticks per
// pass. Returns 1 if the match goes on, 0 if it is over.
int resolve_explosions(int mover);
