// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/board_marks.h"

#include "match/board.h"
#include "match/match_state.h"
#include "match/player_colours.h"
#include "match/status.h"
#include "present/assets.h"
#include "present/layers.h"
#include "present/palette_roles.h"

namespace {

board_marks marks;

constexpr int CORNER = 9;  // length of each corner's arms
constexpr int INSET = 3;   // inside the critical outline, which lies on the cell's edge

// Each corner is two arms 2 px thick, in the player's colour over a
// 1-px dark outline so it reads on any backdrop.
void draw_corner_arms(BITMAP *dest, int x0, int y0, int x1, int y1, int grow, int colour)
{
    for (int w = -grow; w < 2 + grow; ++w) {
        hline(dest, x0 - grow, y0 + w, x0 + CORNER + grow, colour);
        vline(dest, x0 + w, y0 - grow, y0 + CORNER + grow, colour);
        hline(dest, x1 - CORNER - grow, y0 + w, x1 + grow, colour);
        vline(dest, x1 - w, y0 - grow, y0 + CORNER + grow, colour);
        hline(dest, x0 - grow, y1 - w, x0 + CORNER + grow, colour);
        vline(dest, x0 + w, y1 - CORNER - grow, y1 + grow, colour);
        hline(dest, x1 - CORNER - grow, y1 - w, x1 + grow, colour);
        vline(dest, x1 - w, y1 - CORNER - grow, y1 + grow, colour);
    }
}

void draw_drop_corners(BITMAP *dest, int cell, int colour)
{
    int x0 = cell_x(cell_column(cell)) + INSET, y0 = cell_y(cell_row(cell)) + INSET;
    int x1 = cell_x(cell_column(cell)) + CELL_WIDTH - 1 - INSET, y1 = cell_y(cell_row(cell)) + CELL_HEIGHT - 1 - INSET;
    draw_corner_arms(dest, x0, y0, x1, y1, 1, black_index);
    draw_corner_arms(dest, x0, y0, x1, y1, 0, colour);
}

}  // namespace

board_marks marks_of(const match_state &m)
{
    board_marks b;
    if (m.winner != 0) return b;
    if (!m.moves.empty()) {
        b.last_drop_cell = m.moves.back().move.cell;
        b.last_drop_player = m.moves.back().player;
    }
    b.player_to_move = m.player_to_move;
    b.board = &m.position.board;
    return b;
}

void show_board_marks(const board_marks &m) { marks = m; }
void clear_board_marks() { marks = board_marks{}; }
const board_marks &current_board_marks() { return marks; }

void turn_pointer_place(const board_state &b, int player, int &x, int &y)
{
    char lines[2][STATUS_LINE_SIZE];
    format_status_lines(b, lines[0], lines[1]);
    FONT *font = image_font(STATUS_FONT);
    int width = text_length(font, lines[0]);
    int left = SCREEN_WIDTH / 2 - width / 2;
    x = player == 1 ? left - TURN_POINTER_GAP - TURN_POINTER_WIDTH : left + width + TURN_POINTER_GAP;
    y = STATUS_LINE_1_Y;
}

void draw_board_marks(BITMAP *dest)
{
    if (marks.last_drop_cell >= 0 && marks.last_drop_player != 0)
        draw_drop_corners(dest, marks.last_drop_cell, player_colour(marks.last_drop_player));
    if (marks.player_to_move != 0 && marks.board != nullptr) {
        int x, y;
        turn_pointer_place(*marks.board, marks.player_to_move, x, y);
        // A small triangle pointing in at the player's end of the lines,
        // on a black ground so it shows over any backdrop.
        int colour = player_colour(marks.player_to_move);
        int w = TURN_POINTER_WIDTH, h = TURN_POINTER_HEIGHT, mid = y + h / 2;
        rectfill(dest, x - 1, y - 1, x + w, y + h, black_index);
        if (marks.player_to_move == 1)
            triangle(dest, x, y, x, y + h - 1, x + w - 1, mid, colour);
        else
            triangle(dest, x + w - 1, y, x + w - 1, y + h - 1, x, mid, colour);
    }
}
