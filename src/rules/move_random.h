// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers the computer's choices are drawn from. A generator of its own,
// apart from the random() the fighters, flashes and backdrops draw from, so
// that a match can seed it: the same seed and the same moves give the same
// choices, however long anyone waits between them.
#pragma once
#include <cstdint>

struct move_random {
    std::uint64_t state;
};

// A generator started from a seed.
move_random seeded_move_random(std::uint64_t seed);
// The generator for the move with this number (0 for the first) of the
// match with this seed: each move draws from its own stream, so a move
// taken back and played again draws the same numbers.
move_random move_random_for(std::uint64_t match_seed, int move_number);
// The next number, 0 to 2^31 - 1, the range random() gives.
long draw_number(move_random &r);
