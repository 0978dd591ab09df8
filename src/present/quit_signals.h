// SPDX-License-Identifier: GPL-3.0-or-later
// SIGINT, SIGTERM, SIGHUP and SIGQUIT ask the game to quit. The handler only notes
// the request; the main flow acts on it at its next wait (or at a check
// during start-up) through the normal exit, so the settings are kept and
// nothing is torn down in the middle of drawing.
#pragma once

// Installs the game's handler for the quit signals. Called first
// thing at start, and again once the library is up, because the library's
// start installs its own emergency handlers for SIGINT and SIGTERM.
void watch_quit_signals();

// Holds the quit signals back from the main flow, and from every thread
// started meanwhile, which inherit the held set: the library's start and
// its threads run so with no signal landing in them. A signal that comes
// meanwhile waits and is noted when they are let through again.
void hold_quit_signals();
void let_quit_signals_through();

// A quit signal has arrived.
bool quit_signal_arrived();
