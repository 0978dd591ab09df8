// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/match.h"

#include "match/computer_source.h"
#include "match/human_source.h"
#include "match/match_loop.h"
#include "match/network_sources.h"
#include "session/players.h"

namespace {
bool won = false;
}

move_source source_for_game_mode(int player)
{
    if (game_mode == NETWORK_GAME) return player == local_network_player ? local_network_source() : remote_source();
    return is_computer(player) ? computer_source(LEVEL_FROM_OPTIONS) : human_source();
}

bool match_was_won() { return won; }

int play_match()
{
    match_outcome outcome = play_match_with(source_for_game_mode(1), source_for_game_mode(2), fresh_match_seed());
    won = outcome.end == MATCH_WON;
    return outcome.end == MATCH_QUIT ? 0 : 1;
}
