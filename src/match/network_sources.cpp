// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/network_sources.h"

#include <chrono>
#include <string>

#include "match/frame.h"
#include "net/link.h"
#include "net/protocol.h"
#include "present/frame_log.h"
#include "session/players.h"

namespace {

// The cursor's place goes out at most this often, and only when it moved.
constexpr auto CURSOR_SEND_GAP = std::chrono::milliseconds(50);
// Nothing heard from the other computer for this long: this side says it
// waits (the game ends only after the link's own time-out).
constexpr unsigned QUIET_MS = 3000;

using send_clock = std::chrono::steady_clock;

// What this side last told of its own cursor: for which move, which cell
// and when.
struct shared_cursor {
    int number = 0;
    int cell = 0;
    int unsent_cell = -1;
    send_clock::time_point sent_at;
};
shared_cursor own_cursor;

// The other computer's player while it chooses: its cursor's cell, as its
// cursor messages tell.
struct remote_cursor {
    int cell = 0;  // every turn starts on a1
};

// A message in the other computer's turn: true with the move once its
// move has come and it is the next by number, the rules allow it and the
// board after it has the digest it came with; a cursor message moves its
// cursor. Anything else ends the network game.
bool take_remote_move(const peer_messages &peer, const match_state &m, int player, board_move &move,
                      remote_cursor &cursor)
{
    net_message message;
    const int next_number = static_cast<int>(m.moves.size()) + 1;
    while (peer.take(message)) {
        if (message.kind == CURSOR && message.number == next_number) {
            cursor.cell = message.move.cell;
            continue;
        }
        if (message.kind != MOVE) {
            peer.end(END_REFUSED);
            return false;
        }
        if (!remote_move_agrees(m.position.board, player, next_number, message)) {
            peer.end(END_DISAGREE);
            return false;
        }
        move = message.move;
        note_frame_event("drop shown " + std::to_string(message.number));
        return true;
    }
    return false;
}

// The words under the status lines while the other computer's player is
// to move.
std::string remote_caption(int player)
{
    std::string name = display_name[player];
    return link_silence_ms() >= QUIET_MS ? "Waiting for " + name + "..." : name + " is thinking";
}

// The other computer's turn: the presenter shows its cursor where its
// messages put it, and the wait. The move, once it came and was checked,
// drops at once: the cursor already stood on its cell.
turn_answer remote_turn(const peer_messages &peer, const match_state &m, int player, turn_presenter &screen,
                        board_move &move)
{
    remote_cursor cursor;
    screen.waiting_begins(player, remote_caption(player));
    while (!take_remote_move(peer, m, player, move, cursor)) {
        if (!peer.open() || !screen.waiting_moment(player, cursor.cell, remote_caption(player))) {
            screen.waiting_ends();
            return turn_answer::to_menu;
        }
    }
    screen.waiting_ends();
    screen.drop_sound(player, move);
    return turn_answer::move;
}

}  // namespace

bool network_turn_over()
{
    net_message message;
    if (take_message(message)) end_link(message.kind == MOVE ? END_DISAGREE : END_REFUSED);
    return link_status() != LINK_OPEN;
}

void share_cursor(const match_state &m, int cell)
{
    int number = static_cast<int>(m.moves.size()) + 1;
    if (own_cursor.number != number) own_cursor = {number, 0, -1, send_clock::time_point()};
    own_cursor.unsent_cell = cell != own_cursor.cell ? cell : -1;
    if (own_cursor.unsent_cell < 0 || send_clock::now() - own_cursor.sent_at < CURSOR_SEND_GAP) return;
    own_cursor.cell = own_cursor.unsent_cell;
    own_cursor.unsent_cell = -1;
    own_cursor.sent_at = send_clock::now();
    send_to_peer(cursor_message(number, own_cursor.cell));
}

move_source remote_source(peer_messages peer)
{
    move_source source;
    source.next_move = [peer](const match_state &m, int player, turn_presenter &screen, board_move &move) {
        return remote_turn(peer, m, player, screen, move);
    };
    return source;
}

void send_own_move(const match_state &m, int player, board_move move, int local_player)
{
    if (player != local_player) return;
    int number = static_cast<int>(m.moves.size());
    send_to_peer(move_message(number, move, board_digest(m.position.board)));
    note_frame_event("move sent " + std::to_string(number));
}

void count_network_win(const match_state &m, match_end end)
{
    if (end != MATCH_WON || m.winner < 1 || m.winner > 2) return;
    ++session_wins[m.winner];
    set_frame_caption(session_score_text() + "  -  Space: a rematch");
}
