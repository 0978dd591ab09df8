// SPDX-License-Identifier: GPL-3.0-or-later
// The board's stone: the frame, the walls and the sockets the pieces sit in
// are cut from one blue-grey stone, dressed into blocks and lit from the
// upper left like everything else on the board.
#pragma once
#include <cstdint>

#include "assets.h"
#include "palette.h"

// The level of the stone ramp a block's face sits at before grain and light.
constexpr float STONE_FACE_LEVEL = 6.0f;

// Paints one dressed block whose face spans x0..x1, y0..y1 (inclusive):
// a face with fine grain and a few pits, a little brighter toward the
// light, its top and left edges catching the light and its bottom and right
// edges in shadow. `tone` shifts the whole face up or down the ramp so
// neighbouring blocks differ; `seed` picks its grain.
// `ramp` is the stone's colour: the frame's blue-grey unless given.
void paint_stone_block(image &img, int x0, int y0, int x1, int y1, float tone, uint32_t seed,
                       pal::ramp_name ramp = pal::STONE);

// The colour of a mortar joint between blocks at a pixel.
uint8_t stone_joint(int x, int y);
