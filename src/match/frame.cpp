// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/frame.h"

#include "fighters/fighters.h"
#include "match/board_marks.h"
#include "present/display.h"
#include "present/layers.h"
#include "present/palette_roles.h"

void compose_frame()
{
    blit(board_layer, composite, 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    draw_fighters();
    draw_board_marks(composite);
}

void show_composite(int dx, int dy)
{
    if (dx != 0 || dy != 0) clear_to_color(game_screen, black_index);
    blit(composite, game_screen, 0, 0, dx, dy, SCREEN_WIDTH, SCREEN_HEIGHT);
}

void present_frame()
{
    compose_frame();
    show_composite(0, 0);
}
