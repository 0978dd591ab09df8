// SPDX-License-Identifier: GPL-3.0-or-later
// A whole match as the main cycle starts it: the players the game mode
// names, a fresh seed, turns and chain reactions until a winner, then the
// victory banner.
#pragma once
#include "match/move_source.h"

// The player's source in the current game mode: the computer at the
// options' level, or the person at the keyboard.
move_source source_for_game_mode(int player);

// Returns 1 to go back to the menu, 0 to quit the program.
int play_match();
