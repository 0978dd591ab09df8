// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/human_source.h"

#include <cstdlib>

#include "match/board.h"
#include "match/chain_replay.h"
#include "match/cursor.h"
#include "present/allegro.h"
#include "present/catalogue.h"
#include "present/input_events.h"
#include "present/pacing.h"
#include "present/pointer.h"

namespace {

constexpr int CURSOR_SHOWN_TICKS = 9;
constexpr int CURSOR_HIDDEN_AFTER = 10;
constexpr int BLINK_TICKS = 15;

// A direction press moves the cursor one cell, with a click, unless the
// cursor stands at that edge of the board.
bool direction_press(const input_event &event, int key_code, bool allowed, int player)
{
    if (!is_key_press(event, key_code) || !allowed) return false;
    play_turn_sound(CLICK_SOUND, CLICK_VOLUME, player);
    return true;
}

// Moves the cell to the one the pointer moved onto, if it is another one.
bool pointer_entered_cell(int &column, int &row)
{
    int x, y, entered_column, entered_row;
    if (!pointer_moved_on_picture(x, y) || !cell_at(x, y, entered_column, entered_row)) return false;
    if (entered_column == column && entered_row == row) return false;
    column = entered_column;
    row = entered_row;
    return true;
}

// The cell a button went down on.
bool button_press_on_cell(const input_event &event, pointer_button button, int &column, int &row)
{
    int x, y;
    return is_button_press(event, button, x, y) && cell_at(x, y, column, row);
}

struct human_turn {
    const board_state &board;
    int player;
    turn_presenter &screen;
    const human_turn_options &options;
    const match_state &match;
    turn_answer result = turn_answer::move;  // a request ends the turn
    int column = 0, row = 0;
    bool dropped = false;
    bool wall = false;
};

// The hint: the cursor walks to the move the Expert would make here,
// click by click, and stays there; a wall shows in the cell as it would
// stand, on the screen only, until the next refresh. Nothing is dropped.
void show_hint(human_turn &t)
{
    board_move hint = t.options.hint ? t.options.hint(t.match) : move_for_hint(t.match);
    int column = cell_column(hint.cell), row = cell_row(hint.cell);
    t.screen.refresh();
    t.screen.walk_cursor(t.player, cell_index(t.column, t.row), hint.cell);
    if (t.screen.leave_asked()) t.result = turn_answer::to_menu;
    t.column = column;
    t.row = row;
    if (hint.wall) t.screen.show_wall_hint(hint.cell);
    start_step();
}

}  // namespace

turn_answer take_back_request(const input_event &event)
{
    bool ctrl = event.modifiers & CTRL_HELD, shift = event.modifiers & SHIFT_HELD;
    if (is_key_press(event, KEY_U) || (ctrl && !shift && is_key_press(event, KEY_Z))) return turn_answer::take_back;
    if ((ctrl && is_key_press(event, KEY_Y)) || (ctrl && shift && is_key_press(event, KEY_Z)))
        return turn_answer::put_back;
    return turn_answer::move;
}

