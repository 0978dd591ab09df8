// SPDX-License-Identifier: GPL-3.0-or-later
// Finding a top-level window by its exact title, for the X helpers.
#pragma once
#include <X11/Xlib.h>

// Searches the whole window tree below the root; returns the first window
// whose WM_NAME is exactly `title`, or None.
Window find_window_by_title(Display *display, const char *title);
