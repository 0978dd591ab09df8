// SPDX-License-Identifier: GPL-3.0-or-later
// A played match as its recording names it: the sides from the match's
// players, the level line as it has always been written, and a network
// match recorded as one.
#include <gtest/gtest.h>

#include "match/match.h"

namespace {

TEST(match_record, the_recording_names_who_played)
{
    int setting = 2;
    const struct {
        const char *name;
        int mode, local_player;
        const char *lines;
    } cases[] = {
        {"one player", ONE_PLAYER_GAME, 0, "mode one-player\nlevel 4\ncharacters 1 2\n"},
        {"two players", TWO_PLAYER_GAME, 0, "mode two-player\nlevel 4\ncharacters 1 2\n"},
        {"demo", DEMO_GAME, 0, "mode demo\nlevel 4\ncharacters 1 2\n"},
        {"network, host", NETWORK_GAME, 1, "mode network\nlevel 4\ncharacters 1 2\n"},
        {"network, guest", NETWORK_GAME, 2, "mode network\nlevel 4\nsides peer human\ncharacters 1 2\n"},
    };
    for (const auto &k : cases) {
        match_players players = players_for_game(k.mode, setting, k.local_player);
        players.setting_level = [&setting] { return setting; };
        players.character[1] = 1;
        players.character[2] = 2;
        players.backdrop = 3;
        setting = 4;  // changed in the band during the match
        std::string text = recording_text(record_of(players, 12, {{cell_index(1, 1), false}}, 0));
        setting = 2;
        EXPECT_NE(text.find(k.lines), std::string::npos) << k.name << ":\n" << text;
    }
}

}  // namespace
