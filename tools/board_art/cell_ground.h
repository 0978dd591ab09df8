// SPDX-License-Identifier: GPL-3.0-or-later
// The ground of a board quadrant behind a piece: a block of the frame's
// stone with a round socket sunk into it, tiling 2x2 into a cell.
#pragma once
#include "assets.h"

constexpr int QUADRANT_W = 32;
constexpr int QUADRANT_H = 31;

// The socket's centre and radius in the quadrant; the gems sit in it.
constexpr float SOCKET_X = 16.0f, SOCKET_Y = 15.5f, SOCKET_R = 14.6f;

image make_cell_ground();
