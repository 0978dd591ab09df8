// SPDX-License-Identifier: GPL-3.0-or-later
// Rkirr: a tall bare-chested brawler with a green belt and a headband. He
// hops in with punches and knees, then rises in an uppercut and drops back
// in a diving knee.
#include "roster_designs.h"

character_design rkirr_design(int player)
{
    character_design d;
    d.build = {23, 23, 16, 15, 29, 3, 6.8f,  //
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
    d.frames = {
        // 0, 1: fists up, bouncing
        {12, 0, 40, 110, 60, 85, -20, 25, 20, 25, 0, 0, FX_NONE},
        {14, 4, 37, 113, 55, 91, -12, 50, 34, 54, 0, 0, FX_NONE},
        // 2: struck
        {-20, -25, -50, 40, 20, 80, -25, 10, 20, 30, 0, 0, FX_EYES_SHUT | FX_SWEAT | FX_SHOUT},
        // 3: reeling
        {-6, 25, -10, 15, 8, 20, 10, 45, -8, 22, 0, 0, FX_DIZZY},
        // 4: knocked down on his knees
        {20, 40, -5, 5, 8, 8, -6, 88, 4, 95, 0, 0, FX_DIZZY | FX_EYES_SHUT},
        // 5: victory, flexing both arms
        {-4, -18, -85, -95, 85, 95, -12, 0, 10, 0, 0, 0, FX_SHOUT},
        // 6 (G): fighting crouch
        {18, 0, 45, 105, 70, 75, -28, 40, 30, 45, 0, 0, FX_NONE},
        // 7 (H): hopping, fist drawn back
        {10, 0, 45, 110, -40, 110, -10, 70, 50, 85, 10, 10, FX_NONE},
        // 8 (I): hopping punch
        {18, 0, 35, 115, 90, 0, -20, 60, 40, 75, 10, 10, FX_HIT_FIST},
        // 9 (J): flying knee
        {12, 0, 90, 5, -30, 120, -15, 40, 85, 120, 10, 30, FX_FAR_ARM_FRONT | FX_HIT_BACK_FIST},
        // 10 (K): rising uppercut
        {5, -15, -35, 20, 150, 35, -25, 70, 85, 105, 15, 20, FX_HIT_FIST, SWOOSH_NEAR_ARM, 60},
        // 11 (L): diving down, both fists hammering
        {30, 15, 105, -5, 115, -10, -10, 100, 30, 110, 20, 20, FX_FAR_ARM_FRONT | FX_HIT_FIST, SWOOSH_NEAR_ARM, 175},
    };
    // flexing an arm, the other fist on his hip
    d.portrait = {0, -8, -40, 120, 95, 95, -8, 0, 7, 0, 0, 0, FX_NONE};
    d.emblem = belt.ramp;
    return d;
}
