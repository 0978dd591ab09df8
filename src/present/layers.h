// SPDX-License-Identifier: GPL-3.0-or-later
// The three off-screen layers a match frame is composed from.
#pragma once
#include "present/allegro.h"

extern BITMAP *backdrop;     // background picture stretched to 640x480, per match
extern BITMAP *board_layer;  // backdrop, frame, pieces, walls, status lines
extern BITMAP *composite;    // board layer plus fighters; copied whole to the screen

constexpr int SCREEN_WIDTH = 640;
constexpr int SCREEN_HEIGHT = 480;
