// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/match.h"

#include <string>

#include "match/computer_source.h"
#include "match/frame.h"
#include "match/match_keys.h"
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
#include "session/replays.h"
#include "match/network_sources.h"
#include "session/players.h"

namespace {
bool won = false;
}

move_source source_for_game_mode(int player)
{
    if (game_mode == NETWORK_GAME) return player == local_network_player ? local_network_source() : remote_source();
    return is_computer(player) ? computer_source(LEVEL_FROM_OPTIONS) : human_source();
}

// The match as a recording names it: who played, the seed, the moves.
match_record record_of(const match_outcome &outcome)
{
    match_record record;
    record.seed = outcome.seed;
    record.game_mode = game_mode;
    record.level[1] = record.level[2] = valid_computer_level(computer_level);
    record.character[1] = chosen_character[1];
    record.character[2] = chosen_character[2];
    record.backdrop = match_backdrop;
    record.moves = outcome.moves;
    record.winner = outcome.end == MATCH_WON ? outcome.winner : 0;
    return record;
}

bool match_was_won() { return won; }

int play_match()
{
    match_outcome outcome = play_match_with(source_for_game_mode(1), source_for_game_mode(2), fresh_match_seed());
    set_frame_caption("");
    // A match that cannot be added is told in one line, as a failed save
    // is; the exit status tells it too.
    if (recording_matches() && !record_text(recording_text(record_of(outcome))))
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
int replay_band()
{
    int result;
    open_options_band(&result);
    present_frame();
    return result == OPTIONS_QUIT_GAME ? static_cast<int>(TURN_QUIT) : static_cast<int>(TURN_MOVED);
}

// An unfinished match's last position stays on the screen until Space or
// Enter goes on (Q stops, ESC opens the band); F1 saves the screenshot
// meanwhile.
int hold_last_position(int number, int count)
{
    set_frame_caption(replay_end_caption(number, count));
    present_frame();
    for (;;) {
        input_event event;
        bool f1_pressed = false;
        while (next_input(event)) {
            if (is_key_press(event, KEY_Q)) return TURN_QUIT;
            if (is_key_press(event, KEY_ESC) && replay_band() == TURN_QUIT) return TURN_QUIT;
            if (is_key_press(event, KEY_SPACE) || is_key_press(event, KEY_ENTER)) return TURN_TO_MENU;
            f1_pressed = f1_pressed || is_key_press(event, KEY_F1);
        }
        // F1 held saves the screen too: its press may have come while the
        // last move still played, and been taken there.
        look_after_screenshot_key(f1_pressed);
        idle_moment();
    }
}

}  // namespace

bool replay_match(const match_record &record, int number, int count)
{
    move_source player = replay_source(record.moves);
    auto next_move = player.next_move;
    std::size_t recorded = record.moves.size();
    // Q, pressed at any moment of the replay, stops it before the next
    // move; ESC there opens the band.
    player.next_move = [next_move, recorded, number, count](const match_state &m, int mover, board_move &move) {
        input_event event;
        while (next_input(event)) {
            if (is_key_press(event, KEY_Q)) return static_cast<int>(TURN_QUIT);
            if (is_key_press(event, KEY_ESC) && replay_band() == TURN_QUIT) return static_cast<int>(TURN_QUIT);
        }
        if (m.moves.size() >= recorded) return hold_last_position(number, count);
        return next_move(m, mover, move);
    };
    player.match_ended = [number, count](const match_state &, match_end end) {
        if (end == MATCH_WON) set_frame_caption(replay_end_caption(number, count));
    };
    move_source other = player;
    other.match_ended = nullptr;
    set_frame_caption("Replay: match " + std::to_string(number) + " of " + std::to_string(count));
    match_outcome outcome = play_match_with(player, other, record.seed);
    set_frame_caption("");
    return outcome.end != MATCH_QUIT && !glow_ended_by_quit();
}
