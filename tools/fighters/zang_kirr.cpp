// SPDX-License-Identifier: GPL-3.0-or-later
// Zang'kirr: a heavy bearded wrestler in trunks and boots. He flexes, leaps
// high into a body splash and then tackles and hammers in a loop.
#include "roster_designs.h"

character_design zang_kirr_design(int player)
{
    character_design d;
    d.build = {22, 20, 15, 14, 28, 2, 7.5f,  //
               6.5f, 5.0f, 3.6f,             // legs
               5.5f, 4.5f, 3.5f, 4.0f,       // arms
               9.0f, 11.0f, 9.5f,            // trunk
               7.0f, 3.0f, 5.0f};
    material trunks = player == 1 ? material{pal::BLUE, 3, 11} : material{pal::RED, 3, 11};
    d.look = {{pal::SKIN, 3, 11}, {pal::HAIR, 2, 7},  {pal::SKIN, 3, 11},
              trunks,             {pal::GOLD, 6, 13}, {pal::GREY, 2, 8},
              {pal::GOLD, 6, 13}, HAIR_BALD_BEARD,    TOP_BARE,
              LEGS_TRUNKS,        false,              true};
    d.frames = {
        // 0, 1: arms out, ready to grapple
        {10, 0, 30, 70, 45, 60, -15, 20, 15, 20, 0, 0, FX_OPEN_HANDS},
        {12, 5, 26, 80, 40, 70, -8, 42, 29, 48, 0, 0, FX_OPEN_HANDS},
        // 2: struck
        {-18, -25, -40, 40, 20, 80, -22, 10, 18, 30, 0, 0, FX_EYES_SHUT | FX_SWEAT | FX_SHOUT},
        // 3: reeling
        {-6, 22, -10, 15, 8, 20, 10, 40, -6, 20, 0, 0, FX_DIZZY},
        // 4: knocked down on his knees
        {18, 40, -5, 5, 8, 8, -6, 88, 4, 95, 0, 0, FX_DIZZY | FX_EYES_SHUT},
        // 5: victory, arms raised
        {-3, -15, 150, 30, 165, 25, -14, 0, 12, 0, 0, 0, FX_SHOUT},
        // 6 (G): wide crouch
        {20, 0, 40, 60, 60, 50, -25, 35, 28, 40, 0, 0, FX_OPEN_HANDS},
        // 7 (H): flexing both arms, roaring
        {-3, -15, -85, -95, 85, 95, -16, 10, 16, 10, 0, 0, FX_SHOUT},
        // 8 (I): squatting for the leap
        {35, -10, -60, 20, -40, 20, 40, 100, 55, 100, 0, 0, FX_NONE},
        // 9 (J): high leap, arms flung up for the splash
        {25, -10, 140, 20, 160, 15, -20, 60, 30, 80, 20, 20, FX_OPEN_HANDS},
        // 10 (K): low crouch, hands reaching
        {30, 0, 60, 40, 75, 30, -30, 50, 35, 60, 0, 0, FX_OPEN_HANDS},
        // 11 (L): shoulder charge
        {40, 10, 20, 110, 40, 120, -45, 5, 40, 60, 0, 0, FX_NONE},
        // 12 (M): both fists raised overhead
        {-10, -10, 165, 40, 175, 35, -38, 10, 20, 25, 0, 0, FX_NONE},
        // 13 (N): double-fist smash
        {35, 10, 75, 15, 80, 10, -30, 10, 35, 45, 0, 0, FX_FAR_ARM_FRONT | FX_HIT_FIST, SWOOSH_NEAR_ARM, 175},
    };
    // fists on his hips, chest out
    d.portrait = {-3, -8, -40, 120, -35, 115, -10, 0, 9, 0, 0, 0, FX_NONE};
    d.emblem = trunks.ramp;
    return d;
}
