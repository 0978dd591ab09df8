// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/match_state.h"

#include "rules/computer.h"

void start_match_state(match_state &m, std::uint64_t seed)
{
    // Resetting the whole value clears moves, taken-back moves and the winner, and gives the turn
    // to player 1.
    m = match_state{};
    empty_position(m.position);
    m.seed = seed;
}

move_random random_for_next_move(const match_state &m)
{
    // The stream depends only on the seed and the move count: with 3 moves played it is stream 3,
    // and after one move is taken back it is stream 2 again, as it was first time.
    return move_random_for(m.seed, static_cast<int>(m.moves.size()));
}

board_move move_for_hint(const match_state &m) { return move_for_hint(m, expert_budget{}); }

board_move move_for_hint(const match_state &m, const expert_budget &budget)
{
    move_random r = random_for_next_move(m);
    // The number drawn from the move's own stream seeds the Expert's choice, so the hint depends
    // only on the match, not on when it is asked.
    return expert_move(m.position.board, m.player_to_move, budget, static_cast<std::uint64_t>(draw_number(r))).move;
}

std::vector<board_move> moves_of(const match_state &m)
{
    std::vector<board_move> moves;
    for (const played_move &p : m.moves) moves.push_back(p.move);
    return moves;
}

void note_pass_shown(shown_pieces &s, const pass_record &pass, int mover)
{
    for (int k = 0; k < pass.changes.count; ++k) note_shown(s, pass.changes.change[k], mover);
}

int play_move_on_position(board_position &p, int player, board_move move, move_record *record)
{
    move_record own;
    // With no record asked for, a local one is filled, so the rules always have one to write into.
    move_record &r = record ? *record : own;
    int result = play_move(p.board, player, move, &r);
    // The drop is noted before the passes, so each pass's changes overwrite what a cell shows, in
    // play order.
    note_shown(p.shown, r.drop, player);
    for (const pass_record &pass : r.passes) note_pass_shown(p.shown, pass, player);
    return result;
}

void play_extra_pass(board_position &p, move_record &record)
{
    pass_record &pass = record.passes.emplace_back();
    // The extra pass runs with the mover and result of the record it extends.
    play_pass(p.board, record.mover, record.result, &pass);
    note_pass_shown(p.shown, pass, record.mover);
}

bool take_back_move(match_state &m)
{
    if (m.moves.empty()) return false;
    // The current position and winner are kept first, so put_back_move can restore exactly this
    // state.
    m.taken_back.push_back({m.moves.back(), m.position, m.winner});
    const played_move &last = m.moves.back();
    m.position = last.before;
    m.player_to_move = last.player;
    m.winner = 0;
    m.moves.pop_back();
    return true;
}

bool put_back_move(match_state &m)
{
    // Nothing is put back over a won match.
    if (m.taken_back.empty() || m.winner != 0) return false;
    const taken_back_move &again = m.taken_back.back();
    m.moves.push_back(again.move);
    m.position = again.after;
    m.winner = again.winner_after;
    // The turn goes to the mover's opponent: 3 - 1 = 2, 3 - 2 = 1.
    m.player_to_move = 3 - again.move.player;
    m.taken_back.pop_back();
    return true;
}
