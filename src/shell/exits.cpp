// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/exits.h"

#include <initializer_list>
#include <cstdio>
#include <cstdlib>

#include "net/link.h"
#include "present/allegro.h"
#include "present/assets.h"
#include "present/cycle254.h"
#include "present/display_mode.h"
#include "present/layers.h"
#include "files/recording_file.h"
#include "session/players.h"
#include "session/settings.h"

namespace {

const char *const FAREWELL_BANNER =
    "Kirr! V1.0 - 13 Jan 98\n"
    "Thanks for playing!\n"
    "Kirr! (c) 2026 the Kirr! team, made with Allegro, FreeType and freepats.\n"
    "News, source and the full README are in the folder the game came in.\n"
    "\n"
    "Until the next chain reaction, friend!";

// Memory bitmaps cannot be destroyed once the library is shut down (it
// crashes), so everything held is released just before the shutdown.
void release_resources()
{
    // The colour cycler must not run on while the library shuts down.
    remove_cycle254();
    close_display();
    for (BITMAP **b : {&board_layer, &composite, &backdrop}) {
        if (*b) destroy_bitmap(*b);
        *b = nullptr;
    }
    for (DATAFILE **d : {&images, &character_datafile[1], &character_datafile[2]}) {
        if (*d) unload_datafile(*d);
        *d = nullptr;
    }
}

// Set once start-up is over: from then on the player may have changed the
// settings, and a fatal error keeps them as a normal exit does.
bool settings_in_play = false;

}  // namespace

void keep_settings_on_fatal_exit() { settings_in_play = true; }

void fatal_exit(const char *message)
{
    release_resources();
    allegro_exit();
    std::printf("%s\n", message);
    if (settings_in_play) write_settings();
    set_volume(255, 255);
    std::fflush(stdout);
    std::exit(FATAL_EXIT_STATUS);
}

void normal_exit()
{
    // A network game still on is left properly: the other side is told.
    leave_link();
    close_link();
    release_resources();
    allegro_exit();
    std::printf("%s", FAREWELL_BANNER);
    write_settings();
    set_volume(255, 255);
    std::fflush(stdout);
    std::exit(recording_failure() ? UNRECORDED_EXIT_STATUS : 0);
}
