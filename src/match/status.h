// SPDX-License-Identifier: GPL-3.0-or-later
// The two status lines at the foot of the board, and the frame they are
// presented with.
#pragma once
#include "match/board.h"

constexpr int STATUS_LINE_SIZE = 80;
constexpr int STATUS_LINE_1_Y = 440;
constexpr int STATUS_LINE_2_Y = 450;

// Names and scores; walls left.
void format_status_lines(const board_state &b, char line_1[STATUS_LINE_SIZE], char line_2[STATUS_LINE_SIZE]);

// Writes both lines on the board layer, centred on an opaque black box,
// and notes in the position how wide they have been.
void write_status_lines(board_position &p);
// Writes both lines on the board layer and presents a frame.
void draw_status(board_position &p);
// The lines as writing them line after line over the match left them: the
// widest boxes they were written on, the lines of the position on top.
void draw_status_lines_whole(const board_position &p);
