// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/search.h"

namespace {

constexpr int WIN = 1000000;
constexpr int INFINITE = 2 * WIN;

struct search_run {
    const search_budget &budget;
    long nodes = 0;
    bool out_of_nodes = false;
};

// A win sooner is better than a win later, a loss later better than sooner.
int game_over_value(const board_state &b, int mover, int ply)
{
    return winner_of(b) == mover ? WIN - ply : -WIN + ply;
}

bool is_full_but_one(const board_state &b, int cell) { return b.board[cell] == capacity[cell] - 1; }

// A wall only matters where pieces may be thrown into it: beside a cell
// that holds some.
bool beside_pieces(const board_state &b, int cell)
{
    int column = cell_column(cell), row = cell_row(cell);
    return (column > 0 && b.board[cell - ROWS] > 0) || (column < COLUMNS - 1 && b.board[cell + ROWS] > 0) ||
           (row > 0 && b.board[cell - 1] > 0) || (row < ROWS - 1 && b.board[cell + 1] > 0);
}

// Drops that set a chain off come first, then other pieces, walls last:
// explosions decide most games and are what cuts the search short. Walls
// away from every piece are left out.
int ordered_moves(const board_state &b, int player, board_move moves[MAX_MOVES])
{
    board_move all[MAX_MOVES];
    int n = list_moves(b, player, all), count = 0;
    for (int k = 0; k < n; ++k)
        if (!all[k].wall && is_full_but_one(b, all[k].cell)) moves[count++] = all[k];
    for (int k = 0; k < n; ++k)
        if (!all[k].wall && !is_full_but_one(b, all[k].cell)) moves[count++] = all[k];
    for (int k = 0; k < n; ++k)
        if (all[k].wall && beside_pieces(b, all[k].cell)) moves[count++] = all[k];
    return count;
}

// At the leaves the player to move may still set off a chain: follow such
// drops for a few plies, with the board as it stands as the alternative.
int quiet_value(search_run &run, const board_state &b, int player, int alpha, int beta, int depth, int ply)
{
    int stand = evaluate_board(b, player, run.budget.positional);
    if (stand >= beta || depth == 0) return stand;
    if (stand > alpha) alpha = stand;
    for (int cell = 0; cell < CELLS; ++cell) {
        if (!is_full_but_one(b, cell)) continue;
        board_state next = b;
        ++run.nodes;
        int value = play_move(next, player, {cell, false}) == 0
                        ? game_over_value(next, player, ply)
                        : -quiet_value(run, next, 3 - player, -beta, -alpha, depth - 1, ply + 1);
        if (value >= beta) return value;
        if (value > alpha) alpha = value;
    }
    return alpha;
}

int search_value(search_run &run, const board_state &b, int player, int alpha, int beta, int depth, int ply)
{
    board_move moves[MAX_MOVES];
    int n = ordered_moves(b, player, moves);
    int best = -INFINITE;
    for (int k = 0; k < n; ++k) {
        if (run.nodes > run.budget.node_limit) {
            run.out_of_nodes = true;
            return best > -INFINITE ? best : alpha;
        }
        board_state next = b;
        ++run.nodes;
        int value;
        if (play_move(next, player, moves[k]) == 0)
            value = game_over_value(next, player, ply);
        else if (depth <= 1)
            value = -quiet_value(run, next, 3 - player, -beta, -alpha, run.budget.quiet_depth, ply + 1);
        else
            value = -search_value(run, next, 3 - player, -beta, -alpha, depth - 1, ply + 1);
        if (value > best) best = value;
        if (value > alpha) alpha = value;
        if (alpha >= beta) break;
    }
    return best;
}

void shuffle_moves(board_move moves[], int n, move_random &r)
{
    for (int k = n - 1; k > 0; --k) {
        int j = static_cast<int>(draw_number(r) % (k + 1));
        board_move m = moves[k];
        moves[k] = moves[j];
        moves[j] = m;
    }
}

}  // namespace

int list_moves(const board_state &b, int player, board_move moves[MAX_MOVES])
{
    int n = 0;
    for (int cell = 0; cell < CELLS; ++cell) {
        if (may_drop_piece(b, cell)) moves[n++] = {cell, false};
        if (may_drop_wall(b, player, cell)) moves[n++] = {cell, true};
    }
    return n;
}

int evaluate_board(const board_state &b, int player, bool positional)
{
    int other = 3 - player;
    int value = 8 * (b.score[player] - b.score[other]);
    if (!positional) return value;

    value += 6 * (b.walls_left[player] - b.walls_left[other]);
    for (int cell = 0; cell < CELLS; ++cell) {
        int v = b.board[cell];
        if (v <= 0) continue;
        int mine = b.owned_count[player][cell], theirs = b.owned_count[other][cell];
        // Small cells go off first and are hard to take back.
        int edge_bonus = 4 - capacity[cell];
        value += edge_bonus * ((mine > 0) - (theirs > 0));
        // A cell one short is the next mover's to take: the player to move
        // gains it, so the pieces the other player has in it are at stake.
        if (v == capacity[cell] - 1) value += 3 * theirs - mine;
    }
    return value;
}

search_result search_move(const board_state &b, int player, const search_budget &budget, move_random &r)
{
    search_run run{budget};
    board_move moves[MAX_MOVES];
    int n = ordered_moves(b, player, moves);
    shuffle_moves(moves, n, r);

    search_result found{moves[0], -INFINITE, 0, 0};
    for (int depth = 1; depth <= budget.depth; ++depth) {
        int best = -INFINITE, best_index = 0;
        for (int k = 0; k < n; ++k) {
            if (depth > 1 && run.nodes > budget.node_limit) {
                run.out_of_nodes = true;
                break;
            }
            board_state next = b;
            ++run.nodes;
            int value;
            if (play_move(next, player, moves[k]) == 0)
                value = game_over_value(next, player, 0);
            else if (depth == 1)
                value = -quiet_value(run, next, 3 - player, -INFINITE, -best, budget.quiet_depth, 1);
            else
                value = -search_value(run, next, 3 - player, -INFINITE, -best, depth - 1, 1);
            if (run.out_of_nodes && depth > 1) break;
            if (value > best) {
                best = value;
                best_index = k;
            }
        }
        if (run.out_of_nodes && depth > 1) break;
        // The best move first, so that the next depth searches it first.
        board_move m = moves[best_index];
        for (int k = best_index; k > 0; --k) moves[k] = moves[k - 1];
        moves[0] = m;
        found = {m, best, depth, run.nodes};
        if (best >= WIN - CELLS * 4 || best <= -WIN + CELLS * 4) break;
    }
    found.nodes = run.nodes;
    return found;
}
