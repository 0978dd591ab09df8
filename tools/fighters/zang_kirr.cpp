// SPDX-License-Identifier: GPL-3.0-or-later
// Zang'kirr: a heavy bearded wrestler in trunks and boots. He flexes, leaps
// high into a body splash and then tackles and hammers in a loop.
#include "roster_designs.h"

character_design zang_kirr_design(int player)
{
    character_design d;
    d.build = {22, 20, 15, 14, 28, 2, 8.4f,  //
               6.5f, 5.0f, 3.6f,             // legs
               5.5f, 4.5f, 3.5f, 4.0f,       // arms
               9.0f, 11.0f, 9.5f,            // trunk
               7.0f, 3.0f, 5.0f};
    material trunks = player == 1 ? material{pal::BLUE, 3, 11} : material{pal::RED, 3, 11};
    d.look = {{pal::SKIN, 3, 11}, {pal::HAIR, 2, 7},  {pal::SKIN, 3, 11},
              trunks,             {pal::GOLD, 6, 13}, {pal::GREY, 2, 8},
              {pal::GOLD, 6, 13}, HAIR_BALD_BEARD,    TOP_BARE,
              LEGS_TRUNKS,        false,              true};
    d.look.face = FACE_BRUTE;
    d.frames = {
        // 0, 1: arms out, ready to grapple
        {10, 0, 30, 95, 45, 85, -15, 20, 15, 20, 0, 0, FX_OPEN_HANDS},
        {12, 5, 26, 105, 40, 95, -8, 42, 29, 48, 0, 0, FX_OPEN_HANDS},
        // 2: struck: too heavy to be thrown, he sags at the knees and roars
        {-8, -18, -20, 60, 30, 70, -16, 25, 22, 40, 0, 0, FX_SWEAT | FX_SHOUT, 0, 0, -1},
        // 3: reeling, arms out to keep his balance
        {-4, 22, -45, 20, 70, 20, 10, 40, -6, 20, 0, 0, FX_DIZZY | FX_OPEN_HANDS},
        // 4: knocked down: sat down heavily, hands on his thighs
        {-4, 35, 30, 40, 35, 45, 86, 176, 90, 180, 0, 0, FX_DIZZY | FX_EYES_SHUT | FX_OPEN_HANDS},
        // 5: victory, arms raised either side of his roaring head
        {-3, -15, 165, 15, 100, 75, -14, 0, 12, 0, 0, 0, FX_SHOUT},
        // 6 (G): wide crouch
        {20, 0, 40, 60, 60, 50, -25, 35, 28, 40, 0, 0, FX_OPEN_HANDS, 0, 0, 8},
        // 7 (H): flexing both arms, roaring
        {-3, -15, -85, -95, 85, 95, -16, 10, 16, 10, 0, 0, FX_SHOUT},
        // 8 (I): squatting for the leap
        {35, -10, -60, 20, -40, 20, 40, 100, 55, 100, 0, 0, FX_NONE},
        // 9 (J): high leap, arms flung up for the splash
        {25, -10, 165, 15, 95, 70, -20, 60, 30, 80, 20, 20, FX_OPEN_HANDS, 0, 0, 62},
        // 10 (K): low crouch, hands reaching
        {30, 0, 60, 40, 75, 30, -30, 50, 35, 60, 0, 0, FX_OPEN_HANDS, 0, 0, 16},
        // 11 (L): shoulder charge
        {40, 10, 20, 110, 15, 75, -45, 5, 40, 60, 0, 0, FX_NONE, 0, 0, 24},
        // 12 (M): both fists raised overhead
        {-10, -10, 170, 25, 100, 75, -38, 10, 20, 25, 0, 0, FX_NONE, 0, 0, 16},
        // 13 (N): double-fist smash
        {35, 10, 75, 15, 80, 10, -30, 10, 35, 45, 0, 0, FX_FAR_ARM_FRONT | FX_HIT_FIST, SWOOSH_NEAR_ARM, 175, 24},
    };
    // chest out, his heavy arms hanging by his belly; chosen, a roar
    d.portrait = {-6, -6, -30, 20, -22, 30, -10, 0, 9, 0, 0, 0, FX_NONE};
    d.chosen_face = FX_SHOUT;
    d.emblem = trunks.ramp;
    d.knock_down_offset = 4;
    return d;
}
