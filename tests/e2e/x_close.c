// SPDX-License-Identifier: GPL-3.0-or-later
// x_close TITLE: asks the window titled exactly TITLE to close, the way a
// window manager does when its close button is pressed: a WM_PROTOCOLS
// client message carrying WM_DELETE_WINDOW.
// Exit status 0 when sent, 1 when there is no such window, 2 without a display.
#include "window_by_title.h"

#include <stdio.h>
#include <string.h>

int main(int argc, char **argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: x_close TITLE\n");
        return 2;
    }
    Display *display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "x_close: cannot open display\n");
        return 2;
    }
    Window window = find_window_by_title(display, argv[1]);
    if (window == None) {
        XCloseDisplay(display);
        return 1;
    }
    XEvent event;
    memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = (long)XInternAtom(display, "WM_DELETE_WINDOW", False);
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    XCloseDisplay(display);
    return 0;
}
