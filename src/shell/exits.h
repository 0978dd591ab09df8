// SPDX-License-Identifier: GPL-3.0-or-later
// The two ways the game ends. Neither returns.
#pragma once

// Leaves graphics, prints the message and a line break, releases what is
// held and exits with status 5. After keep_settings_on_fatal_exit it also
// writes the settings file, as the normal exit does.
[[noreturn]] void fatal_exit(const char *message);

// From now on (start-up is over and the player can change the settings)
// a fatal error writes the settings file too.
void keep_settings_on_fatal_exit();

// Leaves graphics, prints the farewell banner, writes the settings file,
// releases what is held and exits with status 0, or with
// UNRECORDED_EXIT_STATUS when a match could not be added to the -record
// file (each such match was reported when it ended).
[[noreturn]] void normal_exit();

constexpr int FATAL_EXIT_STATUS = 5;
constexpr int UNRECORDED_EXIT_STATUS = 1;
