// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/quick_play.h"

#include <cstdint>

namespace {

// Each cell's neighbours in the order pieces are thrown: left, right, up,
// down; and the cells a burst of it may fill (its neighbours and itself).
struct neighbour_table {
    int count[CELLS];
    int cell[CELLS][4];
    std::uint32_t reached[CELLS];
};

neighbour_table make_neighbours()
{
    neighbour_table t{};
    static const int dc[4] = {-1, +1, 0, 0};
    static const int dr[4] = {0, 0, -1, +1};
    for (int cell = 0; cell < CELLS; ++cell) {
        t.reached[cell] = 1u << cell;
        for (int d = 0; d < 4; ++d) {
            int c = cell_column(cell) + dc[d], r = cell_row(cell) + dr[d];
            if (c < 0 || c >= COLUMNS || r < 0 || r >= ROWS) continue;
            int n = cell_index(c, r);
            t.cell[cell][t.count[cell]++] = n;
            t.reached[cell] |= 1u << n;
        }
    }
    return t;
}

const neighbour_table neighbours = make_neighbours();

inline void add_piece(board_state &b, int cell, int player)
{
    int &v = b.board[cell];
    if (v < 0) {
        ++v;  // a wall absorbs it
        return;
    }
    ++v;
    ++b.score[player];
    ++b.owned_count[player][cell];
}

// Empties the marked cell, throws one piece to each neighbour and puts the
// surplus back, all for the mover.
inline void explode_cell(board_state &b, int cell, int mover)
{
    int surplus = b.board[cell] - (capacity[cell] + MARK);
    for (int player = 1; player <= 2; ++player) {
        b.score[player] -= b.owned_count[player][cell];
        b.owned_count[player][cell] = 0;
    }
    for (int k = 0; k < neighbours.count[cell]; ++k) add_piece(b, neighbours.cell[cell][k], mover);
    b.board[cell] = surplus;
    b.owned_count[mover][cell] = surplus;
    b.score[mover] += surplus;
}

inline int lowest_cell(std::uint32_t cells) { return __builtin_ctz(cells); }

}  // namespace

int play_move_quickly(board_state &b, int player, board_move move)
{
    drop_move(b, player, move);
    if (move.wall || b.board[move.cell] < capacity[move.cell]) return 1;

    // Passes as settle_board makes them: mark every full cell, then explode
    // the marked ones in scan order. Only a cell that got pieces in the
    // last pass can be full in the next.
    int result = 1;
    std::uint32_t full = 1u << move.cell;
    for (;;) {
        for (std::uint32_t cells = full; cells; cells &= cells - 1) b.board[lowest_cell(cells)] += MARK;
        bool another_pass = false;
        std::uint32_t filled = 0;
        for (std::uint32_t cells = full; cells; cells &= cells - 1) {
            int cell = lowest_cell(cells);
            explode_cell(b, cell, player);
            filled |= neighbours.reached[cell];
            another_pass = true;
            if (b.score[1] == 0 || b.score[2] == 0) {
                result = 0;
                another_pass = false;
            }
        }
        if (!another_pass) return result;
        full = 0;
        for (std::uint32_t cells = filled; cells; cells &= cells - 1) {
            int cell = lowest_cell(cells);
            if (b.board[cell] >= capacity[cell]) full |= 1u << cell;
        }
        if (!full) return result;
    }
}
