// The board of one match and the operations that change a cell and redraw
// its picture on the board layer.
#pragma once

constexpr int COLUMNS = 6;
constexpr int ROWS = 4;
constexpr int CELLS = COLUMNS * ROWS;
constexpr int BOARD_ORIGIN_X = 16;
constexpr int BOARD_ORIGIN_Y = 0;
constexpr int CELL_WIDTH = 64;
constexpr int CELL_HEIGHT = 62;
constexpr int QUADRANT_WIDTH = 32;
constexpr int QUADRANT_HEIGHT = 31;
constexpr int WALLS_PER_MATCH = 3;
constexpr int NEW_WALL = -3;  // a wall that absorbs three more pieces

// Cell arrays are column-major: cell (column, row) is column * 4 + row.
inline int cell_index(int column, int row) { return column * ROWS + row; }

// Cell values: 0 empty, n > 0 pieces, -3..-1 a wall, capacity + 10 and up
// a cell marked to explode within one resolution pass.
extern int board[CELLS];
extern const int capacity[CELLS];
extern int owned_count[3][CELLS];  // per player 1, 2
extern int score[3];
extern int walls_left[3];

inline int &cell_value(int column, int row) { return board[cell_index(column, row)]; }
inline int cell_capacity(int column, int row) { return capacity[cell_index(column, row)]; }

// Empties the board and gives each player three walls.
void reset_board();

int cell_x(int column);
int cell_y(int row);
// The cell whose area holds the point; false on the frame or off the board.
bool cell_at(int x, int y, int &column, int &row);

// Copies the cell's area from the backdrop back onto the board layer.
void clear_cell(int column, int row);
// Draws the wall picture for the cell's value in all four quadrants, or
// clears the cell when the wall is used up.
void draw_wall_cell(int column, int row);
// Adds one piece of `player`, drawn with the images.dat picture `picture`;
// a wall absorbs the piece instead.
void add_piece(int column, int row, int picture, int player);
// Stores a new wall in an empty cell and draws it.
void place_wall(int column, int row);

// The images.dat piece picture of a player.
int piece_picture(int player);
