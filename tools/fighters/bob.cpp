// SPDX-License-Identifier: GPL-3.0-or-later
// Bob: an ordinary guy in a T-shirt and jeans. He hops about, throws wild
// haymakers and then clumsy hopping kicks.
#include "roster_designs.h"

character_design bob_design(int player)
{
    character_design d;
    d.build = {22, 22, 15, 14, 28, 3, 7.0f,  //
               4.6f, 3.6f, 2.6f,             // legs
               3.6f, 3.0f, 2.4f, 3.0f,       // arms
               7.0f, 7.5f, 4.5f,             // trunk
               7.0f, 2.6f, 3.5f};
    material shirt = player == 1 ? material{pal::GREY, 8, 15} : material{pal::GOLD, 6, 14};
    d.look = {{pal::SKIN, 5, 13}, {pal::HAIR, 4, 11}, shirt,
              {pal::BLUE, 4, 11}, {pal::HAIR, 2, 6},  {pal::WOOD, 3, 10},
              {pal::GOLD, 6, 13}, HAIR_SHORT,         TOP_TSHIRT,
              LEGS_LONG,          false,              false};
    d.frames = {
        // 0, 1: fists high in front of the face, leaning back
        {-4, 0, 60, 115, 70, 100, -12, 15, 14, 20, 0, 0, FX_NONE},
        {-2, 4, 56, 120, 64, 106, -4, 40, 28, 48, 0, 0, FX_NONE},
        // 2: struck
        {-22, -25, -50, 40, 25, 80, -25, 10, 20, 30, 0, 0, FX_EYES_SHUT | FX_SWEAT | FX_SHOUT},
        // 3: reeling
        {-8, 25, -12, 15, 8, 20, 12, 45, -6, 22, 0, 0, FX_DIZZY},
        // 4: knocked down on his knees
        {20, 40, -5, 5, 8, 8, -6, 88, 4, 95, 0, 0, FX_DIZZY | FX_EYES_SHUT},
        // 5: victory, punching the air
        {0, -10, -40, 120, 170, 10, -10, 0, 10, 0, 0, 0, FX_SHOUT},
        // 6 (G): putting his fists up
        {-6, -5, 70, 105, 80, 95, -15, 20, 18, 25, 0, 0, FX_NONE},
        // 7 (H): jumping about, fists pumping
        {0, -10, 130, 50, 150, 40, -10, 70, 10, 60, 20, 20, FX_NONE},
        // 8 (I): haymaker drawn back
        {-12, 0, 60, 100, -75, 70, -20, 15, 20, 25, 0, 0, FX_NONE},
        // 9 (J): haymaker landing
        {25, 0, -40, 60, 100, 15, -35, 10, 30, 35, 0, 0, FX_HIT_FIST, SWOOSH_NEAR_ARM, 190},
        // 10 (K): follow-through, off balance
        {38, 10, -60, 30, 55, 30, -55, 60, 30, 40, 0, 0, FX_SWEAT},
        // 11 (L): hop, knees bent, arms swinging up
        {10, 0, 100, 30, 120, 30, 0, 80, 40, 70, 20, 20, FX_NONE},
        // 12 (M): knee up, getting ready to kick
        {-5, 0, 120, 40, -30, 60, -10, 40, 90, 100, 20, 20, FX_OPEN_HANDS},
        // 13 (N): front kick at the top of the hop
        {-25, 15, -25, 30, 150, 20, -10, 60, 85, 0, 20, -30, FX_OPEN_HANDS | FX_HIT_FOOT, SWOOSH_NEAR_LEG, 30},
        // 14 (O): coming down, arms flailing
        {5, 0, 110, 30, 135, 20, -10, 25, 20, 30, 30, 30, FX_OPEN_HANDS},
    };
    // shrugging, open hands out: who, me?
    d.portrait = {-3, 12, 25, 75, 35, 70, -6, 0, 6, 0, 0, 0, FX_OPEN_HANDS};
    d.emblem = player == 1 ? pal::SKY : pal::FOLIAGE;
    return d;
}