namespace {

// The keys of a human turn that are no drop: taking back, putting back,
// H for the hint and L for the last chain again, slowly, after which the
// turn's frame shows again.
void take_turn_key(human_turn &t, const input_event &event)
{
    turn_answer request = take_back_request(event);
    if (request != turn_answer::move)
        t.result = request;
    else if (!(event.modifiers & CTRL_HELD) && is_key_press(event, KEY_H) && t.options.hints)
        show_hint(t);
    else if (!(event.modifiers & CTRL_HELD) && is_key_press(event, KEY_L) && replay_last_chain(t.match)) {
        t.screen.refresh();
        start_step();
    }
}

// One pass of the turn: the cursor blinks, the next press and the pointer
// are taken, and the frame is refreshed when a step, a drop or the blink
// asks.
void run_turn_pass(human_turn &t, bool &refresh_due)
{
    int ticks = step_ticks();
    if (ticks <= CURSOR_SHOWN_TICKS)
        t.screen.show_cursor(t.player, cell_index(t.column, t.row), true);
    else if (ticks > CURSOR_HIDDEN_AFTER)
        t.screen.show_cursor(t.player, cell_index(t.column, t.row), false);
    random();  // the cosmetic draws follow the player's pace

    input_event event;
    if (!next_input(event)) event.code = 0;  // no press: nothing below matches
    if (is_key_press(event, KEY_ESC) && !t.screen.open_band()) t.result = turn_answer::to_menu;
    if (t.result == turn_answer::move) take_turn_key(t, event);
    if (t.result != turn_answer::move) return;

    int step_column = 0, step_row = 0;
    if (direction_press(event, KEY_UP, t.row > 0, t.player)) step_row = -1;
    if (direction_press(event, KEY_DOWN, t.row < ROWS - 1, t.player)) step_row = +1;
    if (direction_press(event, KEY_LEFT, t.column > 0, t.player)) step_column = -1;
    if (direction_press(event, KEY_RIGHT, t.column < COLUMNS - 1, t.player)) step_column = +1;
    if (step_column || step_row) refresh_due = true;
    int target_column = t.column + step_column, target_row = t.row + step_row;
    // The pointer moves the cursor too, one click for each cell it enters;
    // whichever was used last wins.
    if (pointer_entered_cell(target_column, target_row)) {
        play_turn_sound(CLICK_SOUND, CLICK_VOLUME, t.player);
        refresh_due = true;
    }
    // The left button drops a piece and the right one a wall, on the cell
    // under the pointer.
    bool drop_asked = is_key_press(event, KEY_ENTER) || is_key_press(event, KEY_SPACE);
    bool wall_asked = is_key_press(event, KEY_W);
    int column, row;
    bool left = button_press_on_cell(event, LEFT_BUTTON, column, row);
    bool right = !left && button_press_on_cell(event, RIGHT_BUTTON, column, row);
    if (left || right) {
        drop_asked = drop_asked || left;
        wall_asked = wall_asked || right;
        refresh_due = refresh_due || column != target_column || row != target_row;
        target_column = column;
        target_row = row;
    }

    // An accepted drop ends the turn at once, so it shows at the press; a
    // refused one buzzes.
    int target = cell_index(target_column, target_row);
    if (drop_asked) {
        if (may_drop_piece(t.board, target)) {
            t.dropped = true;
            t.wall = false;
            refresh_due = true;
            play_turn_sound(PLACE_SOUND, PLACE_VOLUME, t.player);
        } else {
            play_turn_sound(REFUSAL_SOUND, REFUSAL_VOLUME, t.player);
        }
    }
    if (wall_asked) {
        if (may_drop_wall(t.board, t.player, target)) {
            t.dropped = true;
            t.wall = true;
        } else {
            play_turn_sound(REFUSAL_SOUND, REFUSAL_VOLUME, t.player);
        }
    }
    t.screen.screenshot_key();
    if (step_ticks() > BLINK_TICKS) refresh_due = true;
    if (refresh_due) {
        t.screen.refresh();
        t.column = target_column;
        t.row = target_row;
        start_step();
        refresh_due = false;
    }
}

turn_answer play_human_turn(const match_state &m, int player, turn_presenter &screen, board_move &move,
                            const human_turn_options &options)
{
    // Presses made before the turn (during a chain reaction, a computer's
    // walk) are not for it, but for ESC and a request to take back or put
    // back, which wait for this turn; a key still down from the last drop
    // makes no press until it is let go and pressed again.
    // A band shown over the match while the other side's move played is
    // still open: the turn begins in it.
    if (!screen.finish_band()) return turn_answer::to_menu;
    turn_answer waiting_request = turn_answer::move;
    bool options_asked = false;
    input_event early;
    while (next_input(early)) {
        turn_answer request = take_back_request(early);
        if (request != turn_answer::move) waiting_request = request;
        if (is_key_press(early, KEY_ESC)) options_asked = true;
    }
    if (waiting_request != turn_answer::move) return waiting_request;
    human_turn t{m.position.board, player, screen, options, m};
    if (options_asked && !screen.open_band()) return turn_answer::to_menu;
    start_step();
    take_note_of_pointer();
    bool refresh_due = false;
    while (!t.dropped && t.result == turn_answer::move) {
        if (options.turn_over && options.turn_over()) return turn_answer::to_menu;
        run_turn_pass(t, refresh_due);
        if (!t.dropped && options.cursor_at) options.cursor_at(m, cell_index(t.column, t.row));
        if (!t.dropped && t.result == turn_answer::move) idle_moment();
    }
    move = {cell_index(t.column, t.row), t.wall};
    return t.result;
}

}  // namespace

move_source human_source(human_turn_options options)
{
    move_source source;
    source.next_move = [options](const match_state &m, int player, turn_presenter &screen, board_move &move) {
        return play_human_turn(m, player, screen, move, options);
    };
    source.waits_for_person = true;
    return source;
}
