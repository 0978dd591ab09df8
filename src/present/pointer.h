// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse, in the game's own 640x480 coordinates. A screen asks where the
// pointer lies on the picture and whether a button is down there; the
// scale and the black bars of the display stay hidden in here.
#pragma once

enum pointer_button { LEFT_BUTTON = 1, RIGHT_BUTTON = 2 };

// Installs the mouse and shows the pointer over the game window.
void start_pointer();
// Shows the pointer again when it moves and hides it after a few seconds
// without movement; after a display switch it is put back as it was.
// Called by the display step.
void look_after_pointer(bool display_switched);

// Where the pointer lies on the picture; false over a black bar or outside
// the window.
bool pointer_on_picture(int &x, int &y);
// A button held down with the pointer on the picture, and where; a button
// down over a bar does nothing.
bool button_down_on_picture(pointer_button button, int &x, int &y);
// Takes note of where the pointer is now; pointer_moved_on_picture then
// tells whether it moved since, and where it lies on the picture.
void take_note_of_pointer();
bool pointer_moved_on_picture(int &x, int &y);
// Waits until no button is down, as the key handlers wait for a key's release.
void wait_buttons_released();
// Whether the left button is down on the picture, anywhere.
bool left_button_on_picture();

// Whether a point lies in a rectangle given by its corners (inclusive).
inline bool point_in(int x, int y, int left, int top, int right, int bottom)
{
    return x >= left && x <= right && y >= top && y <= bottom;
}
