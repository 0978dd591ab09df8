// SPDX-License-Identifier: GPL-3.0-or-later
// Who plays a match, from the menu's kind of game, a network game and a
// replay: each player's kind and level, and what a recording names.
#include <gtest/gtest.h>

#include "session/match_players.h"

namespace {

TEST(match_players, each_kind_of_game_names_its_players)
{
    const struct {
        const char *name;
        int mode, local_player;
        player_kind kind_1, kind_2;
    } cases[] = {
        {"demo", DEMO_GAME, 0, player_kind::computer, player_kind::computer},
        {"one player", ONE_PLAYER_GAME, 0, player_kind::human, player_kind::computer},
        {"two players", TWO_PLAYER_GAME, 0, player_kind::human, player_kind::human},
        {"network, host", NETWORK_GAME, 1, player_kind::human, player_kind::network_peer},
        {"network, guest", NETWORK_GAME, 2, player_kind::network_peer, player_kind::human},
    };
    for (const auto &k : cases) {
        match_players players = players_for_game(k.mode, 3, k.local_player);
        EXPECT_EQ(players.mode, k.mode) << k.name;
        EXPECT_TRUE(players.player[1].kind == k.kind_1) << k.name;
        EXPECT_TRUE(players.player[2].kind == k.kind_2) << k.name;
        for (int p = 1; p <= 2; ++p)
            EXPECT_EQ(players.player[p].follows_setting, players.player[p].kind == player_kind::computer)
                << k.name << ", player " << p;
    }
}

// The options' Computer line, changed during a match, reaches a computer
// that follows it at its next move; a computer of its own level keeps it,
// and the recording names the level as it stands at the end.
TEST(match_players, a_computer_that_follows_the_options_plays_at_their_level_now)
{
    int setting = 1;
    match_players players = players_for_game(DEMO_GAME, 1);
    players.setting_level = [&setting] { return setting; };
    players.player[1].follows_setting = false;
    players.player[1].level = 4;
    EXPECT_EQ(level_now(players, 2), 1);
    setting = 3;
    EXPECT_EQ(level_now(players, 2), 3);
    EXPECT_EQ(level_now(players, 1), 4);
    EXPECT_TRUE(recorded_side(players, 1) == (match_side{side_kind::computer, 4}));
    EXPECT_TRUE(recorded_side(players, 2) == (match_side{side_kind::computer, 3}));
    players.setting_level = nullptr;
    EXPECT_EQ(level_now(players, 2), 1) << "without the options, its own level";
}

TEST(match_players, a_replay_plays_the_recorded_match)
{
    match_record record;
    record.seed = 99;
    record.game_mode = ONE_PLAYER_GAME;
    record.level[1] = record.level[2] = 2;
    record.character[1] = 3;
    record.character[2] = 1;
    record.backdrop = 5;
    record.moves = {{cell_index(2, 2), false}, {cell_index(0, 0), false}};
    match_players players = players_for_replay(record);
    EXPECT_TRUE(players.player[1].kind == player_kind::replay);
    EXPECT_TRUE(players.player[2].kind == player_kind::replay);
    ASSERT_TRUE(players.seed.has_value());
    EXPECT_EQ(*players.seed, 99u);
    EXPECT_EQ(players.replayed_moves.size(), 2u);
    EXPECT_EQ(players.character[1], 3);
    EXPECT_EQ(players.character[2], 1);
    EXPECT_EQ(players.backdrop, 5);
}

}  // namespace
