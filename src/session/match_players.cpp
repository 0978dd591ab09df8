// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/match_players.h"

// Each side's kind comes from side_in_mode and is mapped onto player_kind; every computer side is
// marked to follow the options, and the other sides keep the level without ever reading it.
match_players players_for_game(int mode, int level, int local_player)
{
    match_players players;
    players.mode = mode;
    // Only a network game keeps the local player; any other mode leaves it at 0.
    players.local_player = mode == NETWORK_GAME ? local_player : 0;
    for (int player = 1; player <= 2; ++player) {
        match_side side = side_in_mode(mode, player, level, local_player);
        match_player &p = players.player[player];
        p.level = level;
        // A computer side stays a computer, a peer side becomes the network peer, and any other
        // side is a human.
        p.kind = side.kind == side_kind::computer ? player_kind::computer
                 : side.kind == side_kind::peer   ? player_kind::network_peer
                                                  : player_kind::human;
        p.follows_setting = p.kind == player_kind::computer;
    }
    return players;
}

match_players players_for_replay(const match_record &record)
{
    match_players players;
    players.mode = record.game_mode;
    for (int player = 1; player <= 2; ++player) {
        // Neither replayed side follows the options, so each keeps the level recorded for it.
        players.player[player] = {player_kind::replay, record.level[player], false};
        players.character[player] = record.character[player];
    }
    players.backdrop = record.backdrop;
    players.replayed_moves = record.moves;
    // The recorded seed is set here, so the replayed moves unfold from the same start.
    players.seed = record.seed;
    return players;
}

int level_now(const match_players &players, int player)
{
    const match_player &p = players.player[player];
    // A following computer takes the options' level, e.g. stored 2 with options now at 4 gives 4;
    // without setting_level, or when not following, the stored level stands.
    return p.follows_setting && players.setting_level ? players.setting_level() : p.level;
}

match_side recorded_side(const match_players &players, int player)
{
    switch (players.player[player].kind) {
    case player_kind::computer: return {side_kind::computer, level_now(players, player)};
    case player_kind::network_peer: return {side_kind::peer, 0};
    // Humans and replayed sides are both recorded as a human at level 0.
    case player_kind::human:
    case player_kind::replay: break;
    }
    return {side_kind::human, 0};
}
