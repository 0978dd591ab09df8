// SPDX-License-Identifier: GPL-3.0-or-later
// The ground of a board quadrant behind a piece: a dark recessed slot that
// tiles 2x2 into a cell.
#pragma once
#include "assets.h"

constexpr int QUADRANT_W = 32;
constexpr int QUADRANT_H = 31;

image make_cell_ground();
