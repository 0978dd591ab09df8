// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/frame.h"

#include "fighters/fighters.h"
#include "match/board_marks.h"
#include "present/display.h"
#include "present/layers.h"

void compose_frame_from(BITMAP *board)
{
    blit(board, composite, 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    draw_fighters();
    draw_board_marks(composite);
}

void compose_frame() { compose_frame_from(board_layer); }

void show_composite(int dx, int dy)
{
    if (dx != 0 || dy != 0) blit(composite, game_screen, 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    blit(composite, game_screen, 0, 0, dx, dy, SCREEN_WIDTH, SCREEN_HEIGHT);
}

void present_frame()
{
    compose_frame();
    show_composite(0, 0);
}
