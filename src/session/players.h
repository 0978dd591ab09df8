// SPDX-License-Identifier: GPL-3.0-or-later
// Program-wide state of the two players and of the kind of game.
#pragma once
#include <string>

#include "present/allegro.h"
#include "rules/match_sides.h"

// The kind of game the menu chose last (game_mode_t).
extern int game_mode;

// How well the computer plays, as the options set it and kirr.ini keeps it.
extern int computer_level;
// The level's name in the options; a level out of range is level 0.
const char *computer_level_name(int level);
// The level itself when it is one, otherwise 0.
int valid_computer_level(int level);

constexpr int SEQUENCE_BUFFER_SIZE = 50;
constexpr int DISPLAY_NAME_SIZE = 10;

// Indexed by player number, 1 or 2 (entry 0 unused).
extern int chosen_character[3];
extern char display_name[3][DISPLAY_NAME_SIZE];
extern DATAFILE *character_datafile[3];
extern char move_sequence[3][SEQUENCE_BUFFER_SIZE];
extern char height_sequence[3][SEQUENCE_BUFFER_SIZE];
extern int knock_down_offset[3];
extern int voice_pitch[3];

// A network game's running score: the matches won by whoever plays each
// side in the match now (the sides swap at every rematch).
extern int session_wins[3];
// The score as the band and the victory glow show it: "Kirr Li 2 - 1 Bob".
std::string session_score_text();

// The opponent of a player.
inline int other_player(int player) { return 3 - player; }
