// SPDX-License-Identifier: GPL-3.0-or-later
// The screen's part of a turn. The match loop and the move sources hand it
// the moments of a turn: it walks the cursor, blinks it, keeps the options
// band (and keeps what the band asked until the loop takes it), saves the
// screen on F1 and keeps the fighters' stance. The match's screen is one
// presenter (screen_presenter.h); a presenter that does nothing lets the
// loop run without a screen.
#pragma once
#include <string>

#include "rules/rules.h"

// What a source answers: a move, or a request.
enum class turn_answer {
    move,       // the move is given
    to_menu,    // leave the match for the menu
    quit,       // quit the program
    take_back,  // take back moves until it is this player's turn again
    put_back,   // put back what was taken back
};

class turn_presenter {
public:
    virtual ~turn_presenter() = default;

    // The turn of `player` begins: the fighters stand on the ground.
    virtual void turn_begins(int player) { (void)player; }

    // One moment while the computer thinks: its cursor blinks on the first
    // cell, the band takes its keys.
    virtual void thinking_moment(int player) { (void)player; }
    // The peer at the other computer chooses: the caption says who is
    // awaited and the turn's frame shows.
    virtual void waiting_begins(int player, const std::string &caption) { (void)player, (void)caption; }
    // One moment of that wait: its cursor blinks on `cell` (a new cell
    // shows at once), a new caption refreshes the frame, the band takes its
    // keys, F1 saves the screen and the fighters keep their stance. False
    // once the player asked to leave in the band.
    virtual bool waiting_moment(int player, int cell, const std::string &caption)
    {
        (void)player, (void)cell, (void)caption;
        return true;
    }
    // The wait is over: the caption goes.
    virtual void waiting_ends() {}
    // A move dropped where the cursor stands: the place sound for a piece
    // (a wall is silent).
    virtual void drop_sound(int player, board_move move) { (void)player, (void)move; }

    // The cursor walks, hop by hop, from one cell to another; the band
    // takes its keys at every hop.
    virtual void walk_cursor(int player, int from_cell, int to_cell) { (void)player, (void)from_cell, (void)to_cell; }
    // A move chosen out of sight: the walk from the first cell to it (the
    // time the computer thought counts towards the first hop), then the
    // place sound for a piece.
    virtual void walk_to_move(int player, board_move move) { (void)player, (void)move; }

    // A person's turn: the band opened by ESC. False when the player asked
    // there to leave.
    virtual bool open_band() { return true; }
    // A band shown over the match before the turn: its presses are taken
    // until it closes. False when the player asked there to leave.
    virtual bool finish_band() { return true; }
    // The turn's cursor on the cell, shown or hidden.
    virtual void show_cursor(int player, int cell, bool shown) { (void)player, (void)cell, (void)shown; }
    // A wall shown in the cell as it would stand, on the screen only, until
    // the next refresh (the hint of a wall).
    virtual void show_wall_hint(int cell) { (void)cell; }
    // The turn's frame again, the fighters' stance toggled.
    virtual void refresh() {}
    // F1 (pressed or held) saves the screen.
    virtual void screenshot_key() {}

    // Whether each chain reaction is shown at the pace of a match (its
    // frames presented, 7 ticks a pass, Shift keeping it going); without a
    // screen the chain is played at once.
    virtual bool paces_chains() const { return false; }

    // The victory sequence of a won match. True when the player asked at
    // its glow to take the last exchange back (only when `may_take_back`);
    // the match's music and palette cycling are back on then.
    virtual bool show_victory(int winner, bool may_take_back)
    {
        (void)winner, (void)may_take_back;
        return false;
    }

    // What the band asked since the last look, taken: to_menu or quit, or
    // turn_answer::move when it asked nothing. It outranks the source's
    // own answer.
    virtual turn_answer take_band_request() { return turn_answer::move; }
    // Whether the band asked to leave and the loop has not yet taken it.
    virtual bool leave_asked() const { return false; }
};
