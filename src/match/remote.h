// SPDX-License-Identifier: GPL-3.0-or-later
// The other computer as a player of the match: its moves arrive over the
// network game's link, are checked against this game's own board, and this
// side's moves go out with the digest of the board they leave.
#pragma once
#include "rules/rules.h"

// The player this computer plays in a network game; the other one is the
// remote player. 0 outside a network game.
extern int local_network_player;

// Whether the player's moves come from the other computer.
bool is_remote(int player);

// A new match: move numbers start again from 1.
void start_remote_match();

// The remote player's next move, once it has come: true with the move when
// it is the next by number, the rules allow it and the board after it has
// the digest it came with. A move that fails any of these ends the network
// game as a disagreement; anything else than a move ends it as refused.
bool take_remote_move(const board_state &board, int player, board_move &move);

// Tells the other computer this side's move, with the digest of the board
// after it, before the move is drawn.
void send_local_move(const board_state &before, int player, board_move move);

// In this side's turn the other computer has nothing to say: a move now is
// out of turn and ends the network game as a disagreement.
void refuse_moves_out_of_turn();

// Whether the network game's link still holds; false once it ended.
bool remote_link_open();
