// SPDX-License-Identifier: GPL-3.0-or-later
// The computer player's levels: 0 the random player, 1 to 3 a search that
// looks further and sees more at each level, 4 the Expert's search on the
// clock.
#pragma once
#include "rules/expert.h"
#include "rules/move_random.h"
#include "rules/rules.h"
#include "rules/search.h"

// The levels: 0 "Random", then the searching levels, each looking further.
constexpr int RANDOM_LEVEL = 0;
constexpr int HARD_LEVEL = 3;

// Level 0: a random cell that is not a wall and, on an empty cell, a wall
// one time in five when the player may drop one. Draws a column and a row
// until they name such a cell, then one more number only for an empty cell.
board_move random_move(const board_state &b, int player, move_random &r);

// What a searching level (1 to 3) may spend.
search_budget level_budget(int level);

constexpr int EXPERT_LEVEL = 4;

// The move the computer makes for the player at the level; every number
// it needs is drawn from `r` (the Expert takes one number from it to
// choose among moves of equal worth).
board_move choose_move(const board_state &b, int player, int level, move_random &r);
