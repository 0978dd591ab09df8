// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/layers.h"

// All three start null; nothing here creates or frees them.
BITMAP *backdrop = nullptr;
BITMAP *board_layer = nullptr;
BITMAP *composite = nullptr;

