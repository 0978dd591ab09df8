// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/chain_view.h"

#include <algorithm>
#include <random>

#include "fighters/fight_sounds.h"
#include "fighters/fighters.h"
#include "present/catalogue.h"
#include "present/sound.h"
#include "session/players.h"

namespace {

// The detune is cosmetic: its generator is apart from the match's seed
// so it never touches what the computer plays.
std::minstd_rand detune_random{20261214u};

// The detune stays within 30 either way, so a pitch moves by at most 3 percent.
constexpr int MAX_DETUNE = 30;  // in thousandths of the pitch

}  // namespace

int exploding_cells(const pass_record &pass)
{
    int n = 0;
    for (int k = 0; k < pass.changes.count; ++k) n += pass.changes.change[k].kind == CELL_EXPLODED;
    return n;
}

int explosion_volume(int cells)
{
    if (cells <= 0) return 0;
    // One cell gives 120, and each further cell adds 8 up to six more: 3 cells give 136, and 7 or
    // more stay at 168.
    return 120 + 8 * std::min(cells - 1, 6);
}

int ducked_explosion_volume(int volume, int blow)
{
    // Integer division rounds down: 136 under an impact gives 272 / 5 = 54, and under a whoosh 408
    // / 4 = 102.
    if (blow == IMPACT_SOUND) return volume * 2 / 5;
    if (blow == WHOOSH_SOUND) return volume * 3 / 4;
    return volume;
}

int explosion_pitch(int cells, int voice_pitch, int detune)
{
    // Each cell after the first lowers the pitch by 25 thousandths, at most 150: with 3 cells,
    // voice 1000 and detune +10, the pitch is 1000 * (1000 - 50 + 10) / 1000 = 960.
    int lower = 25 * std::clamp(cells - 1, 0, 6);
    return voice_pitch * (1000 - lower + std::clamp(detune, -MAX_DETUNE, MAX_DETUNE)) / 1000;
}

void show_pass_on_board(board_position &shown, const pass_record &pass, int mover, bool shift_held,
                        chain_view_state &state)
{
    ++state.passes;
    if (pass.exploded) state.fighting = true;
    int blow = -1;
    // Once a pass has exploded, every later pass of the move steps the fighter too; without a
    // step, `blow` stays -1 and the explosion keeps its full volume.
    if (state.fighting || shift_held) {
        // The blow's sound is taken at the sequence index before step_attack is called.
        blow = attack_sound(mover, state.sequence_index);
        step_attack(mover, state.sequence_index);
    }
    int cells = exploding_cells(pass);
    if (cells > 0) {
        // The remainder runs 0 to 60, so the detune falls evenly in -30..30.
        int detune = static_cast<int>(detune_random() % (2 * MAX_DETUNE + 1)) - MAX_DETUNE;
        int volume = ducked_explosion_volume(explosion_volume(cells), blow);
        play_effect(EXPLOSION_SOUND, volume, explosion_pitch(cells, voice_pitch[mover], detune));
    }
    for (int k = 0; k < pass.changes.count; ++k) {
        draw_change(pass.changes.change[k], piece_picture(mover));
        note_shown(shown.shown, pass.changes.change[k], mover);
    }
    // The shown board moves on only after every change has been drawn.
    shown.board = pass.after;
    state.result = pass.result;
}
