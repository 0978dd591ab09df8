// SPDX-License-Identifier: GPL-3.0-or-later
// The arithmetic of bringing the 640x480 picture to a display of any size:
// whole-number scales, where the picture lies, and where a pointer position
// falls in the game's own coordinates. No library calls, so it is tested
// on its own.
#pragma once
#include <cstdint>

// The largest whole-number scale at which the picture fits a window on a
// desktop of this size, leaving room for panels and a title bar (at most
// nine tenths of the desktop's width and height); 1 on a small desktop.
int largest_window_scale(int desktop_width, int desktop_height);

// The largest whole-number scale at which the picture fits the whole
// display; at least 1.
int largest_full_screen_scale(int display_width, int display_height);

// Where the scaled picture lies on a display of the given size: centred,
// black bars around it.
struct picture_place {
    int scale;
    int x, y;  // top-left corner of the picture on the display
};
picture_place centre_picture(int display_width, int display_height, int scale);

// A display position in the game's 640x480 coordinates; false (and the
// position left alone) when it lies on a black bar or off the display.
bool display_to_game(const picture_place &place, int display_x, int display_y, int &game_x, int &game_y);

// One row of 8-bit picture indices, each turned into its colour by `colours`
// and repeated `scale` times, into `out` (width * scale pixels).
void scale_row(const uint8_t *row, int width, const uint32_t *colours, int scale, uint32_t *out);

// A palette entry on the library's 0..63 scale as a 32-bit 0xRRGGBB pixel,
// each level's six bits repeated into eight, as the library shows 8-bit
// pictures on a true-colour display.
uint32_t display_colour(int red, int green, int blue);
