// SPDX-License-Identifier: GPL-3.0-or-later
// A player, as the match loop sees one: a source of moves. Asked for a
// move with the match as it stands, it yields one board_move, however it
// finds it: keys and mouse, a computer level, a recording, a peer over the
// network. A new kind of player is one more function in src/match that
// returns a move_source.
#pragma once
#include <functional>

#include "match/match_state.h"

// What a source answers when asked for a move. The first three are the
// options band's codes.
enum turn_result {
    TURN_MOVED = 0,      // `move` holds the move
    TURN_TO_MENU = 1,    // the player asked to leave the match for the menu
    TURN_QUIT = 2,       // the player asked to quit the program
    TURN_TAKE_BACK = 3,  // the player asked to take back moves until it is their turn again
    TURN_PUT_BACK = 4,   // the player asked to put back what was taken back
};

// How a match ended, as its sources are told.
enum match_end {
    MATCH_WON,           // a chain reaction took a player's last piece
    MATCH_TO_MENU,       // a player left for the menu
    MATCH_QUIT,          // a player quit the program
    MATCH_MOVE_REFUSED,  // a source yielded a move the rules refuse
};

struct move_source {
    // Asked for the move of `player`, whose turn it is in `m`. Returns a
    // turn_result; with TURN_MOVED the move is in `move`. The match loop
    // checks the move with the rules before it plays it.
    std::function<int(const match_state &m, int player, board_move &move)> next_move;

    // A person at this computer chooses the moves: taking back stops at
    // such a player's turn (against the computer, its reply goes too).
    bool waits_for_person = false;

    // Told of what happens to the match; each may be left empty.
    // A move was played (by either player) and its chain reaction has run.
    std::function<void(const match_state &m, int player, board_move move)> move_played;
    // Moves were taken back or put back; `m` is the match as it now stands.
    std::function<void(const match_state &m)> moves_changed;
    // The match is over.
    std::function<void(const match_state &m, match_end end)> match_ended;
};
