// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/board.h"

#include "match/status.h"
#include "present/allegro.h"
#include "present/assets.h"
#include "present/layers.h"
#include "present/palette_roles.h"

namespace {

int quadrant_x(int column, int q) { return cell_x(column) + (q % 2 == 1 ? QUADRANT_WIDTH : 0); }
int quadrant_y(int row, int q) { return cell_y(row) + (q >= 2 ? QUADRANT_HEIGHT : 0); }

void draw_piece_picture(int column, int row, int q, int picture)
{
    blit(image_bitmap(picture), board_layer, 0, 0, quadrant_x(column, q), quadrant_y(row, q), QUADRANT_WIDTH,
         QUADRANT_HEIGHT);
}

void draw_critical_outline(int column, int row)
{
    rect(board_layer, cell_x(column), cell_y(row), cell_x(column) + CELL_WIDTH - 1, cell_y(row) + CELL_HEIGHT - 1,
         CYCLED_COLOUR);
}

// The n-th piece of a cell; the piece that leaves the cell one short of
// its capacity brings the critical outline, which stays until the cell is
// cleared.
void draw_piece(int column, int row, int n, int picture)
{
    draw_piece_picture(column, row, quadrant_of_piece(n), picture);
    if (n == cell_capacity(column, row) - 1) draw_critical_outline(column, row);
}

// The count of the last piece that landed in the quadrant of a cell that
// holds n pieces, or 0 if none did.
int last_piece_in_quadrant(int q, int n)
{
    int last = 0;
    for (int k = 1; k <= n; ++k)
        if (quadrant_of_piece(k) == q) last = k;
    return last;
}

}  // namespace

void empty_position(board_position &p)
{
    empty_board(p.board);
    p.shown = shown_pieces{};
    p.status_width[0] = p.status_width[1] = 0;
}

void note_shown(shown_pieces &s, const board_change &change, int player)
{
    switch (change.kind) {
    case PIECE_ADDED:
        s.player[change.cell][quadrant_of_piece(change.value)] = static_cast<signed char>(player);
        break;
    case CELL_EXPLODED:
        for (signed char &q : s.player[change.cell]) q = 0;
        break;
    case WALL_WORN:
    case WALL_BUILT:
        break;  // only ever on a cell without pieces
    }
}

int cell_x(int column) { return column * 96 + BOARD_ORIGIN_X + 32; }
int cell_y(int row) { return row * 93 + BOARD_ORIGIN_Y + 31; }

bool cell_at(int x, int y, int &column, int &row)
{
    for (int c = 0; c < COLUMNS; ++c)
        for (int r = 0; r < ROWS; ++r)
            if (x >= cell_x(c) && x < cell_x(c) + CELL_WIDTH && y >= cell_y(r) && y < cell_y(r) + CELL_HEIGHT) {
                column = c;
                row = r;
                return true;
            }
    return false;
}

int piece_picture(int player) { return player == 1 ? PIECE_PICTURE_1 : PIECE_PICTURE_2; }

void clear_cell(int column, int row)
{
    blit(backdrop, board_layer, cell_x(column), cell_y(row), cell_x(column), cell_y(row), CELL_WIDTH,
         CELL_HEIGHT);
}

void draw_wall_picture(int column, int row, int value)
{
    if (value == 0) {
        clear_cell(column, row);
        return;
    }
    for (int q = 0; q < 4; ++q) draw_piece_picture(column, row, q, wall_picture(value));
}

void draw_change(const board_change &change, int picture)
{
    int column = cell_column(change.cell), row = cell_row(change.cell);
    switch (change.kind) {
    case PIECE_ADDED:
        draw_piece(column, row, change.value, picture);
        break;
    case WALL_WORN:
    case WALL_BUILT:
        draw_wall_picture(column, row, change.value);
        break;
    case CELL_EXPLODED:
        clear_cell(column, row);
        break;
    }
}

void draw_board_frame()
{
    BITMAP *tile = image_bitmap(FRAME_TILE);
    for (int k = 0; k < 7; ++k)
        for (int t = 0; t < 13; ++t)
            blit(tile, board_layer, 0, 0, BOARD_ORIGIN_X + 96 * k, BOARD_ORIGIN_Y + 31 * t, 32, 31);
    for (int k = 0; k < 5; ++k)
        for (int t = 0; t < 19; ++t)
            blit(tile, board_layer, 0, 0, BOARD_ORIGIN_X + 32 * t, BOARD_ORIGIN_Y + 93 * k, 32, 31);
}

// Drop by drop, a cell is cleared when it explodes and then receives its
// pieces one by one, the outline coming with the piece one short of the
// capacity. The last piece in each quadrant is what shows there, over the
// outline if it came after it.
void draw_cell_whole(const board_position &p, int cell)
{
    int column = cell_column(cell), row = cell_row(cell), value = p.board.board[cell];
    clear_cell(column, row);
    if (value < 0) {
        draw_wall_picture(column, row, value);
        return;
    }
    int outline_at = capacity[cell] - 1;
    for (int over_outline = 0; over_outline <= 1; ++over_outline) {
        for (int q = 0; q < 4; ++q) {
            int last = last_piece_in_quadrant(q, value);
            if (last == 0 || (last > outline_at) != (over_outline == 1)) continue;
            int player = p.shown.player[cell][q];
            // A position made from a bare board value shows its owner's pictures.
            if (player == 0) player = p.board.owned_count[1][cell] > 0 ? 1 : 2;
            draw_piece_picture(column, row, q, piece_picture(player));
        }
        if (over_outline == 0 && value >= outline_at) draw_critical_outline(column, row);
    }
}

void draw_board_whole(const board_position &p)
{
    blit(backdrop, board_layer, 0, 0, 0, 0, board_layer->w, board_layer->h);
    draw_board_frame();
    for (int cell = 0; cell < CELLS; ++cell) draw_cell_whole(p, cell);
    draw_status_lines_whole(p);
}
