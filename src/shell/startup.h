// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: brings the library up, loads the main datafile, creates the
// layers and sets the graphics mode with the game palette.
#pragma once

void start_up(int argc, char **argv);
