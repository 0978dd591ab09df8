// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/network_sources.h"

#include "match/cursor.h"
#include "match/human_source.h"
#include "match/options_band.h"
#include "net/link.h"
#include "net/protocol.h"
#include "present/allegro.h"
#include "present/input_events.h"
#include "present/pacing.h"
#include "present/screenshot.h"
#include "session/players.h"

int local_network_player = 0;

namespace {

constexpr int STANCE_TICKS = 16;

// The other computer's next move once it has come: true with the move when
// it is the next by number, the rules allow it and the board after it has
// the digest it came with. Anything else ends the network game.
bool take_remote_move(const match_state &m, int player, board_move &move)
{
    net_message message;
    if (!take_message(message)) return false;
    if (message.kind != MOVE) {
        end_link(END_REFUSED);
        return false;
    }
    if (!remote_move_agrees(m.position.board, player, static_cast<int>(m.moves.size()) + 1, message)) {
        end_link(END_DISAGREE);
        return false;
    }
    move = message.move;
    return true;
}

// The other computer's turn: the fighters keep their stance while its move
// is on the way, ESC shows the options band over the match (which goes on
// beneath it: the move walks and drops under the band), F1 saves the
// screen. The move, once it came and was checked, walks and drops as a
// computer's does.
int remote_turn(const match_state &m, int player, board_move &move)
{
    start_step();
    while (!take_remote_move(m, player, move)) {
        if (link_status() != LINK_OPEN) return TURN_TO_MENU;
        bool band_was_shown = band_over_match_shown();
        int result;
        take_band_keys(&result);
        if (result != OPTIONS_BACK_TO_GAME) return result;
        if (band_was_shown && !band_over_match_shown()) refresh_turn_frame();
        look_after_screenshot_key();
        if (step_ticks() >= STANCE_TICKS) {
            refresh_turn_frame();
            start_step();
        }
        idle_moment();
    }
    int result = walk_and_drop(player, move);
    return result == OPTIONS_BACK_TO_GAME ? TURN_MOVED : result;
}

}  // namespace

bool network_turn_over()
{
    if (game_mode != NETWORK_GAME) return false;
    net_message message;
    if (take_message(message)) end_link(message.kind == MOVE ? END_DISAGREE : END_REFUSED);
    return link_status() != LINK_OPEN;
}

move_source remote_source()
{
    move_source source;
    source.next_move = remote_turn;
    return source;
}

move_source local_network_source()
{
    move_source source = human_source();
    auto person = source.next_move;
    source.next_move = [person](const match_state &m, int player, board_move &move) {
        for (;;) {
            int result = person(m, player, move);
            // Moves are not taken back or put back over the network.
            if (result == TURN_TAKE_BACK || result == TURN_PUT_BACK) continue;
            if (result == TURN_MOVED) {
                board_state after = m.position.board;
                play_move(after, player, move);
                send_to_peer(move_message(static_cast<int>(m.moves.size()) + 1, move, board_digest(after)));
            }
            return result;
        }
    };
    // The other side never takes back; nor does this one.
    source.waits_for_person = false;
    return source;
}
