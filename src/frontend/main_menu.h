// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu: demonstration, one- or two-player game, network game,
// puzzles, help, about, options and quit.
#pragma once

// Returns true once a game was chosen, with the game mode set, and false
// when the player quits (the shell then ends the program normally).
bool main_menu();
