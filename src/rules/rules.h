// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the game on a plain value: the board, owned counts, scores
// and walls left, and the drops and the chain reaction that change them.
// Nothing here draws, sounds or waits, so a board can be copied and played
// forward by the computer's search as well as by the match itself. Playing
// a move can also give its record: every pass with what it did, in order,
// for the match to draw and sound and for anyone to read.
#pragma once
#include <vector>

constexpr int COLUMNS = 6;
constexpr int ROWS = 4;
constexpr int CELLS = COLUMNS * ROWS;
constexpr int WALLS_PER_MATCH = 3;
constexpr int NEW_WALL = -3;  // a wall that absorbs three more pieces
constexpr int MARK = 10;      // added to a full cell while a pass explodes it

// Cell arrays are column-major: cell (column, row) is column * 4 + row.
inline int cell_index(int column, int row) { return column * ROWS + row; }
inline int cell_column(int cell) { return cell / ROWS; }
inline int cell_row(int cell) { return cell % ROWS; }

// Each cell's capacity: its number of orthogonal neighbours.
extern const int capacity[CELLS];

// Cell values: 0 empty, n > 0 pieces, -3..-1 a wall, capacity + 10 and up
// a cell marked to explode within one resolution pass. Per-player arrays
// are indexed by player 1 and 2 (entry 0 unused).
struct board_state {
    int board[CELLS];
    int owned_count[3][CELLS];
    int score[3];
    int walls_left[3];
};

// What a rule did to one cell. For a piece, value is the cell's count with
// it; for a worn wall, the wall's value after it absorbed a piece (0 when
// it crumbled); for a new wall, its value. An explosion empties the cell
// before its throws land. `from` is the exploding cell a piece or a worn
// wall's piece came from (the cell itself for the surplus put back), -1
// for a drop.
enum board_change_kind { PIECE_ADDED, WALL_WORN, CELL_EXPLODED, WALL_BUILT };
struct board_change {
    board_change_kind kind;
    int cell;
    int value;
    int from = -1;
};

// The quadrant the n-th piece of a cell lands in (0 top-left, 1 top-right,
// 2 bottom-left, 3 bottom-right): the first bottom-right, then bottom-left,
// top-right, top-left; any more alternate top-right and top-left over
// those already there.
int quadrant_of_piece(int n);

// The changes of one resolution pass, in the order they happened. Every
// cell explodes at most once a pass and throws at most 4 pieces plus a
// surplus below 8, so 24 cells fill at most 24 * 12 entries.
constexpr int MAX_PASS_CHANGES = 320;
struct board_changes {
    int count = 0;
    board_change change[MAX_PASS_CHANGES];
};

// One drop: a piece or a wall on a cell.
struct board_move {
    int cell;
    bool wall;
};

// Empties every cell and gives each player three walls.
void empty_board(board_state &b);

// Adds one piece of `player` to a cell; a wall absorbs it instead.
board_change add_piece_to(board_state &b, int cell, int player);

// A piece may go anywhere but on a wall.
bool may_drop_piece(const board_state &b, int cell);
// A wall needs an empty cell, a piece of the player's on the board and a
// wall left.
bool may_drop_wall(const board_state &b, int player, int cell);

// One pass of a chain reaction as it happened: the explosions in scan
// order, each followed by its throws (left, right, up, down) and its
// surplus put back, and the board, counts, scores and walls left after it.
struct pass_record {
    board_changes changes;
    board_state after;
    bool exploded = false;      // some cell exploded
    bool another_pass = false;  // the rules ask for another pass
    int result = 1;             // 1 the match goes on, 0 it is over (and stays so)
};

// Everything a move did: the drop, then each pass, the last one either
// the pass that found nothing to explode or the pass that won.
struct move_record {
    int mover = 0;
    board_move move{};
    board_change drop{};
    std::vector<pass_record> passes;
    int result = 1;  // 1 the match goes on, 0 the move won it
};

// A piece an explosion threw into a neighbour: where from, where to, the
// quadrant it shows in and whose it became; or, when a wall soaked it up,
// the wall's value after (0 when the wall crumbled).
struct thrown_piece {
    int from, to;
    int quadrant;  // -1 when a wall soaked it up
    int owner;
    bool soaked;
    int wall_after;
};
// The throws of the explosion at change k of a pass (a CELL_EXPLODED
// change), in the order made. Returns how many (0..4); the surplus put back
// on the cell itself is not thrown.
int throws_of_explosion(const board_changes &changes, int k, int mover, thrown_piece throws[4]);

// Marks every cell at or over its capacity (value + 10); true if any.
bool mark_full_cells(board_state &b);
// Explodes every marked cell in scan order for the mover: the cell is
// emptied and taken from both scores, one piece thrown to each neighbour
// (left, right, up, down), the surplus put back for the mover. Sets result
// to 0 when, after an explosion, either score is 0. Notes each change in
// `changes` when given. Returns whether another pass is needed.
bool explode_marked_cells(board_state &b, int mover, int &result, board_changes *changes);

// One pass: marks the full cells and explodes them. The result drops to 0
// for good once a game-over test fails. The pass is noted in `record`
// when given. Returns whether the rules ask for another pass.
bool play_pass(board_state &b, int mover, int &result, pass_record *record);

// The whole chain reaction after the mover's drop, pass after pass until a
// pass explodes nothing or a pass wins. Each pass is added to `record`
// when given. Returns 1 if the match goes on, 0 if it is over.
int settle_board(board_state &b, int mover, move_record *record = nullptr);

// Drops the move for the player on the board, before any chain reaction:
// a piece is added, or a wall built at the cost of one of the player's
// walls. Returns what changed in the cell.
board_change drop_move(board_state &b, int player, board_move move);

// Whether the rules allow the player this move.
bool may_play(const board_state &b, int player, board_move move);

// Drops the move for the player (a wall costs one of the player's walls)
// and settles the board, filling `record` from scratch when given.
// Returns 1 if the match goes on, 0 if it is over.
int play_move(board_state &b, int player, board_move move, move_record *record = nullptr);

// The player named the winner once a match is over: player 1 if it has a
// piece left, otherwise player 2 (also when both have none).
int winner_of(const board_state &b);
