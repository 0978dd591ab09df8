// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/match.h"

#include "match/computer_source.h"
#include "match/human_source.h"
#include "match/match_loop.h"
#include "session/players.h"

move_source source_for_game_mode(int player)
{
    return is_computer(player) ? computer_source(LEVEL_FROM_OPTIONS) : human_source();
}

int play_match()
{
    match_outcome outcome = play_match_with(source_for_game_mode(1), source_for_game_mode(2), fresh_match_seed());
    return outcome.end == MATCH_QUIT ? 0 : 1;
}
