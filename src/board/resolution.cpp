// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/resolution.h"

#include "board/board.h"
#include "board/status.h"
#include "fighters/fighters.h"
#include "present/allegro.h"
#include "present/catalogue.h"
#include "present/pacing.h"
#include "present/sound.h"
#include "shell/players.h"

namespace {

// A marked cell reads at least its capacity + 10, so at least 12, which is above the `<= MARK`
// test in explode_marked_cells.
constexpr int MARK = 10;
constexpr int PASS_TICKS = 7;
constexpr int EXPLOSION_VOLUME = 180;

// The loop goes left, right, up, down, skipping off-board directions, until `count` pieces are
// placed. Each one is added through add_piece for the mover, so a neighbouring wall absorbs its
// piece.
void throw_pieces(int column, int row, int count, int mover)
{
    static const int dc[4] = {-1, +1, 0, 0};  // left, right, up, down
    static const int dr[4] = {0, 0, -1, +1};
    int thrown = 0;
    while (thrown < count) {
        for (int d = 0; d < 4 && thrown < count; ++d) {
            int c = column + dc[d], r = row + dr[d];
            if (c < 0 || c >= COLUMNS || r < 0 || r >= ROWS) continue;
            add_piece(c, r, piece_picture(mover), mover);
            ++thrown;
        }
    }
}

void explode_cell(int column, int row, int mover)
{
    int i = cell_index(column, row);
    play_effect(EXPLOSION_SOUND, EXPLOSION_VOLUME, voice_pitch[mover]);
    // Any pieces beyond capacity are kept. For example, an interior cell that reached 5 is marked
    // as 15, giving 15 - 14 = 1. Pieces thrown into an already marked cell earlier in the same
    // scan also raise this surplus.
    int surplus = board[i] - (capacity[i] + MARK);
    clear_cell(column, row);
    // Scores lose the cell's pieces before the thrown pieces are counted again, all for the mover.
    for (int player = 1; player <= 2; ++player) {
        score[player] -= owned_count[player][i];
        owned_count[player][i] = 0;
    }
    throw_pieces(column, row, capacity[i], mover);
    // The cell is zeroed after throwing because a cell is never its own neighbour. The surplus
    // then goes back in from 0, redrawn from the first quadrant.
    board[i] = 0;
    for (int k = 0; k < surplus; ++k) add_piece(column, row, piece_picture(mover), mover);
}

}  // namespace

bool mark_full_cells()
{
    bool any = false;
    for (int i = 0; i < CELLS; ++i)
        if (board[i] >= capacity[i]) {
            board[i] += MARK;
            any = true;
        }
    return any;
}

bool explode_marked_cells(int mover, resolution_state &state)
{
    bool another_pass = false;
    for (int column = 0; column < COLUMNS; ++column)
        for (int row = 0; row < ROWS; ++row) {
            // Only cells marked at the start of this pass explode. Cells pushed to capacity by
            // throws wait for the next pass's marking.
            if (cell_value(column, row) <= MARK) continue;
            another_pass = true;
            explode_cell(column, row, mover);
            // Nothing sets the result back to 1, so once a score reaches 0 the call returns 0.
            if (score[1] == 0 || score[2] == 0) {
                state.result = 0;
                another_pass = false;
            }
        }
    return another_pass;
}

bool run_resolution_pass(int mover, bool shift_held, resolution_state &state)
{
    // `fighting` stays set for the rest of the call, so the attack keeps stepping in later passes
    // even when nothing is marked.
    if (mark_full_cells()) state.fighting = true;
    if (state.fighting || shift_held) step_attack(mover, state.sequence_index);
    return explode_marked_cells(mover, state);
}

int resolve_explosions(int mover)
{
    resolution_state state;
    bool another_pass;
    do {
        start_step();
        another_pass = run_resolution_pass(mover, key_shifts & KB_SHIFT_FLAG, state);
        draw_status();
        wait_ticks(PASS_TICKS);
    } while (another_pass || (key_shifts & KB_SHIFT_FLAG));
    return state.result;
}
