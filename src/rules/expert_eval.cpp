// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/expert_eval.h"

// Chosen first among six hand-made sets; then each weight stepped up and
// down by bench/kirr_tune 10000 400 2512, 400 games a step at 10000 boards
// a move: no step won clearly but small_cells 2 -> 3 (53.8 %, 95 % from
// 48.9 % to 58.6 %), which stays out until it also wins at the game's
// clock.
const expert_weights EXPERT_WEIGHTS = {16, 0, 2, 6, 2, 12};

int expert_evaluate(const board_state &b, int player, const expert_weights &w)
{
    int other = 3 - player;
    int cells = 0, small_cells = 0, targets = 0, exposed = 0;
    for (int cell = 0; cell < CELLS; ++cell) {
        int v = b.board[cell];
        if (v <= 0) continue;
        int mine = b.owned_count[player][cell], theirs = b.owned_count[other][cell];
        int held = (mine > 0) - (theirs > 0);
        cells += held;
        small_cells += held * (4 - capacity[cell]);
        // A cell one short bursts at the next drop on it, and the player
        // who moves next is the one who may make that drop.
        if (v == capacity[cell] - 1) {
            targets += theirs;
            exposed += mine;
        }
    }
    return w.pieces * (b.score[player] - b.score[other]) + w.cells * cells + w.small_cells * small_cells +
           w.targets * targets - w.exposed * exposed + w.walls * (b.walls_left[player] - b.walls_left[other]);
}
