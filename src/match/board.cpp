// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/board.h"

#include "present/allegro.h"
#include "present/assets.h"
#include "present/layers.h"
#include "present/palette_roles.h"

board_state match;

void reset_board() { empty_board(match); }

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

namespace {

void draw_wall_picture(int column, int row, int value)
{
    if (value == 0) {
        clear_cell(column, row);
        return;
    }
    BITMAP *wall = image_bitmap(wall_picture(value));
    int x = cell_x(column), y = cell_y(row);
    blit(wall, board_layer, 0, 0, x, y, QUADRANT_WIDTH, QUADRANT_HEIGHT);
    blit(wall, board_layer, 0, 0, x + QUADRANT_WIDTH, y, QUADRANT_WIDTH, QUADRANT_HEIGHT);
    blit(wall, board_layer, 0, 0, x, y + QUADRANT_HEIGHT, QUADRANT_WIDTH, QUADRANT_HEIGHT);
    blit(wall, board_layer, 0, 0, x + QUADRANT_WIDTH, y + QUADRANT_HEIGHT, QUADRANT_WIDTH, QUADRANT_HEIGHT);
}

// The n-th piece of a cell: first bottom-right, then bottom-left,
// top-right, top-left; any more alternate top-right and top-left over
// those already there. The piece that leaves the cell one short of its
// capacity brings the critical outline.
void draw_piece(int column, int row, int n, int picture)
{
    int x = cell_x(column) + (n % 2 == 1 ? QUADRANT_WIDTH : 0);
    int y = cell_y(row) + (n <= 2 ? QUADRANT_HEIGHT : 0);
    blit(image_bitmap(picture), board_layer, 0, 0, x, y, QUADRANT_WIDTH, QUADRANT_HEIGHT);

    if (n == cell_capacity(column, row) - 1)
        rect(board_layer, cell_x(column), cell_y(row), cell_x(column) + CELL_WIDTH - 1,
             cell_y(row) + CELL_HEIGHT - 1, CYCLED_COLOUR);
}

}  // namespace

void clear_cell(int column, int row)
{
    blit(backdrop, board_layer, cell_x(column), cell_y(row), cell_x(column), cell_y(row), CELL_WIDTH,
         CELL_HEIGHT);
}

void draw_wall_cell(int column, int row) { draw_wall_picture(column, row, cell_value(column, row)); }

void draw_change(const board_change &change, int picture)
{
    int column = cell_column(change.cell), row = cell_row(change.cell);
    switch (change.kind) {
    case PIECE_ADDED:
        draw_piece(column, row, change.value, picture);
        break;
    case WALL_WORN:
        draw_wall_picture(column, row, change.value);
        break;
    case CELL_EXPLODED:
        clear_cell(column, row);
        break;
    }
}

void add_piece(int column, int row, int picture, int player)
{
    draw_change(add_piece_to(match, cell_index(column, row), player), picture);
}

void place_wall(int column, int row)
{
    cell_value(column, row) = NEW_WALL;
    draw_wall_cell(column, row);
}
