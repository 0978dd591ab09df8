// SPDX-License-Identifier: GPL-3.0-or-later
// How the platform ends the game. The two exits belong to the shell, which
// releases everything it holds and writes the settings; the shell installs
// them here at start-up so that the platform's own failures (the graphics
// mode, the colour cycler) and a click on the window's close button end
// the game the same way. Neither call returns.
#pragma once

using fatal_exit_hook = void (*)(const char *message);
using normal_exit_hook = void (*)();

void install_exit_hooks(fatal_exit_hook fatal, normal_exit_hook normal);

// The shell's fatal exit with this message; before the shell installed it,
// the message and a line break on standard output and exit status 5.
[[noreturn]] void leave_with_fatal_error(const char *message);
// The shell's normal exit; before the shell installed it, exit status 0.
[[noreturn]] void leave_normally();
