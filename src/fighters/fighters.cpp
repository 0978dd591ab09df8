// SPDX-License-Identifier: GPL-3.0-or-later
#include "fighters/fighters.h"

#include <algorithm>

#include "fighters/fight_sounds.h"
#include "fighters/hit_spark.h"

#include "present/allegro.h"
#include "present/catalogue.h"
#include "present/layers.h"
#include "session/players.h"

// Entry 0 fills the unused player slot and is never drawn.
fighter fighters[3] = {
    {0, GROUND_LINE, 0},
    {FIGHTER_1_ANCHOR_X, GROUND_LINE, STANCE_FRAME_A},
    {FIGHTER_2_ANCHOR_X, GROUND_LINE, STANCE_FRAME_B},
};

// '0' is the ground. Lowercase codes raise the feet 4 pixels per letter from 'a': 'h' gives 440 -
// 28 = 412. Uppercase codes lower them 4 pixels per letter from 'A': 'C' gives 448.
int height_code_foot_line(char code)
{
    int c = static_cast<unsigned char>(code);
    if (code == '0') return GROUND_LINE;
    if (c > 'Z') return GROUND_LINE - 4 * (c - 'a');
    return GROUND_LINE + 4 * (c - 'A');
}

void set_opening_poses()
{
    fighters[1] = {FIGHTER_1_ANCHOR_X, GROUND_LINE, STANCE_FRAME_A};
    fighters[2] = {FIGHTER_2_ANCHOR_X, GROUND_LINE, STANCE_FRAME_B};
    put_out_hit_spark();
}

void put_fighters_on_ground()
{
    fighters[1].foot_line = GROUND_LINE;
    fighters[2].foot_line = GROUND_LINE;
}

void toggle_stance()
{
    put_out_hit_spark();
    // The next stance is chosen from fighter 1's frame alone. From any other frame, such as the
    // struck one, both fall back to fighter 1 on A and fighter 2 on B.
    if (fighters[1].frame == STANCE_FRAME_A) {
        fighters[1].frame = STANCE_FRAME_B;
        fighters[2].frame = STANCE_FRAME_A;
    } else {
        fighters[1].frame = STANCE_FRAME_A;
        fighters[2].frame = STANCE_FRAME_B;
    }
}

void step_attack(int mover, int &sequence_index)
{
    int other = other_player(mover);
    fighters[other].frame = STRUCK_FRAME;
    fighters[other].foot_line = GROUND_LINE;
    fighters[mover].foot_line = height_code_foot_line(height_sequence[mover][sequence_index]);
    // For example, 'J' maps to frame 9.
    fighters[mover].frame = move_code_frame(move_sequence[mover][sequence_index]);
    // The foot line and frame must be set before this call, since the spark is placed from the
    // anchor and foot line. The sound then uses the index before it is advanced.
    note_attack_step(mover, move_sequence[mover][sequence_index], fighters[mover].foot_line);
    play_attack_sound(mover, sequence_index);
    ++sequence_index;
    // height_sequence is read at the same index, so it needs one code for every move letter.
    if (move_sequence[mover][sequence_index] == '\0') sequence_index = 0;
}

void knock_down(int loser)
{
    put_out_hit_spark();
    fighters[loser].frame = KNOCKED_DOWN_FRAME;
    // The offset puts the frame below the ground line, where draw_fighters clips it.
    fighters[loser].foot_line = GROUND_LINE + knock_down_offset[loser];
    play_knock_down_sound(loser);
}

int fighter_left_x(int player, int frame_width)
{
    // Fighter 2 keeps its right edge fixed, so frames of different widths line up there. For
    // example, width 100 starts at 392 - 100 = 292.
    return player == 1 ? fighters[1].anchor_x : fighters[2].anchor_x - frame_width;
}

int fighter_top_y(int player, int frame_height) { return fighters[player].foot_line - frame_height; }

namespace {

BITMAP *frame_bitmap(int player, int frame) { return static_cast<BITMAP *>(character_datafile[player][frame].dat); }

}  // namespace

void draw_fighters()
{
    // The status lines begin at the ground line: a fighter lying lower
    // than the ground sinks behind them.
    int clip_left, clip_top, clip_right, clip_bottom;
    // The composite's own clip is saved and restored afterwards, so other drawing is not cut at
    // the ground line.
    get_clip_rect(composite, &clip_left, &clip_top, &clip_right, &clip_bottom);
    set_clip_rect(composite, clip_left, clip_top, clip_right, std::min(clip_bottom, GROUND_LINE - 1));
    for (int player = 1; player <= 2; ++player) {
        // A player without a loaded character datafile is skipped.
        if (!character_datafile[player]) continue;
        BITMAP *frame = frame_bitmap(player, fighters[player].frame);
        int left = fighter_left_x(player, frame->w), top = fighter_top_y(player, frame->h);
        draw_sprite(composite, frame, left, top);
        // The flash redraws over the sprite just drawn, only for the struck fighter.
        draw_struck_flash(composite, frame, left, top, player);
    }
    draw_hit_spark(composite);
    set_clip_rect(composite, clip_left, clip_top, clip_right, clip_bottom);
}
