// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/board_pixels.h"

#include "match/board.h"
#include "present/layers.h"
#include "present/palette_roles.h"
#include "support/fake_data.h"

namespace {

// True for a pixel on the cell's one-pixel frame: its first or last column or row, counted from
// cell_x and cell_y.
bool on_border(int column, int row, int x, int y)
{
    int left = cell_x(column), top = cell_y(row);
    return x == left || x == left + CELL_WIDTH - 1 || y == top || y == top + CELL_HEIGHT - 1;
}

// Right quadrants start 32 pixels into the cell and bottom ones 31 pixels down, so for a cell at
// cell_x 100 the top-right quadrant begins at x 132.
int quadrant_left(int column, int q) { return cell_x(column) + (q == TOP_RIGHT || q == BOTTOM_RIGHT ? 32 : 0); }
int quadrant_top(int row, int q) { return cell_y(row) + (q == BOTTOM_LEFT || q == BOTTOM_RIGHT ? 31 : 0); }

// NO_QUADRANT matches no pixel, so passing it as the skipped quadrant keeps the whole border.
bool in_quadrant(int column, int row, int q, int x, int y)
{
    if (q == NO_QUADRANT) return false;
    int left = quadrant_left(column, q), top = quadrant_top(row, q);
    return x >= left && x < left + QUADRANT_WIDTH && y >= top && y < top + QUADRANT_HEIGHT;
}

}  // namespace

std::string shows_object(int n) { return "object " + std::to_string(n); }

std::string quadrant_shows(int column, int row, int q, bool with_border)
{
    int left = quadrant_left(column, q), top = quadrant_top(row, q);
    bool all_backdrop = true, all_same = true;
    int first = -1;
    for (int y = top; y < top + QUADRANT_HEIGHT; ++y)
        for (int x = left; x < left + QUADRANT_WIDTH; ++x) {
            // The outline is drawn on the border, so those pixels are skipped unless asked for;
            // otherwise a drawn picture with an outline would read as mixed.
            if (!with_border && on_border(column, row, x, y)) continue;
            int c = getpixel(board_layer, x, y);
            // The first pixel read sets the colour that every later pixel must equal for all_same
            // to stay true.
            if (first < 0) first = c;
            all_same = all_same && c == first;
            all_backdrop = all_backdrop && c == backdrop_colour_at(x, y);
        }
    // Backdrop is tested before sameness because the backdrop pattern has many colours and would
    // otherwise read as mixed.
    if (all_backdrop) return "backdrop";
    if (!all_same) return "mixed";
    // A single colour is turned back into an images.dat object where it is a picture colour:
    // colour 25 gives object 5, since picture_colour adds 20.
    int object = picture_with_colour(first);
    return object >= 0 ? shows_object(object) : "colour " + std::to_string(first);
}

std::vector<std::string> cell_shows(int column, int row)
{
    return {quadrant_shows(column, row, TOP_LEFT), quadrant_shows(column, row, TOP_RIGHT),
            quadrant_shows(column, row, BOTTOM_LEFT), quadrant_shows(column, row, BOTTOM_RIGHT)};
}

namespace {

// Walks every pixel of the cell but counts only border pixels outside the skipped quadrant; with
// only_outline, only those in CYCLED_COLOUR are counted.
int count_border(int column, int row, int skip, bool only_outline)
{
    int n = 0;
    for (int y = cell_y(row); y < cell_y(row) + CELL_HEIGHT; ++y)
        for (int x = cell_x(column); x < cell_x(column) + CELL_WIDTH; ++x) {
            if (!on_border(column, row, x, y) || in_quadrant(column, row, skip, x, y)) continue;
            if (!only_outline || getpixel(board_layer, x, y) == CYCLED_COLOUR) ++n;
        }
    return n;
}

}  // namespace

int outline_pixel_count(int column, int row, int skip) { return count_border(column, row, skip, true); }
int border_pixel_count(int column, int row, int skip) { return count_border(column, row, skip, false); }
