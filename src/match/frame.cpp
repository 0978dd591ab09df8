// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/frame.h"

#include "fighters/fighters.h"
#include "present/display.h"
#include "present/layers.h"

void present_frame()
{
    blit(board_layer, composite, 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    draw_fighters();
    blit(composite, game_screen, 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
}
