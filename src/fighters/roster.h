// SPDX-License-Identifier: GPL-3.0-or-later
// The four characters a player can choose.
#pragma once

struct character {
    const char *display_name;
    const char *player_1_datafile;  // the fighter facing right, on the left
    const char *player_2_datafile;  // the fighter facing left, on the right
    int knock_down_offset;          // pixels below the ground when knocked down
    int voice_pitch;                // effect frequency, 1000 = the sample's own rate
    const char *move_sequence;      // one frame letter per attack step, 'A' = frame 0
    const char *height_sequence;    // one height code per attack step
    int highest_frame;              // the highest frame the move sequence reaches
};

constexpr int ROSTER_SIZE = 4;
extern const character roster[ROSTER_SIZE];
