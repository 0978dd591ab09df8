// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_by_title.h"

#include <X11/Xutil.h>
#include <string.h>

// Returns 1 only when the window has a WM_NAME equal to title. A window without a name, or whose
// fetch fails, counts as different, and the string is freed only when XFetchName returned one.
static int has_title(Display *display, Window window, const char *title)
{
    char *name = NULL;
    int same = 0;
    if (XFetchName(display, window, &name) && name) {
        same = strcmp(name, title) == 0;
        XFree(name);
    }
    return same;
}

static Window search_below(Display *display, Window parent, const char *title)
{
    Window root_return, parent_return, *children = NULL;
    unsigned int count = 0;
    Window found = None;
    // A failed query, for example on a window that has just been destroyed, counts as finding
    // nothing in that subtree.
    if (!XQueryTree(display, parent, &root_return, &parent_return, &children, &count))
        return None;
    // Depth-first: each child is tested before its own subtree is searched, and the loop stops at
    // the first match, so earlier children and their subtrees take precedence.
    for (unsigned int i = 0; i < count && found == None; i++) {
        if (has_title(display, children[i], title))
            found = children[i];
        else
            found = search_below(display, children[i], title);
    }
    if (children)
        XFree(children);
    return found;
}

Window find_window_by_title(Display *display, const char *title)
{
    return search_below(display, DefaultRootWindow(display), title);
}
