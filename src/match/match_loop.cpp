// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/match_loop.h"

#include <random>

#include "fighters/fighters.h"
#include "match/board_marks.h"
#include "match/chain_effects.h"
#include "match/chain_view.h"
#include "match/frame.h"
#include "match/match_keys.h"
#include "match/options_band.h"
#include "match/status.h"
#include "present/catalogue.h"
#include "present/input_events.h"
#include "present/layers.h"
#include "present/pacing.h"
#include "present/sound.h"

namespace {

constexpr int PASS_TICKS = 7;

chain_pass_hook pass_hook = nullptr;

void tell_move_played(const move_source sources[3], const match_state &m, int player, board_move move)
{
    for (int p = 1; p <= 2; ++p)
        if (sources[p].move_played) sources[p].move_played(m, player, move);
}

void tell_moves_changed(const move_source sources[3], const match_state &m)
{
    for (int p = 1; p <= 2; ++p)
        if (sources[p].moves_changed) sources[p].moves_changed(m);
}

match_outcome end_match(match_state &m, const move_source sources[3], match_end end)
{
    clear_board_marks();
    hide_band_over_match();
    for (int p = 1; p <= 2; ++p)
        if (sources[p].match_ended) sources[p].match_ended(m, end);
    return {end, m.winner, m.seed, moves_of(m)};
}

// A won match: the victory sequence, and, when U at its glow takes the
// last exchange back, the match again as it stood before the losing move,
// its music playing and the fighters in their stance. True, with the
// match's outcome, when the match is over.
bool finish_won_match(match_state &m, const move_source sources[3], turn_presenter &screen, match_outcome &outcome)
{
    match_state undone = m;
    bool may_take_back = take_back_to_turn(undone, sources);
    // A win that cannot be taken back is over before its victory shows: the
    // sources hear of it first, so that the glow shows what they make of it
    // (a network session's running score).
    if (!may_take_back) {
        outcome = end_match(m, sources, MATCH_WON);
    } else {
        clear_board_marks();
        hide_band_over_match();
    }
    if (!screen.show_victory(m.winner, may_take_back)) {
        if (may_take_back) outcome = end_match(m, sources, MATCH_WON);
        return true;
    }
    m = undone;
    m.winner = 0;
    show_board_marks(marks_of(m));
    show_board_whole(m);
    tell_moves_changed(sources, m);
    return false;
}

}  // namespace

void set_chain_pass_hook(chain_pass_hook hook) { pass_hook = hook; }

std::uint64_t fresh_match_seed()
{
    std::random_device entropy;
    return (static_cast<std::uint64_t>(entropy()) << 32) ^ entropy();
}

