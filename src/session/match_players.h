// SPDX-License-Identifier: GPL-3.0-or-later
// Who plays a match, as one value: each player's kind (a person here, the
// computer at its level, the person at the other computer, a recording
// played back), the two characters and the backdrop. The menu's choice,
// the network game and a replay each make one; the match builds its move
// sources from it and records it.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "rules/recording.h"

enum class player_kind { human, computer, network_peer, replay };

struct match_player {
    player_kind kind = player_kind::human;
    int level = 0;  // the computer's level
    // The computer plays at the level the options' Computer line holds,
    // read afresh for every move: a change made in the band during the
    // match applies from the next move.
    bool follows_setting = false;
};

struct match_players {
    int mode = TWO_PLAYER_GAME;  // the kind of game (game_mode_t), as recorded
    match_player player[3];      // indexed by player 1 and 2
    int local_player = 0;        // a network game: the player this computer plays
    int character[3] = {0, 0, 0};
    int backdrop = 1;
    // A replay: the recorded moves both players play, from the recorded
    // seed. Other matches draw a fresh seed.
    std::vector<board_move> replayed_moves;
    std::optional<std::uint64_t> seed;
    // The level the options hold now, for a computer that follows them;
    // without it such a computer keeps its own level.
    std::function<int()> setting_level;
};

// The players of a kind of game from the menu: the demo's two computers
// and the one-player game's computer (player 2) at the level `level`, and
// following the options; two people; a network game's person here
// (`local_player`) against the one at the other computer.
match_players players_for_game(int mode, int level, int local_player = 0);

// A recorded match played back: both players' moves as recorded, its
// seed, characters and backdrop.
match_players players_for_replay(const match_record &record);

// The level a player plays at now.
int level_now(const match_players &players, int player);

// What each side was, as a recording names it; the computer's level as it
// stands at the end of the match.
match_side recorded_side(const match_players &players, int player);
