// SPDX-License-Identifier: GPL-3.0-or-later
// The rival engine: a second sparring partner, an alpha-beta search written
// apart from the Expert's. It shares only the rules with the game: its own
// list of moves, its own judgement of a board, its own board keys and a
// plain table (one entry a slot, always replaced), deepened a ply at a time
// until its clock runs out, with a short look at bursting drops past the
// last ply.
#pragma once
#include <cstdint>
#include <memory>

#include "rules/rules.h"

struct rival_result {
    board_move move;
    int depth;   // the last depth it finished
    long nodes;  // boards played
};

// The table a rival keeps from one move to the next in a game; start a
// game with a fresh one.
struct rival_table;
std::shared_ptr<rival_table> new_rival_table();

// The rival's move for the player, thinking `think_ms` milliseconds on
// `clock_ms`, or, when `node_limit` is above 0, playing that many boards.
// `seed` orders the root's moves so that moves of equal worth vary.
rival_result rival_move(const board_state &b, int player, double think_ms, long node_limit, double (*clock_ms)(),
                        std::uint64_t seed, rival_table &table);
