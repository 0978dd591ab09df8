/*
 * The state of one match lives in parallel global arrays indexed by cell_index, and the board
 * layer is kept in step with every cell change. add_piece raises a cell's value, its owner's score
 * and that player's count for the cell together. That is what lets an explosion take a cell's
 * pieces back out of both scores. Pictures come from the backdrop and images.dat and are blitted
 * onto board_layer. reset_board resets only the arrays, not the layer.
 */
#include "board/board.h"

#include "present/allegro.h"
#include "present/assets.h"
#include "present/layers.h"
#include "present/palette_roles.h"

int board[CELLS];
// Each capacity equals the cell's number of orthogonal neighbours: 2 at corners, 3 on edges, 4
// inside. An explosion throwing `capacity` pieces therefore gives each neighbour exactly one.
const int capacity[CELLS] = {
    2, 3, 3, 2,  // column 0, rows 0..3
    3, 4, 4, 3,  // column 1
    3, 4, 4, 3,
    3, 4, 4, 3,
    3, 4, 4, 3,
    2, 3, 3, 2,  // column 5
};
// Row 0 is never used; players are 1 and 2.
int owned_count[3][CELLS];
int score[3];
int walls_left[3];

void reset_board()
{
    for (int i = 0; i < CELLS; ++i) {
        board[i] = 0;
        owned_count[1][i] = 0;
        owned_count[2][i] = 0;
    }
    // The player-0 entries are left as they are.
    for (int player = 1; player <= 2; ++player) {
        score[player] = 0;
        walls_left[player] = WALLS_PER_MATCH;
    }
}

// Columns are 96 pixels apart and cells are 64 wide, leaving 32-pixel gaps. For example, column 2
// starts at 192 + 16 + 32 = 240, and row 1 at 93 + 0 + 31 = 124.
int cell_x(int column) { return column * 96 + BOARD_ORIGIN_X + 32; }
int cell_y(int row) { return row * 93 + BOARD_ORIGIN_Y + 31; }

bool cell_at(int x, int y, int &column, int &row)
{
    // A point in a gap between cells matches nothing, and `column` and `row` are then left
    // unchanged.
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
    // The backdrop and the board layer share coordinates, so the same rectangle is copied in
    // place.
    blit(backdrop, board_layer, cell_x(column), cell_y(row), cell_x(column), cell_y(row), CELL_WIDTH,
         CELL_HEIGHT);
}

void draw_wall_cell(int column, int row)
{
    // A wall's value counts up from -3 toward 0, and wall_picture picks the picture for the
    // remaining strength.
    int v = cell_value(column, row);
    if (v == 0) {
        clear_cell(column, row);
        return;
    }
    BITMAP *wall = image_bitmap(wall_picture(v));
    int x = cell_x(column), y = cell_y(row);
    blit(wall, board_layer, 0, 0, x, y, QUADRANT_WIDTH, QUADRANT_HEIGHT);
    blit(wall, board_layer, 0, 0, x + QUADRANT_WIDTH, y, QUADRANT_WIDTH, QUADRANT_HEIGHT);
    blit(wall, board_layer, 0, 0, x, y + QUADRANT_HEIGHT, QUADRANT_WIDTH, QUADRANT_HEIGHT);
    blit(wall, board_layer, 0, 0, x + QUADRANT_WIDTH, y + QUADRANT_HEIGHT, QUADRANT_WIDTH, QUADRANT_HEIGHT);
}

void add_piece(int column, int row, int picture, int player)
{
    int &v = cell_value(column, row);
    // A wall takes the piece instead: -3 becomes -2 and is redrawn. The piece adds nothing to any
    // score or owned count, and from -1 the cell drops to 0 and is cleared.
    if (v < 0) {
        ++v;
        draw_wall_cell(column, row);
        return;
    }
    int n = ++v;
    ++score[player];
    ++owned_count[player][cell_index(column, row)];

    // First piece bottom-right, then bottom-left, top-right, top-left; any
    // more alternate top-right and top-left over those already there.
    int x = cell_x(column) + (n % 2 == 1 ? QUADRANT_WIDTH : 0);
    // For example, n = 3 gives x + 32 and y + 0, the top-right quadrant.
    int y = cell_y(row) + (n <= 2 ? QUADRANT_HEIGHT : 0);
    blit(image_bitmap(picture), board_layer, 0, 0, x, y, QUADRANT_WIDTH, QUADRANT_HEIGHT);

    // The outline is drawn at capacity - 1, when one more piece fills the cell (for example 3
    // pieces in an interior cell). It stays until the cell's area is cleared.
    if (n == cell_capacity(column, row) - 1)
        rect(board_layer, cell_x(column), cell_y(row), cell_x(column) + CELL_WIDTH - 1,
             cell_y(row) + CELL_HEIGHT - 1, CYCLED_COLOUR);
}

void place_wall(int column, int row)
{
    // No check for an empty cell or for walls_left is made here. The old value is simply
    // overwritten.
    cell_value(column, row) = NEW_WALL;
    draw_wall_cell(column, row);
}
