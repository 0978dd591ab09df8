// SPDX-License-Identifier: GPL-3.0-or-later
// The four characters as drawn: build, look and one pose per frame.
// Frames 0..5 are the poses every character shares (two stance frames,
// struck, reeling, knocked down, victory); frames 6 and up are the attack
// frames named by the letters of the character's move sequence.
#pragma once
#include <vector>

#include "figure.h"

enum shared_pose {
    STANCE_POSE_A, STANCE_POSE_B, STRUCK_POSE, REELING_POSE, KNOCKED_DOWN_POSE, VICTORY_POSE
};

struct character_design {
    body_build build;
    body_look look;
    std::vector<pose> frames;
    pose portrait;             // head and shoulders on the character-select card
    int chosen_face;           // FX_SHOUT or FX_GRIN once the character is chosen
    pal::ramp_name emblem;     // the colour the character is known by
    int knock_down_offset;     // how far the game sinks the knocked-down frame
};

// A frame as the game gets it, facing right, with where its hip, head and
// blow lie (player 2's picture is this one turned round).
struct fighter_frame {
    image picture;
    figure_marks marks;
};
std::vector<fighter_frame> draw_fighter_frames(int character, int player);

// How far the hip lies from the back edge of every frame of a character: at
// rest the two fighters then stand face to face just short of the middle.
int hip_from_back(const character_design &d);

// Player 2's fighter wears other colours than player 1's.
character_design kirr_li_design(int player);
character_design rkirr_design(int player);
character_design zang_kirr_design(int player);
character_design bob_design(int player);

// The design of character 0..3.
character_design character_design_of(int character, int player);
