// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/match.h"

#include <string>

#include "match/computer_source.h"
#include "match/frame.h"
#include "match/match_keys.h"
#include "match/screen_presenter.h"
#include "match/options_band.h"
#include "match/human_source.h"
#include "match/match_loop.h"
#include "present/allegro.h"
#include "files/folder_files.h"
#include "present/input_events.h"
#include "present/pacing.h"
#include "present/screenshot.h"
#include "files/recording_file.h"
#include "rules/quoted_text.h"
#include "match/network_sources.h"
#include "session/players.h"

namespace {
bool won = false;
}

move_source source_for(const match_players &players, int player)
{
    switch (players.player[player].kind) {
    case player_kind::computer:
        return computer_source([players, player] { return valid_computer_level(level_now(players, player)); });
    case player_kind::network_peer: return remote_source();
    case player_kind::replay: return replay_source(players.replayed_moves);
    case player_kind::human: break;
    }
    human_turn_options options;
    bool over_network = players.mode == NETWORK_GAME;
    // No hints against a person at another computer.
    options.hints = !over_network;
    if (!over_network) return human_source(options);
    options.turn_over = network_turn_over;
    options.cursor_at = share_cursor;
    move_source source = human_source(options);
    int local_player = players.local_player;
    source.move_played = [local_player](const match_state &m, int mover, board_move move) {
        send_own_move(m, mover, move, local_player);
    };
    // Moves are not taken back or put back over the network: the other
    // side never takes back, nor does this one.
    auto person = source.next_move;
    source.next_move = [person](const match_state &m, int mover, turn_presenter &screen, board_move &move) {
        for (;;) {
            turn_answer answer = person(m, mover, screen, move);
            if (answer != turn_answer::take_back && answer != turn_answer::put_back) return answer;
        }
    };
    source.waits_for_person = false;
    source.match_ended = count_network_win;
    return source;
}

match_record record_of(const match_players &players, std::uint64_t seed, const std::vector<board_move> &moves,
                       int winner)
{
    match_record record;
    record.seed = seed;
    record.game_mode = players.mode;
    for (int player = 1; player <= 2; ++player) record.side[player] = recorded_side(players, player);
    // The level line: each computer's level; a side without a computer
    // keeps the other side's, or the options' level, as it always has.
    int setting = players.setting_level ? valid_computer_level(players.setting_level()) : 0;
    for (int player = 1; player <= 2; ++player) {
        const match_side own = named_side(record, player), other = named_side(record, 3 - player);
        record.level[player] = own.kind == side_kind::computer     ? own.level
                               : other.kind == side_kind::computer ? other.level
                                                                   : setting;
    }
    record.character[1] = players.character[1];
    record.character[2] = players.character[2];
    record.backdrop = players.backdrop;
    record.moves = moves;
    record.winner = winner;
    return record;
}

bool match_was_won() { return won; }

int play_match(const match_players &players)
{
    bool person_present = players.player[1].kind != player_kind::computer ||
                          players.player[2].kind != player_kind::computer;
    screen_presenter screen(players.mode == NETWORK_GAME, person_present);
    match_outcome outcome =
        play_match_with(source_for(players, 1), source_for(players, 2), fresh_match_seed(), screen);
    set_frame_caption("");
    // A match that cannot be added is told in one line, as a failed save
    // is; the exit status tells it too.
    int winner = outcome.end == MATCH_WON ? outcome.winner : 0;
    if (recording_matches() && !record_text(recording_text(record_of(players, outcome.seed, outcome.moves, winner))))
        report_unsaved("the match was not recorded", quoted_text(recording_file_name()).c_str(), recording_failure());
    won = outcome.end == MATCH_WON;
    return outcome.end == MATCH_QUIT ? 0 : 1;
}

namespace {

// The words under the status lines at the end of a replayed match.
std::string replay_end_caption(int number, int count)
{
    return "Replay: match " + std::to_string(number) + " of " + std::to_string(count) +
           (number < count ? "  -  Space: next match, Q: quit" : "  -  Space or Q: end the replay");
}

// ESC in a replay: the band, over the match; Q there stops the replay.
turn_answer replay_band(turn_presenter &screen)
{
    screen.open_band();
    present_frame();
    return screen.take_band_request() == turn_answer::quit ? turn_answer::quit : turn_answer::move;
}

// An unfinished match's last position stays on the screen until Space or
// Enter goes on (Q stops, ESC opens the band); F1 saves the screenshot
// meanwhile.
turn_answer hold_last_position(turn_presenter &screen, int number, int count)
{
    set_frame_caption(replay_end_caption(number, count));
    present_frame();
    for (;;) {
        input_event event;
        bool f1_pressed = false;
        while (next_input(event)) {
            if (is_key_press(event, KEY_Q)) return turn_answer::quit;
            if (is_key_press(event, KEY_ESC) && replay_band(screen) == turn_answer::quit) return turn_answer::quit;
            if (is_key_press(event, KEY_SPACE) || is_key_press(event, KEY_ENTER)) return turn_answer::to_menu;
            f1_pressed = f1_pressed || is_key_press(event, KEY_F1);
        }
        // F1 held saves the screen too: its press may have come while the
        // last move still played, and been taken there.
        look_after_screenshot_key(f1_pressed);
        idle_moment();
    }
}

}  // namespace

bool replay_match(const match_players &players, int number, int count)
{
    move_source player = replay_source(players.replayed_moves);
    auto next_move = player.next_move;
    std::size_t recorded = players.replayed_moves.size();
    // Q, pressed at any moment of the replay, stops it before the next
    // move; ESC there opens the band.
    player.next_move = [next_move, recorded, number, count](const match_state &m, int mover, turn_presenter &screen,
                                                             board_move &move) {
        input_event event;
        while (next_input(event)) {
            if (is_key_press(event, KEY_Q)) return turn_answer::quit;
            if (is_key_press(event, KEY_ESC) && replay_band(screen) == turn_answer::quit) return turn_answer::quit;
        }
        if (m.moves.size() >= recorded) return hold_last_position(screen, number, count);
        return next_move(m, mover, screen, move);
    };
    player.match_ended = [number, count](const match_state &, match_end end) {
        if (end == MATCH_WON) set_frame_caption(replay_end_caption(number, count));
    };
    move_source other = player;
    other.match_ended = nullptr;
    set_frame_caption("Replay: match " + std::to_string(number) + " of " + std::to_string(count));
    // Someone watches a replay: Q stops it, so presses are kept.
    screen_presenter screen(false, true, true);
    match_outcome outcome = play_match_with(player, other, players.seed.value_or(0), screen);
    set_frame_caption("");
    return outcome.end != MATCH_QUIT && !glow_ended_by_quit();
}
