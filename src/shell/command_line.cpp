// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/command_line.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "net/address.h"
#include "net/link.h"
#include "present/display_mode.h"
#include "rules/quoted_text.h"
#include "shell/exits.h"
#include "shell/greeting.h"

bool no_sound = false;
const char *record_file_name = nullptr;
const char *replay_file_name = nullptr;
bool use_home_folder = false;

namespace {

// "-window N": a window at scale N for this run; a missing or unusable N
// gives the largest scale that fits. The next argument is still examined on
// its own, so "!" and "-greet" keep their meaning wherever they stand.
void take_window_argument(const char *value)
{
    run_full_screen = false;
    run_window_scale = read_window_scale(value);
}

// A port that is no number from 1 to 65535 (or none at all) is refused
// with one line before the window opens, as a bad recording is.
void take_port_argument(const char *value)
{
    if (value && read_port(value, network_port)) return;
    if (value)
        std::fprintf(stderr, "kirr: -port: \"%s\" is not a port number from 1 to 65535\n", quoted_text(value).c_str());
    else
        std::fprintf(stderr, "kirr: -port: a port number from 1 to 65535 is needed\n");
    std::exit(COMMAND_LINE_FAULT_STATUS);
}

}  // namespace

namespace {

// Every switch, one line each, for --help.
constexpr const char *HELP_TEXT =
    "Usage: kirr [switches]\n"
    "Kirr!, a chain-reaction board game for one or two players.\n"
    "\n"
    "  ?              print the short usage line and stop\n"
    "  !              no sound (use if it locks)\n"
    "  -greet         print the greeting in the terminal instead of starting the game\n"
    "  -window N      play in a window, N times the size of the picture\n"
    "  -fullscreen    play on the whole screen\n"
    "  -home          keep settings and scores in your own folder, not the current one\n"
    "  -record FILE   add every match of this run to FILE\n"
    "  -replay FILE   play again the matches recorded in FILE\n"
    "  -port N        the port of a network game\n"
    "  --help         print this list and stop\n"
    "  --version      print the version and stop\n";

}  // namespace

void check_usage(int argc, char **argv)
{
    if (argc > 1 && argv[1][0] == '?') fatal_exit(USAGE_MESSAGE);
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs(HELP_TEXT, stdout);
            std::exit(0);
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("Kirr! %s\n", KIRR_VERSION);
            std::exit(0);
        }
    }
}

void handle_arguments(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] == '!') {
            no_sound = true;
            std::printf("No sound!\n");
        }
        if (std::strcmp(argv[i], "-greet") == 0) greeting_mode();
        if (std::strcmp(argv[i], "-fullscreen") == 0) run_full_screen = true;
        if (std::strcmp(argv[i], "-home") == 0) use_home_folder = true;
        if (std::strcmp(argv[i], "-window") == 0) take_window_argument(i + 1 < argc ? argv[i + 1] : "");
        // The file name is still examined as an argument of its own, as
        // the scale of -window is; an empty name is refused when the file
        // is opened.
        if (std::strcmp(argv[i], "-record") == 0) record_file_name = i + 1 < argc ? argv[i + 1] : "";
        if (std::strcmp(argv[i], "-replay") == 0) replay_file_name = i + 1 < argc ? argv[i + 1] : "";
        // "-port N": the network game's port for this run.
        if (std::strcmp(argv[i], "-port") == 0) take_port_argument(i + 1 < argc ? argv[i + 1] : nullptr);
    }
}
