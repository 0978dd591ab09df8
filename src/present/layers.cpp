// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/layers.h"

#include "fighters/fighters.h"
#include "present/display.h"

BITMAP *backdrop = nullptr;
BITMAP *board_layer = nullptr;
BITMAP *composite = nullptr;

void present_frame()
{
    blit(board_layer, composite, 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    draw_fighters();
    blit(composite, game_screen, 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
}
