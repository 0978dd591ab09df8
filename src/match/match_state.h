// SPDX-License-Identifier: GPL-3.0-or-later
// The match as a value: the board as it stands, whose turn it is, every
// move played with the board it was played on, and the seed the computer's
// choices are drawn from. The match loop (match_loop.h) is the only code
// that changes it; the players are shown it when asked for a move.
#pragma once
#include <cstdint>
#include <vector>

#include "match/board.h"
#include "rules/expert.h"
#include "rules/move_random.h"

struct played_move {
    int player;
    board_move move;
    board_position before;  // the board the move was played on
};

// A move taken back, with the position it had left, ready to be put back.
struct taken_back_move {
    played_move move;
    board_position after;
    int winner_after;
};

struct match_state {
    board_position position;                  // the board as it stands
    int player_to_move = 1;                   // 1 or 2; player 1 always begins
    std::vector<played_move> moves;           // in the order played
    std::vector<taken_back_move> taken_back;  // the latest last
    std::uint64_t seed = 0;               // the computer's choices are drawn from it
    int winner = 0;                       // 1 or 2 once a chain reaction won the match
};

// A new match: empty board, player 1 to move, no moves.
void start_match_state(match_state &m, std::uint64_t seed);

// The generator the next move's computer choice draws from: a stream of
// its own for each move number, so pauses, taking back and putting back
// never change what the computer plays.
move_random random_for_next_move(const match_state &m);

// The hint: the move the Expert, the strongest level, makes for the player
// to move, in the time it thinks for a move of its own (about a quarter of
// a second on the clock). Tests give it a count of boards instead of the
// clock, so that a busy machine cannot change the move.
board_move move_for_hint(const match_state &m);
board_move move_for_hint(const match_state &m, const expert_budget &budget);

// The moves played so far, in order.
std::vector<board_move> moves_of(const match_state &m);

// Plays the move on a position through the rules, noting what each cell
// shows from the move's record, without drawing; the record is left in
// `record` when given. Returns 1 if the match goes on, 0 if the move won it.
int play_move_on_position(board_position &p, int player, board_move move, move_record *record = nullptr);
// Notes what a recorded pass made each cell show.
void note_pass_shown(shown_pieces &s, const pass_record &pass, int mover);
// One more pass of the rules on a position after its move's record ended
// (Shift held keeps the passes going), added to the record and noted.
void play_extra_pass(board_position &p, move_record &record);

// Takes back the last move: the board before it returns, with the walls
// it cost; the mover is to move again. False when no move was played.
bool take_back_move(match_state &m);
// Puts back the move taken back last: the very position it had left.
// False when there is none.
bool put_back_move(match_state &m);
