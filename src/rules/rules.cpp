// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/rules.h"

// Corners hold 2, edge cells 3 and inner cells 4: each cell's number of orthogonal neighbours, in
// column-major order.
const int capacity[CELLS] = {
    2, 3, 3, 2,  // column 0, rows 0..3
    3, 4, 4, 3,  // column 1
    3, 4, 4, 3,
    3, 4, 4, 3,
    3, 4, 4, 3,
    2, 3, 3, 2,  // column 5
};

namespace {

// With no record given, nothing is noted; past MAX_PASS_CHANGES further changes are silently
// dropped.
void note(board_changes *changes, board_change change)
{
    if (changes && changes->count < MAX_PASS_CHANGES) changes->change[changes->count++] = change;
}

// One piece into each neighbour, left, right, up, down; every capacity
// equals the number of neighbours, so the round ends after one sweep.
void throw_pieces(board_state &b, int cell, int mover, board_changes *changes)
{
    static const int dc[4] = {-1, +1, 0, 0};
    static const int dr[4] = {0, 0, -1, +1};
    int column = cell_column(cell), row = cell_row(cell);
    int thrown = 0;
    // For corner cell 0 (column 0, row 0) left and up are off the board, so it throws to cell 4 on
    // its right and cell 1 below.
    while (thrown < capacity[cell]) {
        for (int d = 0; d < 4 && thrown < capacity[cell]; ++d) {
            int c = column + dc[d], r = row + dr[d];
            if (c < 0 || c >= COLUMNS || r < 0 || r >= ROWS) continue;
            // Every thrown piece becomes the mover's; a wall in the neighbour absorbs it instead
            // and is noted as WALL_WORN.
            board_change landed = add_piece_to(b, cell_index(c, r), mover);
            landed.from = cell;
            note(changes, landed);
            ++thrown;
        }
    }
}

void explode_cell(board_state &b, int cell, int mover, board_changes *changes)
{
    // Noted before its throws and put-backs, the order throws_of_explosion relies on to find them.
    note(changes, {CELL_EXPLODED, cell, 0});
    // The marked value is pieces + MARK, so the surplus is the pieces beyond capacity: a
    // capacity-3 cell with 5 pieces is marked 15 and puts 2 back.
    int surplus = b.board[cell] - (capacity[cell] + MARK);
    for (int player = 1; player <= 2; ++player) {
        // Both players lose every piece they had in the cell before any is thrown.
        b.score[player] -= b.owned_count[player][cell];
        b.owned_count[player][cell] = 0;
    }
    throw_pieces(b, cell, mover, changes);
    // The cell is emptied only after the throws, which never land on it, and then the surplus is
    // added back for the mover.
    b.board[cell] = 0;
    for (int k = 0; k < surplus; ++k) {
        board_change put_back = add_piece_to(b, cell, mover);
        put_back.from = cell;
        note(changes, put_back);
    }
}

constexpr int TOP_LEFT_QUADRANT = 0;
constexpr int TOP_RIGHT_QUADRANT = 1;
constexpr int BOTTOM_LEFT_QUADRANT = 2;
constexpr int BOTTOM_RIGHT_QUADRANT = 3;

}  // namespace

int quadrant_of_piece(int n)
{
    // Pieces 1 to 4 land bottom-right, bottom-left, top-right, top-left; piece 5 is odd and goes
    // top-right again, piece 6 top-left.
    if (n <= 2) return n == 1 ? BOTTOM_RIGHT_QUADRANT : BOTTOM_LEFT_QUADRANT;
    return n % 2 == 1 ? TOP_RIGHT_QUADRANT : TOP_LEFT_QUADRANT;
}

int throws_of_explosion(const board_changes &changes, int k, int mover, thrown_piece throws[4])
{
    int from = changes.change[k].cell, n = 0;
    // Scans this explosion's changes only, up to the next explosion; changes from other cells and
    // the surplus put back on the cell itself are skipped.
    for (int j = k + 1; j < changes.count && n < 4; ++j) {
        const board_change &c = changes.change[j];
        if (c.kind == CELL_EXPLODED) break;
        if (c.from != from || c.cell == from) continue;
        if (c.kind == PIECE_ADDED)
            throws[n++] = {from, c.cell, quadrant_of_piece(c.value), mover, false, 0};
        else if (c.kind == WALL_WORN)
            throws[n++] = {from, c.cell, -1, mover, true, c.value};
    }
    return n;
}

