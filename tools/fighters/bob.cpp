// SPDX-License-Identifier: GPL-3.0-or-later
// Bob: an ordinary guy in a T-shirt and jeans. He hops about, throws wild
// haymakers and then clumsy hopping kicks.
#include "roster_designs.h"

character_design bob_design(int player)
{
    character_design d;
    d.build = {22, 22, 15, 14, 28, 3, 8.0f,  //
               4.6f, 3.6f, 2.6f,             // legs
               3.6f, 3.0f, 2.4f, 3.0f,       // arms
               7.0f, 7.5f, 4.5f,             // trunk
               7.0f, 2.6f, 3.5f};
    material shirt = player == 1 ? material{pal::GREY, 8, 15} : material{pal::GOLD, 6, 14};
    d.look = {{pal::SKIN, 5, 13}, {pal::HAIR, 4, 11}, shirt,
              {pal::BLUE, 4, 11}, {pal::HAIR, 2, 6},  {pal::WOOD, 3, 10},
              {pal::GOLD, 6, 13}, HAIR_SHORT,         TOP_TSHIRT,
              LEGS_LONG,          false,              false};
    d.look.face = FACE_JOLLY;
    d.frames = {
        // 0, 1: fists high in front of the face, leaning back
        {-4, 0, 60, 115, 70, 100, -12, 15, 14, 20, 0, 0, FX_NONE},
        {-2, 4, 56, 120, 64, 106, -4, 40, 28, 48, 0, 0, FX_NONE},
        // 2: struck: no fighter, he folds round the blow, arms flying
        {-26, -20, -35, 60, -25, 70, -24, 15, 25, 45, 0, 10, FX_EYES_SHUT | FX_SWEAT | FX_SHOUT, 0, 0, -11},
        // 3: reeling on wobbly knees, arms hanging
        {10, 30, -5, 5, 5, 5, 15, 45, -5, 40, 0, 0, FX_DIZZY},
        // 4: knocked down on his knees, clutching his belly
        {30, 45, 40, 70, 45, 75, -6, 88, 4, 95, 0, 0, FX_DIZZY | FX_EYES_SHUT},
        // 5: victory, punching the air beside his head, a grin
        {0, -12, 170, 8, -30, 120, -10, 0, 10, 0, 0, 0, FX_GRIN},
        // 6 (G): putting his fists up
        {-6, -5, 70, 105, 80, 95, -15, 20, 18, 25, 0, 0, FX_NONE},
        // 7 (H): a boxer's hop, fists up at the chin, knees drawn up
        {6, 0, 55, 115, 65, 105, 10, 85, 45, 95, 20, 25, FX_NONE},
        // 8 (I): haymaker drawn back
        {-12, 0, 60, 100, -75, 70, -20, 15, 20, 25, 0, 0, FX_NONE},
        // 9 (J): haymaker landing
        {25, 0, -40, 60, 82, 12, -35, 10, 30, 35, 0, 0, FX_HIT_FIST, SWOOSH_NEAR_ARM, 190, 18},
        // 10 (K): follow-through, off balance
        {38, 10, -60, 30, 55, 30, -55, 60, 30, 40, 0, 0, FX_SWEAT, 0, 0, 14},
        // 11 (L): hop, knees bent, arms swinging up
        {10, 0, 100, 30, 120, 30, 0, 80, 40, 70, 20, 20, FX_NONE, 0, 0, 6},
        // 12 (M): knee up, getting ready to kick
        {-5, 0, 120, 40, -30, 60, -10, 40, 90, 100, 20, 20, FX_OPEN_HANDS, 0, 0, 10},
        // 13 (N): front kick at the top of the hop
        {-25, 15, -25, 30, 150, 20, -10, 60, 74, 0, 20, -30, FX_OPEN_HANDS | FX_HIT_FOOT, SWOOSH_NEAR_LEG, 30, 14},
        // 14 (O): coming down, arms flailing
        {5, 0, 110, 30, 135, 20, -10, 25, 20, 30, 30, 30, FX_OPEN_HANDS, 0, 0, 8},
    };
    // a little unsure, rubbing the back of his head; chosen, a broad grin
    d.portrait = {-3, 4, 150, 55, 30, 70, -6, 0, 6, 0, 0, 0, FX_OPEN_HANDS};
    d.chosen_face = FX_GRIN;
    d.emblem = player == 1 ? pal::SKY : pal::FOLIAGE;
    d.knock_down_offset = 8;
    return d;
}
