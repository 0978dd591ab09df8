// SPDX-License-Identifier: GPL-3.0-or-later
// The one file that speaks to the X server itself, on Allegro's own window:
// full screen without Allegro's full-screen driver, which would change the
// monitor's video mode.
#define KIRR_DISPLAY_OWNER
#include "present/allegro.h"
#include "present/display_mode.h"

#include <xalleg.h>
#include <X11/Xatom.h>

namespace {

// A window manager that follows the desktop conventions announces itself
// on the root window; it then takes the full-screen request.
bool window_manager_present(Display *display, Window root)
{
    Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type;
    int format;
    unsigned long count, left;
    unsigned char *data = nullptr;
    bool found = XGetWindowProperty(display, root, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &left,
                                    &data) == Success &&
                 data && count == 1;
    if (data) XFree(data);
    return found;
}

void ask_window_manager(Display *display, Window root, Window window, bool cover)
{
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = cover ? 1 : 0;  // add or remove
    event.xclient.data.l[1] = static_cast<long>(XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False));
    event.xclient.data.l[3] = 1;  // asked by an ordinary application
    XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

}  // namespace

void cover_desktop(bool cover)
{
    if (!_xwin.display || !_xwin.wm_window) return;
    XLOCK();
    Display *display = _xwin.display;
    Window root = DefaultRootWindow(display);
    if (window_manager_present(display, root)) {
        ask_window_manager(display, root, _xwin.wm_window, cover);
    } else if (cover) {
        // No window manager: a window of the desktop's size at its corner
        // covers it.
        XMoveWindow(display, _xwin.wm_window, 0, 0);
        XRaiseWindow(display, _xwin.wm_window);
    }
    XSync(display, False);
    XUNLOCK();
}

void sync_display()
{
    if (!_xwin.display) return;
    XLOCK();
    XSync(_xwin.display, False);
    XUNLOCK();
}
