// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/remote.h"

#include "net/link.h"
#include "net/protocol.h"
#include "session/players.h"

int local_network_player = 0;

namespace {

// Counts both moves sent and moves taken, so each incoming move's number must be exactly one more
// than this.
int moves_made = 0;  // by both players in this match

}  // namespace

// Outside a network game no player is remote.
bool is_remote(int player) { return game_mode == NETWORK_GAME && player != local_network_player; }

void start_remote_match() { moves_made = 0; }

bool take_remote_move(const board_state &board, int player, board_move &move)
{
    net_message m;
    if (!take_message(m)) return false;
    // Any message other than a move in the other side's turn ends the link as refused.
    if (m.kind != MOVE) {
        end_link(END_REFUSED);
        return false;
    }
    // The number, the rules and the digest of the board after the move must all agree. The move is
    // played on a copy, so the caller's board is untouched whatever happens.
    bool allowed = m.number == moves_made + 1 &&
                   (m.move.wall ? may_drop_wall(board, player, m.move.cell) : may_drop_piece(board, m.move.cell));
    board_state after = board;
    if (allowed) play_move(after, player, m.move);
    if (!allowed || board_digest(after) != m.digest) {
        end_link(END_DISAGREE);
        return false;
    }
    // Counted only once every check has passed.
    ++moves_made;
    move = m.move;
    return true;
}

void send_local_move(const board_state &before, int player, board_move move)
{
    board_state after = before;
    play_move(after, player, move);
    ++moves_made;
    send_to_peer(move_message(moves_made, move, board_digest(after)));
}

void refuse_moves_out_of_turn()
{
    net_message m;
    // In this side's turn any message ends the link: a move as a disagreement, anything else as
    // refused.
    if (take_message(m)) end_link(m.kind == MOVE ? END_DISAGREE : END_REFUSED);
}

bool remote_link_open() { return link_status() == LINK_OPEN; }
