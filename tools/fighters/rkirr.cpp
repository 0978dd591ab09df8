// SPDX-License-Identifier: GPL-3.0-or-later
// Rkirr: a tall bare-chested brawler with a green belt and a headband. He
// hops in with punches and knees, then rises in an uppercut and drops back
// knee first.
#include "roster_designs.h"

character_design rkirr_design(int player)
{
    character_design d;
    d.build = {23, 23, 16, 15, 29, 3, 7.8f,  //
               5.0f, 3.8f, 2.7f,             // legs
               4.2f, 3.3f, 2.6f, 3.4f,       // arms
               6.5f, 8.5f, 0.0f,             // trunk
               7.0f, 2.4f, 4.0f};
    material belt = player == 1 ? material{pal::GREEN, 4, 12} : material{pal::PURPLE, 4, 12};
    material band = player == 1 ? material{pal::RED, 5, 12} : material{pal::GOLD, 6, 13};
    d.look = {{pal::SKIN, 4, 12}, {pal::HAIR, 3, 10}, {pal::SKIN, 4, 12},
              {pal::GREY, 7, 14}, belt,               {pal::SKIN, 4, 12},
              band,               HAIR_SPIKES,        TOP_BARE,
              LEGS_LONG,          true,               false};
    d.look.face = FACE_COCKY;
    d.frames = {
        // 0, 1: fists up, bouncing
        {12, 0, 40, 110, 60, 85, -20, 25, 20, 25, 0, 0, FX_NONE},
        {14, 4, 37, 113, 55, 91, -12, 50, 34, 54, 0, 0, FX_NONE},
        // 2: struck: the head snaps back, feet planted wide, fists still up
        {-14, -35, -30, 120, 40, 100, -28, 5, 25, 10, 0, 0, FX_EYES_SHUT | FX_SWEAT | FX_SHOUT, 0, 0, 0},
        // 3: reeling, staggering a step back with his guard dropped
        {-12, 25, -25, 10, 15, 15, 15, 40, -18, 10, 0, 0, FX_DIZZY},
        // 4: on both knees, slumped forward on his fists
        {58, 20, 5, 0, 15, 0, -6, 88, 4, 95, 0, 0, FX_DIZZY | FX_EYES_SHUT},
        // 5: victory, flexing both arms
        {-4, -18, -85, -95, 85, 95, -12, 0, 10, 0, 0, 0, FX_SHOUT},
        // 6 (G): fighting crouch
        {18, 0, 45, 105, 70, 75, -28, 40, 30, 45, 0, 0, FX_NONE, 0, 0, 5},
        // 7 (H): hopping, fist drawn back
        {10, 0, 45, 110, -40, 110, -10, 70, 50, 85, 10, 10, FX_NONE, 0, 0, 26},
        // 8 (I): hopping punch
        {28, 5, 35, 115, 50, 5, -20, 60, 40, 75, 10, 10, FX_HIT_FIST, 0, 0, 36},
        // 9 (J): flying knee, the shin folded back under it and the fists
        // kept up in a guard, so only the knee meets the other body
        {12, 0, 40, 115, -30, 120, -15, 40, 88, 140, 10, 30, FX_FAR_ARM_FRONT | FX_HIT_KNEE, 0, 0, 48},
        // 10 (K): rising uppercut
        {5, -15, -35, 20, 112, 58, -25, 70, 85, 105, 15, 20, FX_NONE, SWOOSH_NEAR_ARM, 60, 16},
        // 11 (L): dropping back down knee first, arms swept back
        {25, 0, -75, 20, -55, 30, -10, 100, 80, 120, 20, 20, FX_NONE, 0, 0, 20},
    };
    // squared up, fists raised to his chin; chosen, a cocky grin
    d.portrait = {6, -4, 30, 130, 45, 125, -8, 0, 7, 0, 0, 0, FX_NONE};
    d.chosen_face = FX_GRIN;
    d.emblem = belt.ramp;
    d.knock_down_offset = 8;
    return d;
}
