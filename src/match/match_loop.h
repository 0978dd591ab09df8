// SPDX-License-Identifier: GPL-3.0-or-later
// The match loop: the one place that owns a match and changes it. It asks
// the player to move for a move, checks it with the rules, drops it and
// runs the chain reaction pass by pass, handing each pass to the drawing,
// the sounds and the fighters (7 retrace ticks a pass, Shift keeps the
// fight going), until a chain reaction wins the match or a player leaves.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "match/move_source.h"

struct BITMAP;

// What a finished match leaves behind: how it ended, the winner (0 when
// nobody won), its seed and every move played, in order.
struct match_outcome {
    match_end end;
    int winner;
    std::uint64_t seed;
    std::vector<board_move> moves;
};

// Plays a whole match on the screen the match set-up prepared: the music,
// the turns of the two sources (player 1 first), each move's chain
// reaction and, when it is won, the victory sequence. `screen` presents
// the turns.
match_outcome play_match_with(move_source player_1, move_source player_2, std::uint64_t seed,
                              turn_presenter &screen);
// The same without starting the music: the first status frame, the turns
// (a move chosen out of sight walked to by the presenter, the band's
// requests taken from it after each answer), the chain reactions and the
// victory.
match_outcome run_match_loop(move_source player_1, move_source player_2, std::uint64_t seed,
                             turn_presenter &screen);

// A new seed for each match, from the system's entropy.
std::uint64_t fresh_match_seed();

// One pass of a chain reaction, as the per-pass hook sees it.
struct chain_pass {
    const pass_record &record;       // what the rules did in the pass
    const board_changes &changes;    // the record's changes, in order
    const board_state &board;        // the board after the pass
    const board_position &position;  // the board as shown after the pass
    const BITMAP *board_before;      // the board layer before the pass (paced only, else null)
    board_move move;                 // the move that set the chain off
    int mover;
    int pass_number;                 // 1 for the move's first pass (which shows the drop)
    bool won;                        // the match is won (this pass or an earlier one)
    bool paced;                      // the pass is shown and waited out, as in a match
};
// Called in every pass once its changes are drawn on the board layer and
// sounded and the status lines written, before the pass waits out its 7
// ticks. In a paced pass the hook presents the pass's frames: the show
// drawn on the composite over the board layer, ending on the plain frame.
// Set nullptr for none (the default): each pass then presents its frame.
using chain_pass_hook = void (*)(const chain_pass &pass);
void set_chain_pass_hook(chain_pass_hook hook);

// Plays the move on the match through the rules once and shows its record
// pass by pass, drawing every change on the board layer. Paced, as in a match: each pass presents its
// frame and lasts at least 7 ticks, Shift held keeps the passes going.
// Unpaced: no frame, no wait, Shift not read (the board layer alone, as a
// jump to a position needs). The move is recorded with the board before
// it. `played`, when given, is called once the match holds the move and
// the board after its chain reaction, before the chain is shown. Returns 1
// if the match goes on, 0 if the move won it.
int play_move_shown(match_state &m, int player, board_move move, bool paced,
                    const std::function<void()> &played = nullptr);

// Takes back moves until it is `player`'s turn again, or puts back moves
// taken back until it is, as far as there are any. Taking back stops at
// the first turn of a player whose source waits for a person; with none
// reachable nothing changes. Returns whether the match changed.
bool take_back_to_turn(match_state &m, const move_source sources[3]);
bool put_back_to_turn(match_state &m, const move_source sources[3]);

// The board layer drawn whole from the match's position, the fighters back
// in their stance, and the frame presented.
void show_board_whole(const match_state &m);
