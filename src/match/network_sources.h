// SPDX-License-Identifier: GPL-3.0-or-later
// The two players of a network game as move sources. The other computer's
// player: its moves arrive over the link, are checked against this game's
// own board (their number, the rules, the digest of the board after them)
// and drop at once; its cursor shows where its cursor messages put it. This computer's player: the person
// at the keyboard, whose every move goes to the other computer, with the
// digest of the board it leaves, the moment it is dropped.
#pragma once
#include "match/move_source.h"

// The player this computer plays in a network game; the other one is the
// remote player. 0 outside a network game.
extern int local_network_player;

move_source remote_source();
move_source local_network_source();

// For the person's turn in a network game: whether the turn must end now,
// because the link ended or the other computer sent something in this
// side's turn (a move out of turn stops the match as a disagreement).
bool network_turn_over();

// For the person's turn in a network game: the cursor stands on the cell;
// the other computer is told where, at most every 50 ms and only when it
// moved. Nothing outside a network game.
void share_cursor(const match_state &m, int column, int row);
