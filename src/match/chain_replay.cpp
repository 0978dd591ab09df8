// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/chain_replay.h"

#include "match/board.h"
#include "match/board_marks.h"
#include "match/chain_effects.h"
#include "match/chain_effects_geometry.h"
#include "match/chain_view.h"
#include "match/frame.h"
#include "match/match_loop.h"
#include "match/status.h"
#include "present/layers.h"
#include "present/pacing.h"
#include "present/screenshot.h"

namespace {

// The replay's own pictures of the board: as it stands in the pass shown,
// and as it stood before that pass.
BITMAP *replay_board = nullptr;
BITMAP *replay_board_before = nullptr;

// The board drawing draws on whatever `board_layer` names; while the
// replay runs it names the replay's picture, so the real layer is never
// drawn on. The real one comes back when the replay ends.
struct drawing_on_replay_board {
    BITMAP *real = board_layer;
    drawing_on_replay_board() { board_layer = replay_board; }
    ~drawing_on_replay_board() { board_layer = real; }
};

// One pass at a quarter of the speed: each effect tick of a match's pass
// stands for four ticks, then the plain frame until the pass's 28 ticks
// are out.
void show_slow_pass(const chain_pass &pass)
{
    bool explodes = exploding_cells(pass.record) > 0;
    start_step();
    for (int tick = step_ticks(); tick < REPLAY_PASS_TICKS; tick = step_ticks()) {
        int effect_tick = tick / REPLAY_SLOWNESS;
        if (explodes && effect_tick < CLEAN_TICK) {
            compose_chain_frame(pass, effect_tick);
            screen_point shake = shake_offset(pass.pass_number, effect_tick);
            show_composite(shake.x, shake.y);
        } else {
            compose_frame();
            show_composite(0, 0);
        }
        look_after_screenshot_key();
        while (step_ticks() == tick) wait_retrace();
    }
}

}  // namespace

bool last_move_record(const match_state &m, board_position &before, move_record &record)
{
    if (m.moves.empty()) return false;
    const played_move &last = m.moves.back();
    before = last.before;
    board_position after = last.before;
    play_move_on_position(after, last.player, last.move, &record);
    return true;
}

bool replay_last_chain(const match_state &m)
{
    board_position shown;
    move_record record;
    if (!last_move_record(m, shown, record)) return false;
    if (!replay_board) replay_board = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
    if (!replay_board_before) replay_board_before = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
    board_marks marks = current_board_marks();
    board_state marks_board = shown.board;
    {
        drawing_on_replay_board drawing;
        draw_board_whole(shown);
        show_board_marks({record.move.cell, record.mover, record.mover, &marks_board});
        note_shown(shown.shown, record.drop, record.mover);
        draw_change(record.drop, piece_picture(record.mover));
        int pass_number = 0;
        for (const pass_record &pass : record.passes) {
            ++pass_number;
            blit(replay_board, replay_board_before, 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
            for (int k = 0; k < pass.changes.count; ++k) {
                draw_change(pass.changes.change[k], piece_picture(record.mover));
                note_shown(shown.shown, pass.changes.change[k], record.mover);
            }
            shown.board = pass.after;
            write_status_lines(shown);
            show_slow_pass({pass, pass.changes, pass.after, shown, replay_board_before, record.move, record.mover,
                            pass_number, pass.result == 0, true});
        }
    }
    show_board_marks(marks);
    return true;
}
