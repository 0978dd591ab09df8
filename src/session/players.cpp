// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/players.h"

int game_mode = TWO_PLAYER_GAME;
int computer_level = 0;
int chosen_character[3] = {0, 0, 0};
char display_name[3][DISPLAY_NAME_SIZE] = {};
DATAFILE *character_datafile[3] = {nullptr, nullptr, nullptr};
char move_sequence[3][SEQUENCE_BUFFER_SIZE] = {};
char height_sequence[3][SEQUENCE_BUFFER_SIZE] = {};
int knock_down_offset[3] = {0, 0, 0};
int voice_pitch[3] = {1000, 1000, 1000};

// Indexed by player 1 and 2; entry 0 stays unused.
int session_wins[3] = {0, 0, 0};

std::string session_score_text()
{
    // Names "Ann" and "Bob" with wins 2 and 1 give "Ann 2 - 1 Bob".
    return std::string(display_name[1]) + " " + std::to_string(session_wins[1]) + " - " +
           std::to_string(session_wins[2]) + " " + display_name[2];
}

// Out of range, such as -1 or COMPUTER_LEVELS itself, gives level 0.
int valid_computer_level(int level) { return level >= 0 && level < COMPUTER_LEVELS ? level : 0; }

const char *computer_level_name(int level)
{
    static const char *const names[COMPUTER_LEVELS] = {"Random", "Easy", "Medium", "Hard", "Expert"};
    // The index is checked first, so it never passes the table's end.
    return names[valid_computer_level(level)];
}
