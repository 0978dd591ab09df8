// SPDX-License-Identifier: GPL-3.0-or-later
// The picture every screen draws on, and the one step that brings it to the
// display. Screens draw game_screen exactly as they would a 640x480 display
// in 256 colours; update_display shows what changed, in pixels or palette
// entries, on Allegro's screen, scaled by a whole number and centred on
// black. Every wait of the game calls it (see pacing), so a screen never
// learns the scale.
#pragma once
#include "present/allegro.h"
#include "present/scaling.h"

extern BITMAP *game_screen;

// Creates and releases the 640x480 picture (false: no memory).
bool create_game_screen();
void destroy_game_screen();

// Palette writes. The colour cycler writes entry 254 from the timer thread;
// these take the palette lock it takes, so the display step never reads an
// entry half written.
void change_palette(const RGB *palette);
void change_colour(int index, const RGB &colour);
void read_palette(RGB *palette);

// Shows on the display every row of the picture that changed since the last
// call, and every row holding a palette entry that changed.
void update_display();
// The same, but at most once a retrace tick: for the naps of a long wait,
// where a look every few milliseconds would cost more than it shows.
void keep_display_up();

// A picture kept over whatever the screen draws beneath it: the painter
// draws it on game_screen at every update, before the picture is shown, so
// a frame drawn under it never shows without it. Null takes it away (the
// screen beneath must then draw its own picture again).
using display_overlay = void (*)(BITMAP *picture);
void set_display_overlay(display_overlay paint);

// The display was (re)opened: the picture lies there now, and all of it is
// drawn again at the next update. release_scaled_picture lets go of the
// scaled copy before the display it belongs to closes.
bool place_picture(picture_place place);
void release_scaled_picture();
picture_place current_picture_place();
