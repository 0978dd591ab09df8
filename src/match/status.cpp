// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/status.h"

#include <cstdio>

#include "match/board.h"
#include "match/frame.h"
#include "present/allegro.h"
#include "present/assets.h"
#include "present/layers.h"
#include "present/palette_roles.h"
#include "session/players.h"

void format_status_lines(char line_1[STATUS_LINE_SIZE], char line_2[STATUS_LINE_SIZE])
{
    std::snprintf(line_1, STATUS_LINE_SIZE,
                  " %9s:  %d                                    %9s: %d      ", display_name[1], match.score[1],
                  display_name[2], match.score[2]);
    std::snprintf(line_2, STATUS_LINE_SIZE,
                  "     Walls:  %d                                        Walls: %d      ", match.walls_left[1],
                  match.walls_left[2]);
}

void draw_status()
{
    char line_1[STATUS_LINE_SIZE], line_2[STATUS_LINE_SIZE];
    format_status_lines(line_1, line_2);
    text_mode(black_index);
    textout_centre(board_layer, image_font(STATUS_FONT), line_1, SCREEN_WIDTH / 2, STATUS_LINE_1_Y, INK_COLOUR);
    textout_centre(board_layer, image_font(STATUS_FONT), line_2, SCREEN_WIDTH / 2, STATUS_LINE_2_Y, INK_COLOUR);
    present_frame();
}
