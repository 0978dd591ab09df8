// SPDX-License-Identifier: GPL-3.0-or-later
// How the game meets the desktop: a window at a whole-number scale of the
// 640x480 picture, or the whole screen at its own resolution with the
// picture centred on black. The video mode of the monitor is never changed.
#pragma once

// The window's scale when none is chosen: the largest that fits.
constexpr int LARGEST_FITTING_SCALE = 0;

// How the player keeps the game shown (the Window line of kirr.ini): the
// window's scale (LARGEST_FITTING_SCALE, or a scale brought down to the
// largest that fits) and whether it fills the screen. A switch with F11 or
// Alt+Enter changes full_screen.
extern int window_scale;
extern bool full_screen;

// A choice for this run only, from the command line: a window scale
// (NO_RUN_CHOICE when none is given) or full screen.
constexpr int NO_RUN_CHOICE = -1;
extern int run_window_scale;
extern bool run_full_screen;

// The Window line's value for kirr.ini: "full" (followed by the window's
// scale when one was written, so that F11 and the next run go back to it),
// the window's scale as a number, or nothing (no line) while the largest
// fitting scale is kept.
struct window_setting_text {
    char text[16];
};
window_setting_text describe_window_setting();
// A window scale written as a number by the atoi rules; anything that is
// not a usable scale is LARGEST_FITTING_SCALE.
int read_window_scale(const char *text);
// Reads a Window line's value: "full" (in any case, after spaces),
// optionally followed by a window scale, or a number by the atoi rules;
// anything else is the largest scale that fits.
void take_window_setting(const char *value);

// Opens the display as chosen; false when not even a 640x480 window opens.
// Starts watching F11 and Alt+Enter.
bool open_display();
// Lets go of the picture and the display's own bitmaps before the library
// shuts down.
void close_display();

// F11 or Alt+Enter was pressed (from the keyboard thread); the switch
// between window and full screen happens at the next display update.
void ask_display_switch();
// Makes an asked-for switch, on the main flow, and tells whether there was
// one. A full screen that cannot be set leaves the window as it was.
bool switch_display_if_asked();

// Window versus whole screen on the X server: the window covers the desktop
// (through the window manager when there is one) or goes back to being an
// ordinary window.
void cover_desktop(bool cover);

// Waits until the X server has handled everything sent to it so far (the
// frame last shown among it).
void sync_display();
