// SPDX-License-Identifier: GPL-3.0-or-later
// The two status lines at the foot of the board, and the frame they are
// presented with.
#pragma once

constexpr int STATUS_LINE_SIZE = 80;
constexpr int STATUS_LINE_1_Y = 440;
constexpr int STATUS_LINE_2_Y = 450;

// Names and scores; walls left.
void format_status_lines(char line_1[STATUS_LINE_SIZE], char line_2[STATUS_LINE_SIZE]);

// Writes both lines on the board layer and presents a frame.
void draw_status();
