// SPDX-License-Identifier: GPL-3.0-or-later
// Kirr Li: a quick martial artist in a red tunic, hair in a bun. Her attack
// is a jab, cross and side kick combination, then a leap into a series of
// flying kicks.
#include "roster_designs.h"

character_design kirr_li_design(int player)
{
    character_design d;
    d.build = {21, 21, 14, 13, 26, 3, 6.5f,  //
               4.0f, 3.0f, 2.2f,             // legs
               3.0f, 2.5f, 2.0f, 2.9f,       // arms
               5.5f, 6.5f, 0.0f,             // trunk
               6.0f, 2.0f, 3.0f};
    material tunic = player == 1 ? material{pal::RED, 4, 13} : material{pal::BLUE, 4, 13};
    d.look = {{pal::SKIN, 5, 13},  {pal::HAIR, 1, 6}, tunic,
              {pal::GREY, 2, 8},   {pal::GOLD, 6, 13}, {pal::GREY, 1, 5},
              {pal::GOLD, 6, 13},  HAIR_BUN,           TOP_GI,
              LEGS_LONG,           false,              false};
    d.frames = {
        // 0, 1: light on her toes, lead fist forward
        {6, 0, 35, 115, 50, 75, -22, 25, 24, 28, 0, 0, FX_NONE},
        {8, 3, 32, 118, 46, 80, -14, 50, 38, 56, 0, 0, FX_NONE},
        // 2: struck
        {-22, -25, -50, 40, 25, 70, -28, 10, 18, 32, 0, 0, FX_EYES_SHUT | FX_SWEAT | FX_SHOUT},
        // 3: reeling
        {-8, 22, -12, 15, 8, 20, 12, 45, -6, 22, 0, 0, FX_DIZZY},
        // 4: knocked down on her knees
        {20, 40, -5, 5, 8, 8, -6, 88, 4, 95, 0, 0, FX_DIZZY | FX_EYES_SHUT},
        // 5: victory, fist raised
        {0, -10, -45, 125, 168, 8, -12, 0, 10, 0, 0, 0, FX_SHOUT},
        // 6 (G): ready, fist chambered at the hip
        {10, 0, 45, 95, -35, 115, -28, 42, 30, 46, 0, 0, FX_OPEN_HANDS},
        // 7 (H): crane stance, arms spread
        {0, 0, -60, 40, 120, 30, -5, 5, 80, 110, 0, 20, FX_OPEN_HANDS},
        // 8 (I): stepping jab
        {15, 0, 30, 120, 88, 0, -35, 10, 35, 40, 0, 0, FX_NONE},
        // 9 (J): cross
        {20, 0, 90, 0, -20, 125, -42, 5, 32, 38, 0, 0, FX_FAR_ARM_FRONT | FX_HIT_BACK_FIST},
        // 10 (K): side kick
        {-35, 15, -65, 30, 40, 110, -15, 10, 100, 0, 0, -20, FX_HIT_FOOT, SWOOSH_NEAR_LEG, 45},
        // 11 (L): crouch before the leap, arms swung back
        {35, -10, -100, 10, -85, 10, 40, 105, 55, 105, 0, 0, FX_NONE},
        // 12 (M): tucked in the air, an arm thrown back
        {8, 0, -75, 25, 60, 90, 80, 115, 100, 125, 0, 0, FX_NONE},
        // 13 (N): flying side kick
        {-30, 15, -60, 40, 40, 110, 20, 115, 95, 0, 0, -20, FX_HIT_FOOT, SWOOSH_NEAR_LEG, 40},
        // 14 (O): switching legs in the air for the next kick
        {-5, 0, -70, 30, 110, 60, -30, 60, 75, 110, 0, 10, FX_NONE},
        // 15 (P): flying front kick with the other leg
        {-35, 15, 40, 100, -40, 60, 110, 5, 20, 105, -10, 0, FX_HIT_BACK_FOOT, SWOOSH_FAR_LEG, 40},
    };
    // standing calmly, one open hand raised before her
    d.portrait = {0, 5, -10, 15, 40, 130, -8, 0, 6, 0, 0, 0, FX_OPEN_HANDS};
    d.emblem = tunic.ramp;
    return d;
}
