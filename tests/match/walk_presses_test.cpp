// SPDX-License-Identifier: GPL-3.0-or-later
// Presses made while the computer walks its cursor to its move, through
// the real input seam and the match's own screen presenter: ESC opens the
// band at the end of a hop and what it asks is kept for the turn; a
// take-back waits for the person's turn that follows.
#include <gtest/gtest.h>

#include <memory>

#include "match/human_source.h"
#include "match/match_loop.h"
#include "match/options_band.h"
#include "match/screen_presenter.h"
#include "present/allegro.h"
#include "present/display.h"
#include "present/input_events.h"
#include "support/game_fixture.h"

namespace {

class walk_presses_test : public game_test {
protected:
    void SetUp() override
    {
        game_test::SetUp();
        create_game_screen();
        start_input_events(nullptr);
        forget_input();
    }
    void TearDown() override
    {
        set_options_band(nullptr);
        stop_input_events();
        destroy_game_screen();
        game_test::TearDown();
    }
};

// A key going down and up, as Allegro's keyboard thread tells it.
void press_key(int scancode)
{
    keyboard_lowlevel_callback(scancode);
    keyboard_lowlevel_callback(scancode | 0x80);
}

// The match's screen, with the key pressed as the walk to a move begins.
struct press_while_walking : screen_presenter {
    explicit press_while_walking(int key) : screen_presenter(false, true), key(key) {}
    void walk_to_move(int player, board_move move) override
    {
        press_key(key);
        screen_presenter::walk_to_move(player, move);
    }
    int key;
};

// Player 1: the person at the keyboard, who drops on b2 first, then plays
// by the keys; a turn with no press waiting ends by leaving for the menu.
move_source person_after_a_first_move()
{
    human_turn_options options;
    options.turn_over = [] { return true; };
    move_source person = human_source(options);
    auto turns = std::make_shared<int>(0);
    auto by_keys = person.next_move;
    person.next_move = [turns, by_keys](const match_state &m, int player, turn_presenter &screen, board_move &move) {
        if ((*turns)++ > 0) return by_keys(m, player, screen, move);
        move = {cell_index(1, 1), false};
        return turn_answer::move;
    };
    return person;
}

// Player 2: the computer, whose move c3 is walked to from a1.
move_source computer_to_c3()
{
    move_source computer;
    computer.walks_to_move = true;
    computer.next_move = [](const match_state &, int, turn_presenter &, board_move &move) {
        move = {cell_index(2, 2), false};
        return turn_answer::move;
    };
    return computer;
}

void band_asks_to_quit(int *result) { *result = OPTIONS_QUIT_GAME; }

TEST_F(walk_presses_test, a_press_during_the_computers_walk_is_kept_for_the_turn)
{
    const struct {
        const char *name;
        int key;
        match_end end;
        size_t moves;
    } cases[] = {
        // U: the person's turn takes it, and the move with its reply go.
        {"U_takes_back_the_exchange", KEY_U, MATCH_TO_MENU, 0},
        // ESC: the band opens at the end of a hop; Q there quits before
        // the walked move drops.
        {"ESC_opens_the_band_which_quits", KEY_ESC, MATCH_QUIT, 1},
    };
    set_options_band(band_asks_to_quit);
    for (const auto &k : cases) {
        forget_input();
        press_while_walking screen(k.key);
        match_outcome o = run_match_loop(person_after_a_first_move(), computer_to_c3(), 1, screen);
        EXPECT_EQ(o.end, k.end) << k.name;
        EXPECT_EQ(o.moves.size(), k.moves) << k.name;
    }
}

}  // namespace
