// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/network_sources.h"

#include <chrono>
#include <string>

#include "match/cursor.h"
#include "match/frame.h"
#include "match/human_source.h"
#include "match/options_band.h"
#include "net/link.h"
#include "net/protocol.h"
#include "present/allegro.h"
#include "present/catalogue.h"
#include "present/input_events.h"
#include "present/frame_log.h"
#include "present/pacing.h"
#include "present/screenshot.h"
#include "session/players.h"

int local_network_player = 0;

namespace {

constexpr int STANCE_TICKS = 16;
constexpr int CURSOR_SHOWN_TICKS = 9;
constexpr int CURSOR_HIDDEN_AFTER = 10;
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
bool take_remote_move(const match_state &m, int player, board_move &move, remote_cursor &cursor)
{
    net_message message;
    const int next_number = static_cast<int>(m.moves.size()) + 1;
    while (take_message(message)) {
        if (message.kind == CURSOR && message.number == next_number) {
            cursor.cell = message.move.cell;
            continue;
        }
        if (message.kind != MOVE) {
            end_link(END_REFUSED);
            return false;
        }
        if (!remote_move_agrees(m.position.board, player, next_number, message)) {
            end_link(END_DISAGREE);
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

// The other computer's turn: its cursor blinks where its messages put it,
// in its colour, as this side's own cursor does, and the fighters keep
// their stance; ESC shows the options band over the match (which goes on
// beneath it), F1 saves the screen. The move, once it came and was
// checked, drops at once: the cursor already stood on its cell.

int remote_turn(const match_state &m, int player, board_move &move)
{
    remote_cursor cursor;
    int shown_cell = -1;
    set_frame_caption(remote_caption(player));
    refresh_turn_frame();
    start_step();
    while (!take_remote_move(m, player, move, cursor)) {
        if (link_status() != LINK_OPEN) {
            set_frame_caption("");
            return TURN_TO_MENU;
        }
        if (remote_caption(player) != frame_caption()) {
            set_frame_caption(remote_caption(player));
            refresh_turn_frame();
            start_step();
        }
        bool band_was_shown = band_over_match_shown();
        int result;
        take_band_keys(&result);
        if (result != OPTIONS_BACK_TO_GAME) {
            set_frame_caption("");
            return result;
        }
        if (band_was_shown && !band_over_match_shown()) refresh_turn_frame();
        look_after_screenshot_key();
        if (cursor.cell != shown_cell) {
            // The cursor moved: it shows at once on its new cell.
            if (shown_cell >= 0) refresh_turn_frame();
            shown_cell = cursor.cell;
            start_step();
        }
        if (step_ticks() >= STANCE_TICKS) {
            refresh_turn_frame();
            start_step();
        }
        int ticks = step_ticks();
        if (ticks <= CURSOR_SHOWN_TICKS)
            draw_cursor(player, cell_column(shown_cell), cell_row(shown_cell));
        else if (ticks > CURSOR_HIDDEN_AFTER)
            hide_cursor(player, cell_column(shown_cell), cell_row(shown_cell));
        idle_moment();
    }
    set_frame_caption("");
    if (!move.wall) play_turn_sound(PLACE_SOUND, PLACE_VOLUME, player);
    start_step();
    return TURN_MOVED;
}

}  // namespace

bool network_turn_over()
{
    if (game_mode != NETWORK_GAME) return false;
    net_message message;
    if (take_message(message)) end_link(message.kind == MOVE ? END_DISAGREE : END_REFUSED);
    return link_status() != LINK_OPEN;
}

void share_cursor(const match_state &m, int column, int row)
{
    if (game_mode != NETWORK_GAME) return;
    int number = static_cast<int>(m.moves.size()) + 1;
    if (own_cursor.number != number) own_cursor = {number, 0, -1, send_clock::time_point()};
    int cell = cell_index(column, row);
    own_cursor.unsent_cell = cell != own_cursor.cell ? cell : -1;
    if (own_cursor.unsent_cell < 0 || send_clock::now() - own_cursor.sent_at < CURSOR_SEND_GAP) return;
    own_cursor.cell = own_cursor.unsent_cell;
    own_cursor.unsent_cell = -1;
    own_cursor.sent_at = send_clock::now();
    send_to_peer(cursor_message(number, own_cursor.cell));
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
                int number = static_cast<int>(m.moves.size()) + 1;
                send_to_peer(move_message(number, move, board_digest(after)));
                note_frame_event("move sent " + std::to_string(number));
            }
            return result;
        }
    };
    // The other side never takes back; nor does this one.
    source.waits_for_person = false;
    // The running score: the winner's side counts the match, and the glow
    // shows the score.
    source.match_ended = [](const match_state &m, match_end end) {
        if (end != MATCH_WON || m.winner < 1 || m.winner > 2) return;
        ++session_wins[m.winner];
        set_frame_caption(session_score_text() + "  -  Space: a rematch");
    };
    return source;
}
