// SPDX-License-Identifier: GPL-3.0-or-later
// The network game's side of a match. The other computer's player: its
// moves arrive over the link, are checked against this game's own board
// (their number, the rules, the digest of the board after them) and drop
// at once; its cursor shows where its cursor messages put it. This
// computer's player is a person at the keyboard (human_source.h); what the
// network adds to that person's turns is here: every move goes to the
// other computer, with the digest of the board it leaves, the moment it is
// played, and the cursor's place is shared.
#pragma once
#include <functional>

#include "match/move_source.h"
#include "net/link.h"

// Where the other computer's player hears from it: the link's messages,
// whether the link is open, and how the game is ended. The link itself
// unless told otherwise.
struct peer_messages {
    std::function<bool(net_message &message)> take = take_message;
    std::function<bool()> open = [] { return link_status() == LINK_OPEN; };
    std::function<void(link_end why)> end = end_link;
};

// The other computer's player.
move_source remote_source(peer_messages peer = {});

// The move just played, when this computer's player played it, goes to the
// other computer with its number and the digest of the board it left: for
// the move_played hook of this computer's player.
void send_own_move(const match_state &m, int player, board_move move, int local_player);

// The running score: the winner's side counts the match, and the glow
// shows the score. For the match_ended hook of this computer's player.
void count_network_win(const match_state &m, match_end end);

// For the person's turn: whether the turn must end now, because the link
// ended or the other computer sent something in this side's turn (a move
// out of turn stops the match as a disagreement).
bool network_turn_over();

// For the person's turn: the cursor stands on the cell; the other computer
// is told where, at most every 50 ms and only when it moved.
void share_cursor(const match_state &m, int cell);
