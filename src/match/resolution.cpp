// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/resolution.h"

#include "match/board.h"
#include "match/status.h"
#include "fighters/fighters.h"
#include "present/allegro.h"
#include "present/catalogue.h"
#include "present/pacing.h"
#include "present/sound.h"
#include "session/players.h"

namespace {

constexpr int PASS_TICKS = 7;
constexpr int EXPLOSION_VOLUME = 180;

// Each explosion sounds and clears its cell, then its throws and surplus
// are drawn, in the order the rules made them.
void show_changes(const board_changes &changes, int mover)
{
    for (int k = 0; k < changes.count; ++k) {
        const board_change &change = changes.change[k];
        if (change.kind == CELL_EXPLODED) play_effect(EXPLOSION_SOUND, EXPLOSION_VOLUME, voice_pitch[mover]);
        draw_change(change, piece_picture(mover));
    }
}

}  // namespace

bool run_resolution_pass(int mover, bool shift_held, resolution_state &state)
{
    if (mark_full_cells(match)) state.fighting = true;
    if (state.fighting || shift_held) step_attack(mover, state.sequence_index);
    board_changes changes;
    bool another_pass = explode_marked_cells(match, mover, state.result, &changes);
    show_changes(changes, mover);
    return another_pass;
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
