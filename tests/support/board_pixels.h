// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the board layer back: which picture each quadrant of a cell
// shows, and how much of the critical outline is there.
#pragma once
#include <string>
#include <vector>

enum quadrant { TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT, NO_QUADRANT = -1 };

// "backdrop", "object N" (an images.dat picture), "colour C" for another
// solid colour, or "mixed". The cell's one-pixel border, where the outline
// goes, is left out unless `with_border`.
std::string quadrant_shows(int column, int row, int q, bool with_border = false);
// The four quadrants: top-left, top-right, bottom-left, bottom-right.
std::vector<std::string> cell_shows(int column, int row);

// Pixels of the cell's border (outside quadrant `skip`) in colour 254, and
// all pixels of the border outside `skip`.
int outline_pixel_count(int column, int row, int skip = NO_QUADRANT);
int border_pixel_count(int column, int row, int skip = NO_QUADRANT);

// The same shorthand as quadrant_shows for the images.dat picture n.
std::string shows_object(int n);
