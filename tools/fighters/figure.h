// SPDX-License-Identifier: GPL-3.0-or-later
// A fighter's body: its build (lengths and thicknesses), its look (colours,
// clothes, hair) and a pose (joint angles), drawn into a picture.
#pragma once
#include <cstddef>  // image.h uses size_t

#include "figure_paint.h"
#include "image.h"

// Lengths and radii in pixels at scale 1.
struct body_build {
    float thigh, shin, upper_arm, forearm, torso, neck, head_r;
    float thigh_r, knee_r, ankle_r;
    float shoulder_r, elbow_r, wrist_r, fist_r;
    float hip_r, chest_r, belly_r;  // belly_r 0: no belly
    float foot_len, foot_r;
    float spread;  // how far the far shoulder and hip lie behind the near ones
};

enum hair_style { HAIR_BUN, HAIR_SPIKES, HAIR_BALD_BEARD, HAIR_SHORT };
enum top_style { TOP_GI, TOP_BARE, TOP_TSHIRT };
enum legwear_style { LEGS_LONG, LEGS_TRUNKS };

// How a face looks in a close-up (the select cards); in the match frames
// every face keeps the same few pixels.
enum face_style {
    FACE_KEEN,   // almond eye under a lid line, a thin arched brow, a small mouth
    FACE_COCKY,  // a half-shut eye, a heavy lid, a brow cut down to the nose, a smirk
    FACE_BRUTE,  // a small eye deep under a thick brow ridge, a mouth lost in the beard
    FACE_JOLLY,  // a round eye, a brow raised high, a broad smile
};

struct body_look {
    material skin, hair, top, legwear, belt, shoes, band;
    hair_style hair_kind;
    top_style top_kind;
    legwear_style legs_kind;
    bool headband, wristbands;
    face_style face = FACE_KEEN;
};

// Effects drawn with a pose.
enum pose_effect {
    FX_NONE = 0,
    FX_DIZZY = 1,        // stars circling over the head
    FX_HIT_FIST = 2,     // an impact burst at the near fist
    FX_HIT_FOOT = 4,     // an impact burst at the near foot
    FX_HIT_BACK_FIST = 8,
    FX_HIT_BACK_FOOT = 16,
    FX_OPEN_HANDS = 32,  // open hands instead of fists
    FX_SWEAT = 64,       // drops flying off the head
    FX_EYES_SHUT = 128,
    FX_FAR_ARM_FRONT = 256,  // the far arm is drawn over the body (a cross punch)
    FX_SHOUT = 512,          // mouth wide open
    FX_HIT_KNEE = 1024,      // an impact burst at the near knee
    FX_GRIN = 2048,          // a wide grin showing teeth
};

// Angles in degrees. Limb angles are absolute, measured from straight down,
// positive turning toward the way the figure faces; an elbow bend turns the
// forearm further forward, a knee bend turns the shin back. The lean tips
// the trunk forward, the head tilt nods the head forward.
struct pose {
    float lean, head;
    float far_shoulder, far_elbow;
    float near_shoulder, near_elbow;
    float far_hip, far_knee;
    float near_hip, near_knee;
    float far_foot, near_foot;  // extra ankle turn, toes down when positive
    int effects;
    // A light trail behind a swinging limb, from the angle it swung from
    // (measured like a limb angle, from the limb's root to its end).
    int swoosh_limb = 0;  // 0 none, or a swoosh_limb_name
    float swoosh_from = 0;
    // How far the hip lies ahead of where it stands at rest: a lunge or a
    // leap forward is positive, a recoil negative.
    float step = 0;
};

enum swoosh_limb_name { SWOOSH_NEAR_ARM = 1, SWOOSH_FAR_ARM, SWOOSH_NEAR_LEG, SWOOSH_FAR_LEG };

// Where things lie in a drawn figure, in pixels of the returned picture.
struct figure_marks {
    int hip_x = 0, hip_y = 0;
    bool strikes = false;            // the pose lands a blow
    int strike_x = 0, strike_y = 0;  // the centre of its burst
    int head_x = 0, head_y = 0;      // the centre of the head
};

// Which side of the figure the light comes from, always from above.
enum light_side { LIGHT_FROM_FRONT, LIGHT_FROM_BEHIND };

// The figure in the pose, facing right, outlined and cropped; scale enlarges
// it (portraits). marks, when given, receives where the hip, the blow and the
// head lie.
image draw_figure(const body_build &b, const body_look &look, const pose &p, float scale = 1.0f,
                  figure_marks *marks = nullptr, light_side light = LIGHT_FROM_FRONT);
