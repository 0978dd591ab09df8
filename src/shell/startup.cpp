// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/startup.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "net/link.h"
#include "present/allegro.h"
#include "present/assets.h"
#include "present/cycle254.h"
#include "present/data_path.h"
#include "present/datafile_check.h"
#include "present/display.h"
#include "present/display_mode.h"
#include "present/layers.h"
#include "present/pacing.h"
#include "present/palette_roles.h"
#include "present/sound.h"
#include "shell/command_line.h"
#include "shell/display_loss.h"
#include "shell/exits.h"
#include "shell/recording_setup.h"
#include "session/players.h"
#include "session/settings.h"

namespace {

// A descriptor 0, 1 or 2 that was closed would go to the next file opened,
// the X connection among them, and the console output would then be written
// into it. They are opened on /dev/null before anything else.
void open_standard_descriptors()
{
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        int opened = open("/dev/null", O_RDWR);
        if (opened > STDERR_FILENO) close(opened);
    }
}

// With no X display Allegro's normal start fails and later calls would
// crash; the display-less system keeps the command line working, and the
// graphics mode then fails in the usual way.
bool start_library()
{
    set_uformat(U_ASCII);
    if (allegro_init() == 0) {
        watch_display_loss();
        return true;
    }
    install_allegro(SYSTEM_NONE, &errno, atexit);
    return false;
}

void start_sound()
{
    // DIGMID looks for its patch set beside the program; an installed copy
    // keeps it with the rest of the data. An override is never written back
    // into a configuration file, unlike set_config_string.
    std::string patches = "[sound]\npatches = " + data_file_path("patches.dat") + "\n";
    override_config_data(patches.c_str(), static_cast<int>(patches.size()));
    if (no_sound)
        install_sound(DIGI_NONE, MIDI_NONE, nullptr);
    else
        install_sound(DIGI_AUTODETECT, MIDI_AUTODETECT, nullptr);
}

}  // namespace

void start_up(int argc, char **argv)
{
    open_standard_descriptors();
    check_usage(argc, argv);
    std::printf("\n\nInitialize Kirr! 1.0 (13 Jan 98)...\n");

    bool have_display = start_library();
    if (have_display) {
        install_timer();
        install_keyboard();
    }
    lock_cycle254();
    game_mode = TWO_PLAYER_GAME;
    no_sound = false;
    handle_arguments(argc, argv);
    prepare_recordings();
    if (have_display) start_sound();

    read_settings();

    images = load_checked_datafile("images.dat", check_images_datafile);
    if (!images) fatal_exit("Cannot load images.dat");

    board_layer = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
    if (board_layer) composite = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
    if (!board_layer || !composite || !create_game_screen()) fatal_exit("Cannot reserve data memory.");

    set_window_title("Kirr!");
    set_color_depth(8);
    if (!have_display || !open_display())
        fatal_exit("Can not set SVGA 640x480x256 graphics mode\n");
    watch_close_button();
    watch_quit_signals();
    // A network game's packets are looked after at every wait of every screen.
    set_waiting_hook(poll_link);

    change_palette(game_palette());
    find_palette_roles();
}
