// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/main_cycle.h"

#include <cstring>
#include <utility>

#include "match/match.h"
#include "match/puzzle_screen.h"
#include "net/link.h"
#include "frontend/network_screen.h"
#include "match/options_band.h"
#include "fighters/roster.h"
#include "frontend/character_select.h"
#include "frontend/main_menu.h"
#include "frontend/options_overlay.h"
#include "present/cycle254.h"
#include "present/datafile_check.h"
#include "present/input_events.h"
#include "shell/exits.h"
#include "shell/match_setup.h"
#include "session/match_players.h"
#include "session/players.h"
#include "session/replays.h"

void load_characters()
{
    for (int player = 1; player <= 2; ++player) {
        const character &c = roster[chosen_character[player]];
        if (character_datafile[player]) unload_datafile(character_datafile[player]);
        character_datafile[player] =
            load_character_datafile(player == 1 ? c.player_1_datafile : c.player_2_datafile, c.highest_frame);
        if (!character_datafile[player]) fatal_exit("Cannot load character");
        std::strcpy(move_sequence[player], c.move_sequence);
        std::strcpy(height_sequence[player], c.height_sequence);
        knock_down_offset[player] = c.knock_down_offset;
        voice_pitch[player] = c.voice_pitch;
    }
}

namespace {

// -replay: each recorded match with its characters and backdrop, then the
// program ends as at a normal exit; Q (also in the band ESC opens) ends it
// sooner. The recorded moves are played as they stand, so the recording's
// level is not needed, and the player's own Computer setting stays as it
// is, to be written back unchanged at the exit.
void replay_recorded_matches()
{
    int number = 0, count = static_cast<int>(matches_to_replay.size());
    for (const match_record &record : matches_to_replay) {
        ++number;
        // The band over a replay is the one of a match at this computer.
        game_mode = record.game_mode == NETWORK_GAME ? TWO_PLAYER_GAME : record.game_mode;
        match_players players = players_for_replay(record);
        for (int player = 1; player <= 2; ++player) {
            chosen_character[player] = players.character[player] % ROSTER_SIZE;
            std::strcpy(display_name[player], roster[chosen_character[player]].display_name);
        }
        next_backdrop = players.backdrop;
        forget_input();
        install_cycle254();
        load_characters();
        setup_match();
        if (!replay_match(players, number, count)) break;
    }
    normal_exit();
}

// Both computers show the same backdrop: it follows from what both know,
// the two characters and how many matches they played.
int network_backdrop(int matches_played)
{
    return (chosen_character[1] * 4 + chosen_character[2] + matches_played * 5) % 6 + 1;
}

// The players of a match of this kind, with the characters chosen and the
// backdrop set up; a computer that follows the options plays at the level
// they hold when it moves.
match_players players_of_match(int mode, int local_player = 0)
{
    match_players players = players_for_game(mode, computer_level, local_player);
    players.setting_level = [] { return computer_level; };
    players.character[1] = chosen_character[1];
    players.character[2] = chosen_character[2];
    players.backdrop = match_backdrop;
    return players;
}

// A network game: character select and a match, again and again with the
// sides swapped, until either side leaves or the link fails; then the
// reason is shown and the menu comes back. The host is player 1 first.
void run_network_game()
{
    int local_network_player = link_is_host() ? 1 : 2;
    session_wins[1] = session_wins[2] = 0;
    for (int matches = 0;; ++matches) {
        if (!network_character_select(local_network_player, matches > 0)) {
            // A stranger sent away before the first match: the host waits
            // on for a real guest.
            if (matches == 0 && link_is_host() && link_status() == LINK_WAITING && wait_again_for_guest()) {
                matches = -1;
                continue;
            }
            break;
        }
        install_cycle254();
        load_characters();
        setup_match(network_backdrop(matches));
        int result = play_match(players_of_match(NETWORK_GAME, local_network_player));
        if (link_status() != LINK_OPEN) break;
        if (result != 1 || !match_was_won()) {
            // R or Q in the options band: this player leaves.
            leave_link();
            if (result == 0) normal_exit();
            break;
        }
        local_network_player = other_player(local_network_player);
        std::swap(session_wins[1], session_wins[2]);  // the score follows the players
    }
    show_network_ending();
}

}  // namespace

void run_main_cycle()
{
    set_options_band(options_overlay);
    set_options_band_over_match(
        {show_options_band_over_match, take_options_band_presses, hide_options_band_over_match});
    if (!matches_to_replay.empty()) replay_recorded_matches();
    for (;;) {
        if (!main_menu()) normal_exit();
        if (game_mode == PUZZLE_GAME) {
            // The puzzles play on a match screen with the fighters chosen last.
            install_cycle254();
            load_characters();
            setup_match();
            int result = play_puzzles(load_puzzle_ladder());
            game_mode = TWO_PLAYER_GAME;
            if (result == 0) normal_exit();
            continue;
        }
        if (game_mode == NETWORK_GAME) {
            run_network_game();
            game_mode = TWO_PLAYER_GAME;
            continue;
        }
        character_select(players_for_game(game_mode, computer_level));
        install_cycle254();
        load_characters();
        setup_match();
        if (play_match(players_of_match(game_mode)) == 0) normal_exit();
    }
}
