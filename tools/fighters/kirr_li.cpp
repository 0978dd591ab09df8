// SPDX-License-Identifier: GPL-3.0-or-later
// Kirr Li: a quick martial artist in a red tunic, hair in a bun. Her attack
// is a jab, cross and side kick combination, then a leap into a series of
// flying kicks.
#include "roster_designs.h"

character_design kirr_li_design(int player)
{
    character_design d;
    d.build = {21, 21, 14, 13, 26, 3, 7.6f,  //
               4.0f, 3.0f, 2.2f,             // legs
               3.0f, 2.5f, 2.0f, 2.9f,       // arms
               5.5f, 6.5f, 0.0f,             // trunk
               6.0f, 2.0f, 3.0f};
    material tunic = player == 1 ? material{pal::RED, 4, 13} : material{pal::BLUE, 4, 13};
    d.look = {{pal::SKIN, 5, 13},  {pal::HAIR, 1, 6}, tunic,
              {pal::GREY, 2, 8},   {pal::GOLD, 6, 13}, {pal::GREY, 1, 5},
              {pal::GOLD, 6, 13},  HAIR_BUN,           TOP_GI,
              LEGS_LONG,           false,              false};
    d.look.face = FACE_KEEN;
    d.frames = {
        // 0, 1: light on her toes, lead fist forward
        {6, 0, 35, 115, 50, 75, -22, 25, 24, 28, 0, 0, FX_NONE},
        {8, 3, 32, 118, 46, 80, -14, 50, 38, 56, 0, 0, FX_NONE},
        // 2: struck: light on her feet, the blow lifts her front foot off the floor
        {-20, -28, -60, 30, 35, 60, -30, 10, 35, 25, 0, 10, FX_EYES_SHUT | FX_SWEAT | FX_SHOUT, 0, 0, -3},
        // 3: reeling, a hand to her head
        {-10, 22, -15, 20, 150, 140, 12, 45, -6, 22, 0, 0, FX_DIZZY},
        // 4: down on one knee, a hand on the other
        {18, 38, -5, 5, 35, 40, -6, 88, 88, 98, 0, 0, FX_DIZZY | FX_EYES_SHUT},
        // 5: victory, the far fist raised beside her head, the near one at her hip
        {0, -12, 172, 6, -25, 115, -12, 0, 10, 0, 0, 0, FX_SHOUT},
        // 6 (G): ready, fist chambered at the hip
        {10, 0, 45, 95, -35, 115, -28, 42, 30, 46, 0, 0, FX_OPEN_HANDS},
        // 7 (H): crane stance, arms spread
        {0, 0, -60, 40, 120, 30, -5, 5, 80, 110, 0, 20, FX_OPEN_HANDS},
        // 8 (I): stepping jab
        {15, 0, 30, 120, 88, 0, -35, 10, 35, 40, 0, 0, FX_NONE, 0, 0, 20},
        // 9 (J): cross
        {20, 0, 90, 0, -20, 125, -42, 5, 32, 38, 0, 0, FX_FAR_ARM_FRONT | FX_HIT_BACK_FIST, 0, 0, 30},
        // 10 (K): side kick
        {-35, 15, -65, 30, 40, 110, -15, 10, 100, 0, 0, -20, FX_HIT_FOOT, SWOOSH_NEAR_LEG, 45, 24},
        // 11 (L): crouch before the leap, arms swung back
        {35, -10, -100, 10, -85, 10, 40, 105, 55, 105, 0, 0, FX_NONE, 0, 0, 10},
        // 12 (M): tucked in the air, an arm thrown back
        {8, 0, -75, 25, 60, 90, 80, 115, 100, 125, 0, 0, FX_NONE, 0, 0, 18},
        // 13 (N): flying side kick
        {-30, 15, -60, 40, 40, 110, 20, 115, 95, 0, 0, -20, FX_HIT_FOOT, SWOOSH_NEAR_LEG, 40, 24},
        // 14 (O): switching legs in the air for the next kick
        {-5, 0, -70, 30, 110, 60, -30, 60, 75, 110, 0, 10, FX_NONE, 0, 0, 22},
        // 15 (P): flying front kick with the other leg
        {-35, 15, 40, 100, -40, 60, 98, 5, 20, 105, -10, 0, FX_HIT_BACK_FOOT, SWOOSH_FAR_LEG, 40, 28},
    };
    // calm and watchful, an open hand ready before her chest; chosen, a shout
    d.portrait = {0, -4, -10, 15, 40, 100, -8, 0, 6, 0, 0, 0, FX_OPEN_HANDS};
    d.chosen_face = FX_SHOUT;
    d.emblem = tunic.ramp;
    d.knock_down_offset = 8;
    return d;
}
