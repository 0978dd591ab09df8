// SPDX-License-Identifier: GPL-3.0-or-later
// The match's screen as the turn presenter: the cursor, its walks and
// blinks, the options band, F1 and the fighters' stance, on the match
// screen the match set-up prepared.
#pragma once
#include "match/turn_presenter.h"

// `over_network`: the band shows over the match, which goes on beneath it.
// `person_present`: someone at this computer may be asked for a move; in
// a demonstration no one is, and presses other than ESC are dropped.
// `replaying`: a recorded match played back, whose victory glow Q ends.
class screen_presenter : public turn_presenter {
public:
    screen_presenter(bool over_network, bool person_present, bool replaying = false);

    void turn_begins(int player) override;
    void thinking_moment(int player) override;
    void waiting_begins(int player, const std::string &caption) override;
    bool waiting_moment(int player, int cell, const std::string &caption) override;
    void waiting_ends() override;
    void drop_sound(int player, board_move move) override;
    void walk_cursor(int player, int from_cell, int to_cell) override;
    void walk_to_move(int player, board_move move) override;
    bool open_band() override;
    bool finish_band() override;
    void show_cursor(int player, int cell, bool shown) override;
    void show_wall_hint(int cell) override;
    void refresh() override;
    void screenshot_key() override;
    bool paces_chains() const override { return true; }
    bool show_victory(int winner, bool may_take_back) override;
    turn_answer take_band_request() override;
    bool leave_asked() const override;

private:
    // The band's keys taken; an answer to leave is kept for the loop.
    void take_band_keys_now();
    void keep_band_answer(int answer);
    void walk(int player, int from_cell, int to_cell, bool first_hop_started);

    bool over_network;
    bool person_present;
    bool replaying;
    turn_answer band_request = turn_answer::move;
    // The computer's thinking: its cursor is up on the first cell, shown or
    // blinked off, and the retrace ticks it has thought.
    bool thinking = false, thinking_cursor_shown = false;
    int thinking_ticks = 0;
    // The peer's wait: the cell its cursor shows on (-1 before any).
    int waiting_cell = -1;
};
