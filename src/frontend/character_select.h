// SPDX-License-Identifier: GPL-3.0-or-later
// Character select: each player in turn picks one of the four characters.
#pragma once
#include "session/match_players.h"

// Sets both chosen characters (and both display names when its pictures load).
void character_select(const match_players &players);

// Character select of a network game: this computer's player chooses on
// its own half (1 left, 2 right) while the other game's choice arrives on
// the other half. A rematch first tells the other game this side is back.
// ESC leaves the network game. True when both have chosen and the link is
// still open.
bool network_character_select(int local_player, bool rematch);
