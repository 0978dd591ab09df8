// SPDX-License-Identifier: GPL-3.0-or-later
// x_find TITLE: prints the id of the window titled exactly TITLE.
// Exit status 0 when found, 1 when there is no such window, 2 without a display.
#include "window_by_title.h"

#include <stdio.h>

int main(int argc, char **argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: x_find TITLE\n");
        return 2;
    }
    Display *display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "x_find: cannot open display\n");
        return 2;
    }
    Window window = find_window_by_title(display, argv[1]);
    if (window != None)
        printf("%lu\n", (unsigned long)window);
    XCloseDisplay(display);
    return window != None ? 0 : 1;
}
