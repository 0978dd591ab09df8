// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: "?" asks for the usage line, "!" turns sound off,
// "-greet" prints the console greeting instead of starting the game,
// "-window N" and "-fullscreen" choose how this run is shown, "-record
// FILE" adds every match of the run to FILE, "-replay FILE" plays the
// matches recorded there, "-home" keeps the game's files in its own folder
// among the user's files (the desktop entry starts the game with it)
// instead of the current folder, "-port N" is the port of a network game.
#pragma once

extern bool no_sound;
extern bool use_home_folder;
// The files given with -record and -replay; null when not given.
extern const char *record_file_name;
extern const char *replay_file_name;

// A switch with an unusable value ends the program with one line on
// standard error and this status, before the window opens.
constexpr int COMMAND_LINE_FAULT_STATUS = 2;

constexpr const char *USAGE_MESSAGE = "KIRR.EXE [!]\n  ! - no sound (use if it locks)\n";

// Ends the program with the usage line when the first argument starts with
// "?" (status 5); with the list of switches for "--help" and the version
// for "--version" (status 0).
void check_usage(int argc, char **argv);
// Handles every argument in order; "-greet" does not return.
void handle_arguments(int argc, char **argv);
