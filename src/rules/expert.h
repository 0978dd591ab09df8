// SPDX-License-Identifier: GPL-3.0-or-later
// Level 4, "Expert": an alpha-beta search deepened one ply at a time until
// its budget is spent, with a table of boards already searched (keyed by
// board_key), the best move of the last depth tried first, then drops that
// burst a cell, then moves that cut off elsewhere at the same depth
// (killers) and moves that have cut off often (history). Near the end of a
// game an exact search first looks for a forced win or loss. The budget is
// time on a clock, or a count of boards played when the same board must
// give the same move on any machine.
#pragma once
#include <cstdint>
#include <memory>

#include "rules/expert_eval.h"
#include "rules/rules.h"

// The time a move aims at on the clock. The search deepens until
// EXPERT_OVERRUN times it is spent, a little short of the aim so that the
// move is shown within it, and keeps what a depth cut short has found: that
// depth searches the last best move first. A node budget is spent alike.
constexpr int EXPERT_THINK_MS = 250;
constexpr double EXPERT_OVERRUN = 0.96;

// What the search keeps from one move to the next in a game: its table of
// boards searched. Keeping it is repeatable under a node budget: the same
// game played again, from a fresh memory, gives the same moves.
// Its size is 2 to the power `table_bits` slots of 16 bytes; 16 times as
// many played even with these at 400,000 boards a move.
constexpr int EXPERT_TABLE_BITS = 18;
struct expert_memory;
std::shared_ptr<expert_memory> new_expert_memory(int table_bits = EXPERT_TABLE_BITS);

// The shape of the search. Past the last full ply, drops on cells one
// short of bursting are followed `quiet_plies` further, the best
// `quiet_width` of them at each. Moves from `late_move` on in the order
// are searched a ply shallower first, from `later_move` on two. Wider,
// narrower, deeper and shallower looks past the last ply and earlier
// reductions all played even with these at 200,000 boards a move.
struct expert_shape {
    int quiet_plies = 3;
    int quiet_width = 3;
    int late_move = 4;
    int later_move = 12;
};

struct expert_budget {
    int think_ms = EXPERT_THINK_MS;
    // Above 0: boards played instead of the clock, so that a board and a
    // seed always give the same move.
    long node_limit = 0;
    // The clock, in milliseconds from any fixed start; null: the steady
    // clock of the standard library.
    double (*clock_ms)() = nullptr;
    const expert_weights *weights = &EXPERT_WEIGHTS;
    // Whether the exact search runs first when the end of a game is near.
    bool end_solver = true;
    // The table kept from the game's earlier moves; null: a fresh one.
    expert_memory *memory = nullptr;
    // Threads searching on the clock, sharing the table; a node budget
    // always searches with one, so that its moves repeat.
    int threads = 1;
    // Whether the opening book answers the boards it names.
    bool use_book = true;
    expert_shape shape;
};

struct expert_result {
    board_move move;
    int value;          // for the player to move; above EXPERT_WON a forced win
    int depth_reached;  // plies of the last finished depth
    long nodes;         // boards played, by every thread
    bool solved;        // a forced win or loss was proven
};

// Values beyond these are proven wins (or, negated, losses).
constexpr int EXPERT_WON = 99000;

// Whether a game is near enough its end for the exact search to be worth
// its time: a board crowded with cells one short of bursting, or a player
// down to a few pieces on a full board.
bool end_is_near(const board_state &b);

// The Expert's move for the player. `seed` orders moves of equal worth, so
// the caller's generator decides among them; the same board, budget and
// seed give the same move whenever the budget counts boards.
expert_result expert_move(const board_state &b, int player, const expert_budget &budget, std::uint64_t seed);
