// SPDX-License-Identifier: GPL-3.0-or-later
// A whole match as the main cycle starts it: the players it is given, a
// fresh seed, turns and chain reactions until a winner, then the victory
// banner.
#pragma once
#include "match/move_source.h"
#include "rules/recording.h"
#include "session/match_players.h"

// The move source of a player of the match: the person at the keyboard,
// the computer at its level, the person at the other computer, or the
// recorded moves.
move_source source_for(const match_players &players, int player);

// The match as a recording names it: who played, the seed, the moves.
match_record record_of(const match_players &players, std::uint64_t seed, const std::vector<board_move> &moves,
                       int winner);

// Returns 1 to go back to the menu, 0 to quit the program. With -record
// the match is added to the recording file once it ends.
int play_match(const match_players &players);

// Plays a recorded match (players_for_replay) on the screen the match
// set-up prepared, at the pace of a match, both players' moves walked and
// dropped as recorded.
// The match is number `number` of `count` replayed; a line under the status
// lines says so, and at its end which key goes on. False when the player
// stopped it (Q, or Q in the band ESC opens).
bool replay_match(const match_players &players, int number, int count);
// Whether the last match ended with a winner (not left from the options).
bool match_was_won();
