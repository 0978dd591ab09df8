// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/resolution.h"

#include "fighters/fighters.h"
#include "present/catalogue.h"
#include "present/sound.h"
#include "session/players.h"

namespace {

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

bool run_resolution_pass(board_position &p, int mover, bool shift_held, resolution_state &state,
                         board_changes &changes)
{
    ++state.passes;
    if (mark_full_cells(p.board)) state.fighting = true;
    if (state.fighting || shift_held) step_attack(mover, state.sequence_index);
    changes.count = 0;
    bool another_pass = explode_marked_cells(p.board, mover, state.result, &changes);
    for (int k = 0; k < changes.count; ++k) note_shown(p.shown, changes.change[k], mover);
    show_changes(changes, mover);
    return another_pass;
}