namespace {

// The board layer as it was before the pass being shown.
BITMAP *board_before_pass = nullptr;

const BITMAP *keep_board_before_pass()
{
    if (!board_before_pass) board_before_pass = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
    blit(board_layer, board_before_pass, 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    return board_before_pass;
}

}  // namespace

int play_move_shown(match_state &m, int player, board_move move, bool paced, const std::function<void()> &played)
{
    m.moves.push_back({player, move, m.position});
    m.taken_back.clear();
    board_position shown = m.position;
    move_record record;
    play_move_on_position(m.position, player, move, &record);
    if (played) played();

    note_shown(shown.shown, record.drop, player);
    draw_change(record.drop, piece_picture(player));
    chain_view_state state;
    for (std::size_t k = 0;; ++k) {
        if (paced) start_step();
        // Shift held past the record's last pass: the rules play one more.
        if (k == record.passes.size()) play_extra_pass(m.position, record);
        const pass_record &pass = record.passes[k];
        const BITMAP *before = paced && pass_hook ? keep_board_before_pass() : nullptr;
        show_pass_on_board(shown, pass, player, paced && shift_key_held(), state);
        if (paced && !pass_hook)
            draw_status(shown);
        else
            write_status_lines(shown);
        if (pass_hook)
            pass_hook({pass, pass.changes, pass.after, shown, before, move, player, state.passes, state.result == 0,
                       paced});
        if (paced) wait_ticks(PASS_TICKS);
        if (!pass.another_pass && !(paced && shift_key_held())) break;
    }
    for (int k = 0; k < 2; ++k) m.position.status_width[k] = shown.status_width[k];
    if (record.result == 0)
        m.winner = winner_of(m.position.board);
    else
        m.player_to_move = 3 - player;
    return record.result;
}

bool take_back_to_turn(match_state &m, const move_source sources[3])
{
    match_state before = m;
    bool any = false;
    while (take_back_move(m)) {
        any = true;
        if (sources[m.player_to_move].waits_for_person) return true;
    }
    if (any) m = before;
    return false;
}

bool put_back_to_turn(match_state &m, const move_source sources[3])
{
    bool any = false;
    while (put_back_move(m)) {
        any = true;
        if (m.winner != 0 || sources[m.player_to_move].waits_for_person) break;
    }
    return any;
}

void show_board_whole(const match_state &m)
{
    draw_board_whole(m.position);
    set_opening_poses();
    present_frame();
}

match_outcome play_match_with(move_source player_1, move_source player_2, std::uint64_t seed,
                              turn_presenter &screen)
{
    apply_volumes();
    play_music(MATCH_MUSIC, true);
    set_chain_pass_hook(show_chain_effects);
    match_outcome outcome = run_match_loop(player_1, player_2, seed, screen);
    set_chain_pass_hook(nullptr);
    return outcome;
}

namespace {

// Asks the player's source for its turn: the answer, with the move walked
// to when the source chose it out of sight. What the band asked meanwhile
// (ESC during a walk or a wait) outranks the source's own answer.
turn_answer ask_for_turn(const move_source &source, const match_state &m, int player, turn_presenter &screen,
                         board_move &move)
{
    screen.turn_begins(player);
    turn_answer answer = source.next_move(m, player, screen, move);
    if (answer == turn_answer::move && source.walks_to_move) screen.walk_to_move(player, move);
    turn_answer band = screen.take_band_request();
    return band != turn_answer::move ? band : answer;
}

}  // namespace

match_outcome run_match_loop(move_source player_1, move_source player_2, std::uint64_t seed, turn_presenter &screen)
{
    const move_source sources[3] = {move_source{}, player_1, player_2};
    match_state m;
    match_outcome outcome{};
    start_match_state(m, seed);
    show_board_marks(marks_of(m));
    draw_status(m.position);
    for (;;) {
        int player = m.player_to_move;
        board_move move{};
        turn_answer asked = ask_for_turn(sources[player], m, player, screen, move);
        if (asked == turn_answer::to_menu) return end_match(m, sources, MATCH_TO_MENU);
        if (asked == turn_answer::quit) return end_match(m, sources, MATCH_QUIT);
        if (asked == turn_answer::take_back || asked == turn_answer::put_back) {
            bool changed =
                asked == turn_answer::take_back ? take_back_to_turn(m, sources) : put_back_to_turn(m, sources);
            if (changed) {
                show_board_marks(marks_of(m));
                show_board_whole(m);
                tell_moves_changed(sources, m);
                if (m.winner != 0 && finish_won_match(m, sources, screen, outcome)) return outcome;
            }
            continue;
        }
        if (!may_play(m.position.board, player, move)) return end_match(m, sources, MATCH_MOVE_REFUSED);
        // The drop is marked, and the turn stays the mover's, through its chain reaction.
        show_board_marks({move.cell, player, player, &m.position.board});
        // The sources hear of the move as soon as the match holds it, before
        // its chain is shown: a network peer sees it drop at once.
        int result = play_move_shown(m, player, move, screen.paces_chains(),
                                     [&] { tell_move_played(sources, m, player, move); });
        show_board_marks(marks_of(m));
        if (result != 0) present_frame();  // the turn pointer passes to the other player
        if (result == 0 && finish_won_match(m, sources, screen, outcome)) return outcome;
    }
}
