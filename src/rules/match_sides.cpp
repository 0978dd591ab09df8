// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/match_sides.h"

#include <cctype>

// Every side starts as a human, and only three cases change that: both players in the demo, player
// 2 of a one-player game, and the player not played here in a network game. Two-player and puzzle
// games keep both sides human. For example, NETWORK_GAME with local_player 1 makes player 2 a peer
// with level 0.
match_side side_in_mode(int mode, int player, int level, int local_player)
{
    match_side side;
    if (mode == DEMO_GAME || (mode == ONE_PLAYER_GAME && player == 2)) {
        side.kind = side_kind::computer;
        side.level = level;
    } else if (mode == NETWORK_GAME && player != local_player) {
        side.kind = side_kind::peer;
    }
    return side;
}

namespace {
const char *const LEVEL_PREFIX = "level-";
}

std::string side_word(const match_side &side)
{
    switch (side.kind) {
    case side_kind::human: return "human";
    case side_kind::peer: return "peer";
    case side_kind::computer: break;
    }
    // Only the computer case leaves the switch, and it gets its word from the prefix and the
    // level, so level 3 gives "level-3".
    return LEVEL_PREFIX + std::to_string(side.level);
}

bool read_side_word(const std::string &word, int highest_level, match_side &side)
{
    if (word == "human" || word == "peer") {
        side = {word == "human" ? side_kind::human : side_kind::peer, 0};
        return true;
    }
    const std::string prefix = LEVEL_PREFIX;
    // Exactly one character may follow the prefix, so only levels 0 to 9 can be read and
    // "level-10" fails here.
    if (word.size() != prefix.size() + 1 || word.compare(0, prefix.size(), prefix) != 0) return false;
    char digit = word.back();
    // A digit above highest_level is refused: with highest_level 4, "level-5" is false.
    if (!std::isdigit(static_cast<unsigned char>(digit)) || digit - '0' > highest_level) return false;
    side = {side_kind::computer, digit - '0'};
    return true;
}
