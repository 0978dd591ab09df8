// SPDX-License-Identifier: GPL-3.0-or-later
// How the Expert level judges a board it stops looking at: a sum of a few
// counted features, each times a weight. The weights are a value so that
// the bench can play one set against another.
#pragma once
#include "rules/rules.h"

struct expert_weights {
    int pieces;          // each piece the player has more than the other
    int cells;           // each cell the player holds a piece in, more than the other
    int small_cells;     // per held cell, (4 - capacity): corners 2, edges 1
    int targets;         // each of the other's pieces in a cell one short of bursting
    int exposed;         // each of the player's own pieces in such a cell (counted against)
    int walls;           // each wall the player has left more than the other
};

// The weights the game plays with (chosen by self-play, see bench/).
extern const expert_weights EXPERT_WEIGHTS;

// The board's worth for `player`, who moves next: higher is better.
int expert_evaluate(const board_state &b, int player, const expert_weights &w);
