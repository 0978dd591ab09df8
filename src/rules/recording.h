// SPDX-License-Identifier: GPL-3.0-or-later
// Recorded matches as text. A recording holds one or more matches, one after
// another; each is a block of lines:
//
//   Kirr! recording 1
//   seed 3141592653
//   mode one-player
//   level 3
//   characters 0 2
//   backdrop 4
//   c3
//   Wb2
//   ...
//   result player 1
//
// The seed feeds the computer's choices, the mode says what kind of game
// it was (demo: the computer twice; one-player: player 2 is the computer;
// two-player: two people; network: a person here against one at another
// computer), then the computer's level (two levels, player 1's and player
// 2's, when two computers of different levels played), a line
// "sides human peer" when the mode and the levels do not say what each
// side was (each "human", "peer" for the other computer's person, or the
// computer's "level-N"), both players'
// characters (0..3) and the backdrop (1..6). Each move line is one drop in the move notation,
// player 1 first and then by turns. The result names the winner, or says
// "unfinished" for a match left before its end. Blank lines are skipped.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rules/match_sides.h"
#include "rules/rules.h"

constexpr const char *RECORDING_FIRST_LINE = "Kirr! recording 1";
constexpr int RECORDED_CHARACTERS = 4;
constexpr int RECORDED_BACKDROPS = 6;
constexpr int HIGHEST_RECORDED_LEVEL = 9;

struct match_record {
    std::uint64_t seed = 0;
    int game_mode = TWO_PLAYER_GAME;
    int level[3] = {0, 0, 0};      // the computer's level for player 1 and 2
    // What player 1 and 2 were, when a sides line named it; otherwise the
    // mode and the levels say (named_side).
    std::optional<match_side> side[3];
    int character[3] = {0, 0, 0};  // indexed by player 1 and 2
    int backdrop = 1;
    std::vector<board_move> moves;
    int winner = 0;  // 1 or 2; 0 when the match was left unfinished
};

// What the player was: the side the recording names, or the one its mode
// and levels give.
match_side named_side(const match_record &match, int player);

// The match as its block of lines, each ending in a line feed.
std::string recording_text(const match_record &match);

// What is wrong with a recording, and on which line (counted from 1).
struct recording_fault {
    int line = 0;
    std::string what;
};

// Reads every match of the text. Each move is checked with the rules as it
// is played, and each result must be the one the moves give. False, with
// the first fault, when the text is not such a recording or holds no match.
bool read_recording(const std::string &text, std::vector<match_record> &matches, recording_fault &fault);

// Plays a match's moves from the empty board, player 1 first. Returns how
// many were played before the match ended or a move was refused (all of
// them for a sound record); `board` is the board after them and `winner`
// the winner when the match ended, 0 when it did not.
std::size_t play_recorded_moves(const match_record &match, board_state &board, int &winner);
