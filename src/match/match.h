// SPDX-License-Identifier: GPL-3.0-or-later
// A whole match as the main cycle starts it: the players the game mode
// names, a fresh seed, turns and chain reactions until a winner, then the
// victory banner.
#pragma once
#include "match/move_source.h"
#include "rules/recording.h"

// The player's source in the current game mode: the computer at the
// options' level, or the person at the keyboard.
move_source source_for_game_mode(int player);

// Returns 1 to go back to the menu, 0 to quit the program. With -record
// the match is added to the recording file once it ends.
int play_match();

// Plays a recorded match on the screen the match set-up prepared, at the
// pace of a match, both players' moves walked and dropped as recorded.
// The match is number `number` of `count` replayed; a line under the status
// lines says so, and at its end which key goes on. False when the player
// stopped it (Q, or Q in the band ESC opens).
bool replay_match(const match_record &record, int number, int count);
// Whether the last match ended with a winner (not left from the options).
bool match_was_won();
