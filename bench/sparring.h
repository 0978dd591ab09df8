// SPDX-License-Identifier: GPL-3.0-or-later
// The sparring engine: a Monte Carlo tree search on the game's rules,
// written apart from the game's own search so that the two share no idea
// but the rules. Each round walks down the tree by the upper confidence
// bound, adds one move, plays a quick game out from there and counts who
// won; the move tried most often at the top is played.
#pragma once
#include <cstdint>

#include "rules/rules.h"

struct sparring_result {
    board_move move;
    long rounds;  // games played out
};

// The engine's move for the player, thinking `think_ms` milliseconds on
// `clock_ms` (a clock in milliseconds). `seed` drives every random choice.
sparring_result sparring_move(const board_state &b, int player, double think_ms, double (*clock_ms)(),
                              std::uint64_t seed);
