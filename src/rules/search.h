// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's thinking: an alpha-beta search over drops and walls with
// every chain played out on copies of the board. It is bounded by depth and
// by a count of boards played, never by the clock, so the same board and
// the same generator state always give the same move.
#pragma once
#include "rules/move_random.h"
#include "rules/rules.h"

// How far a level looks and what it sees.
struct search_budget {
    int depth;              // full moves looked ahead, at least 1
    int quiet_depth;        // drops on full-but-one cells followed at the leaves
    int node_limit;         // boards played before a deeper look is abandoned
    bool positional;        // weigh corners, threatened cells and walls, not only pieces
};

// All the moves the player may make: a piece on every cell that is not a
// wall, a wall on every empty cell when walls are allowed. Returns the count.
constexpr int MAX_MOVES = 2 * CELLS;
int list_moves(const board_state &b, int player, board_move moves[MAX_MOVES]);

// How good the board is for `player`, who moves next (higher is better).
int evaluate_board(const board_state &b, int player, bool positional);

// What a search found and what it cost.
struct search_result {
    board_move move;
    int value;
    int depth_reached;
    long nodes;
};

// The best move for the player within the budget. Moves that look equally
// good are told apart by the order `r` shuffles them into.
search_result search_move(const board_state &b, int player, const search_budget &budget, move_random &r);
