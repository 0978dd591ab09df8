// SPDX-License-Identifier: GPL-3.0-or-later
// One match frame as the player sees it.
#pragma once
#include <string>

#include "present/allegro.h"

// Board layer to composite, fighters on top, the marks that help read the
// board over them, composite to the screen.
void present_frame();

// A line of words under the status lines, on every frame composed (whose
// turn it is, which replay); empty for none.
void set_frame_caption(const std::string &text);
const std::string &frame_caption();
// The line drawn on a picture, as compose_frame does.
void draw_frame_caption(BITMAP *picture);

// The two halves of it, for frames with effects between: the composite
// made up (from the board layer, or from another picture of the board),
// and the composite put on the screen moved by (dx, dy), the strip it
// uncovers keeping the picture as it lay, so no edge ever shows black.
void compose_frame();
void compose_frame_from(BITMAP *board);
void show_composite(int dx, int dy);