void empty_board(board_state &b)
{
    // Value-initialising zeroes every cell, count and score before the walls are given.
    b = board_state{};
    for (int player = 1; player <= 2; ++player) b.walls_left[player] = WALLS_PER_MATCH;
}

board_change add_piece_to(board_state &b, int cell, int player)
{
    int &v = b.board[cell];
    // A wall counts up toward 0 and becomes an empty cell at 0; the absorbed piece goes to
    // nobody's score.
    if (v < 0) return {WALL_WORN, cell, ++v};
    ++v;
    ++b.score[player];
    ++b.owned_count[player][cell];
    return {PIECE_ADDED, cell, v};
}

bool may_drop_piece(const board_state &b, int cell) { return b.board[cell] >= 0; }

bool may_drop_wall(const board_state &b, int player, int cell)
{
    // Requires a truly empty cell (not a wall, no pieces) and at least one of the player's pieces
    // somewhere.
    return b.board[cell] == 0 && b.score[player] > 0 && b.walls_left[player] > 0;
}

bool mark_full_cells(board_state &b)
{
    bool any = false;
    for (int i = 0; i < CELLS; ++i)
        if (b.board[i] >= capacity[i]) {
            // Walls are never marked: their values are negative and every capacity is at least 2.
            b.board[i] += MARK;
            any = true;
        }
    return any;
}

bool explode_marked_cells(board_state &b, int mover, int &result, board_changes *changes)
{
    bool another_pass = false;
    for (int i = 0; i < CELLS; ++i) {
        // Only cells marked at the start of this pass explode; a cell filled by throws during the
        // scan waits for the next pass.
        if (b.board[i] <= MARK) continue;
        another_pass = true;
        explode_cell(b, i, mover, changes);
        if (b.score[1] == 0 || b.score[2] == 0) {
            // result is never set back to 1 here, so once a score reaches 0 the match stays over.
            result = 0;
            another_pass = false;
        }
    }
    return another_pass;
}

bool play_pass(board_state &b, int mover, int &result, pass_record *record)
{
    mark_full_cells(b);
    if (record) record->changes.count = 0;
    bool another_pass = explode_marked_cells(b, mover, result, record ? &record->changes : nullptr);
    if (record) {
        record->after = b;
        record->exploded = false;
        for (int k = 0; k < record->changes.count; ++k)
            record->exploded |= record->changes.change[k].kind == CELL_EXPLODED;
        record->another_pass = another_pass;
        record->result = result;
    }
    return another_pass;
}

// The one pass loop of the game: the match, the search's reference, the
// recordings and the network all settle a move here.
int settle_board(board_state &b, int mover, move_record *record)
{
    // The do-while plays at least one pass, so even a quiet drop leaves one pass_record with no
    // changes.
    int result = 1;
    bool another_pass;
    do {
        pass_record *pass = nullptr;
        if (record) pass = &record->passes.emplace_back();
        another_pass = play_pass(b, mover, result, pass);
    } while (another_pass);
    if (record) record->result = result;
    return result;
}

board_change drop_move(board_state &b, int player, board_move move)
{
    if (!move.wall) return add_piece_to(b, move.cell, player);
    --b.walls_left[player];
    // No checks are made here; callers test with may_play or the may_drop functions first.
    b.board[move.cell] = NEW_WALL;
    return {WALL_BUILT, move.cell, NEW_WALL};
}

bool may_play(const board_state &b, int player, board_move move)
{
    // The range check comes first because the rule tests index the board directly.
    if (move.cell < 0 || move.cell >= CELLS) return false;
    return move.wall ? may_drop_wall(b, player, move.cell) : may_drop_piece(b, move.cell);
}

int play_move(board_state &b, int player, board_move move, move_record *record)
{
    board_change dropped = drop_move(b, player, move);
    if (record) {
        *record = move_record{};
        record->mover = player;
        record->move = move;
        record->drop = dropped;
    }
    return settle_board(b, player, record);
}

int winner_of(const board_state &b) { return b.score[1] != 0 ? 1 : 2; }
