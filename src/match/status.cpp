// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/status.h"

#include <cstdio>

#include "fighters/fighters.h"
#include "match/frame.h"
#include "present/allegro.h"
#include "present/assets.h"
#include "present/layers.h"
#include "present/palette_roles.h"
#include "session/players.h"

// Each snprintf truncates to STATUS_LINE_SIZE - 1 characters and always ends the buffer with a
// terminator. The players are indexed 1 and 2, so slot 0 of display_name, score and walls_left is
// not read here.
void format_status_lines(const board_state &b, char line_1[STATUS_LINE_SIZE], char line_2[STATUS_LINE_SIZE])
{
    std::snprintf(line_1, STATUS_LINE_SIZE,
                  " %9s:  %d                                    %9s: %d      ", display_name[1], b.score[1],
                  display_name[2], b.score[2]);
    std::snprintf(line_2, STATUS_LINE_SIZE,
                  "     Walls:  %d                                        Walls: %d      ", b.walls_left[1],
                  b.walls_left[2]);
}

// The fighters are drawn only above the ground line: nothing of them ever
// covers the lines.
static_assert(STATUS_LINE_1_Y >= GROUND_LINE);

namespace {

// The y of line k is LINE_Y[k]; the loops below run k over 0 and 1.
constexpr int LINE_Y[2] = {STATUS_LINE_1_Y, STATUS_LINE_2_Y};

}  // namespace

void write_status_lines(board_position &p)
{
    char lines[2][STATUS_LINE_SIZE];
    format_status_lines(p.board, lines[0], lines[1]);
    FONT *font = image_font(STATUS_FONT);
    text_mode(black_index);
    for (int k = 0; k < 2; ++k) {
        int width = text_length(font, lines[k]);
        // The width only ever grows, so it records the widest text written on line k.
        // draw_status_lines_whole clears a box that wide, which covers every earlier text of that
        // line.
        if (width > p.status_width[k]) p.status_width[k] = width;
        // text_mode(black_index) gives the letters an opaque black background. That background
        // only spans the new text's width, so a longer earlier line would still show at its ends.
        textout_centre(board_layer, font, lines[k], SCREEN_WIDTH / 2, LINE_Y[k], INK_COLOUR);
    }
}

void draw_status(board_position &p)
{
    write_status_lines(p);
    present_frame();
}

void draw_status_lines_whole(const board_position &p)
{
    int height = text_height(image_font(STATUS_FONT));
    for (int k = 0; k < 2; ++k) {
        int width = p.status_width[k];
        // A width of 0 means nothing was written on this line yet, so there is nothing to clear.
        if (width <= 0) continue;
        // The same left edge as a centred line of that width.
        int left = SCREEN_WIDTH / 2 - width / 2;
        rectfill(board_layer, left, LINE_Y[k], left + width - 1, LINE_Y[k] + height - 1, black_index);
    }
    // Writing goes through a copy so that p stays const; any width the write notes in the copy is
    // dropped.
    board_position written = p;
    write_status_lines(written);
}
