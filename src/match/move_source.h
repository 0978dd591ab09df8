// SPDX-License-Identifier: GPL-3.0-or-later
// A player, as the match loop sees one: a source of moves. Asked for a
// move with the match as it stands, it answers with one board_move, or
// with a request (leave, quit, take back, put back), however it finds it:
// keys and mouse, a computer level, a recording, a peer over the network.
// What the screen shows meanwhile is the turn presenter's work
// (turn_presenter.h); a source only hands it the moments it waits.
#pragma once
#include <functional>

#include "match/match_state.h"
#include "match/turn_presenter.h"

// How a match ended, as its sources are told.
enum match_end {
    MATCH_WON,           // a chain reaction took a player's last piece
    MATCH_TO_MENU,       // a player left for the menu
    MATCH_QUIT,          // a player quit the program
    MATCH_MOVE_REFUSED,  // a source yielded a move the rules refuse
};

struct move_source {
    // Asked for the move of `player`, whose turn it is in `m`. With
    // turn_answer::move the move is in `move`; the match loop checks it
    // with the rules before it plays it. While the source waits it hands
    // each moment to `screen`.
    std::function<turn_answer(const match_state &m, int player, turn_presenter &screen, board_move &move)> next_move;

    // A person at this computer chooses the moves: taking back stops at
    // such a player's turn (against the computer, its reply goes too).
    bool waits_for_person = false;
    // The move is chosen out of sight (a computer, a recording): the
    // presenter walks the cursor to it before it drops.
    bool walks_to_move = false;

    // Told of what happens to the match; each may be left empty.
    // A move was played (by either player): the match holds it and the
    // board after its chain reaction, which is shown after the hook.
    std::function<void(const match_state &m, int player, board_move move)> move_played;
    // Moves were taken back or put back; `m` is the match as it now stands.
    std::function<void(const match_state &m)> moves_changed;
    // The match is over.
    std::function<void(const match_state &m, match_end end)> match_ended;
};
