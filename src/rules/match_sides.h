// SPDX-License-Identifier: GPL-3.0-or-later
// Who plays each side of a match, as the game, its menu and its recordings
// name it: the kinds of game the menu offers, and for each side a person
// at this computer, the computer at a level, or a person at another
// computer over the network.
#pragma once
#include <string>

// The kinds of game, numbered as the recordings' mode line counts them.
// A network game: each side plays its own player, the other's moves arrive.
// The puzzle ladder: one person against the puzzles' answers.
enum game_mode_t { DEMO_GAME = 0, ONE_PLAYER_GAME = 1, TWO_PLAYER_GAME = 2, NETWORK_GAME = 3, PUZZLE_GAME = 4 };
// The modes a recording names: the puzzles are never recorded.
constexpr int RECORDED_MODES = 4;

// How well the computer plays: 0 "Random" (the default) to 4 "Expert".
constexpr int COMPUTER_LEVELS = 5;

enum class side_kind { human, computer, peer };

struct match_side {
    side_kind kind = side_kind::human;
    int level = 0;  // the computer's level; 0 for the others
};

inline bool operator==(const match_side &a, const match_side &b)
{
    return a.kind == b.kind && (a.kind != side_kind::computer || a.level == b.level);
}
inline bool operator!=(const match_side &a, const match_side &b) { return !(a == b); }

// The sides a kind of game has: the demo two computers, the one-player
// game a person against the computer, the network game this computer's
// person against the peer (`local_player` is the side played here).
match_side side_in_mode(int mode, int player, int level, int local_player = 1);

// A side as a recording writes it: "human", "peer", or "level-3".
std::string side_word(const match_side &side);
// The side a recording's word names; false for any other word.
bool read_side_word(const std::string &word, int highest_level, match_side &side);
