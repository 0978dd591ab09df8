// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/display_loss.h"

#include <X11/Xlib.h>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "session/settings.h"

namespace {

std::atomic_flag ending = ATOMIC_FLAG_INIT;

// Xlib calls this in whichever thread first meets the broken connection:
// the library's own event thread or the main flow in a drawing call. It must
// not return (Xlib would exit and run the library's shutdown in this thread
// while the other one still draws), so it ends the program itself, without
// shutting the library down: nothing can draw after a shutdown has begun.
// The other thread stops at its next Xlib call, blocked on the display lock
// or on this same handler, until the program ends.
int end_without_display(Display *)
{
    if (ending.test_and_set()) {
        for (;;) pause();
    }
    std::fflush(stdout);
    // The main flow may be changing the settings this very moment: only the
    // copy it kept whole is written.
    write_settings_snapshot();
    if (write(STDERR_FILENO, DISPLAY_LOST_MESSAGE, std::strlen(DISPLAY_LOST_MESSAGE)) < 0) {
        // Nowhere left to say it.
    }
    // Not exit(): its handlers would shut the library down. quick_exit runs
    // only the few that put the console back.
    std::quick_exit(DISPLAY_LOST_STATUS);
}

}  // namespace

void watch_display_loss() { XSetIOErrorHandler(end_without_display); }
