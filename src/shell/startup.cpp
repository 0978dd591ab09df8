// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/startup.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "files/home_folder.h"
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
#include "present/quit_signals.h"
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

// Brings up Allegro with its timer and keyboard. With no X display its
// normal start fails and later calls would crash; the display-less system
// keeps the command line working, and the graphics mode then fails in the
// usual way.
// The library's start puts its own handlers on SIGINT and SIGTERM, which
// shut the library down inside the handler (and can deadlock or abort
// there): the quit signals are held while it starts and its threads are
// made, and the game's own handlers are put back before they are let
// through again.
bool start_library()
{
    set_uformat(U_ASCII);
    hold_quit_signals();
    bool started = allegro_init() == 0;
    if (started) {
        watch_display_loss();
        install_timer();
        install_keyboard();
    } else {
        install_allegro(SYSTEM_NONE, &errno, atexit);
    }
    watch_quit_signals();
    let_quit_signals_through();
    return started;
}

void start_sound()
{
    // DIGMID looks for its patch set beside the program; an installed copy
    // keeps it with the rest of the data. An override is never written back
    // into a configuration file, unlike set_config_string.
    std::string patches = "[sound]\npatches = " + data_file_path("patches.dat") + "\n";
    override_config_data(patches.c_str(), static_cast<int>(patches.size()));
    // The sound drivers' threads start with the quit signals held, too.
    hold_quit_signals();
    if (no_sound)
        install_sound(DIGI_NONE, MIDI_NONE, nullptr);
    else
        install_sound(DIGI_AUTODETECT, MIDI_AUTODETECT, nullptr);
    watch_quit_signals();
    let_quit_signals_through();
}

// With -home, kirr.ini and kirr_pic.pcx live in the game's own folder; when
// it cannot be made or entered, one line says why and the current folder
// serves as without the switch.
void go_to_home_folder()
{
    home_folder_entry entry = enter_home_folder();
    if (!entry.message.empty()) std::fprintf(stderr, "Kirr!: %s\n", entry.message.c_str());
}

// At every wait of every screen: a network game's packets are looked after,
// and the settings are copied for the exit of a lost display.
void at_every_wait()
{
    poll_link();
    keep_settings_snapshot();
}

}  // namespace

void start_up(int argc, char **argv)
{
    // A quit signal from the very first moment ends the game through the
    // normal exit, once there is something to keep.
    watch_quit_signals();
    open_standard_descriptors();
    check_usage(argc, argv);
    std::printf("\n\nInitialize Kirr! 1.0 (13 Jan 98)...\n");

    bool have_display = start_library();
    lock_cycle254();
    game_mode = TWO_PLAYER_GAME;
    no_sound = false;
    handle_arguments(argc, argv);
    // The recording files are named from the folder the game was started
    // in, so they are opened before -home moves to the game's own folder.
    prepare_recordings();
    if (use_home_folder) go_to_home_folder();
    if (have_display) start_sound();

    read_settings();
    // The settings are known now: a quit signal that came meanwhile can end
    // the game at once with them kept.
    check_close_request();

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
    set_waiting_hook(at_every_wait);

    change_palette(game_palette());
    find_palette_roles();
    keep_settings_on_fatal_exit();
}
