// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/turn.h"

#include <cstdlib>

#include "match/board.h"
#include "rules/computer.h"
#include "fighters/fighters.h"
#include "frontend/options_overlay.h"
#include "present/allegro.h"
#include "present/assets.h"
#include "present/display.h"
#include "present/layers.h"
#include "present/pacing.h"
#include "present/screenshot.h"
#include "present/pointer.h"
#include "present/sound.h"
#include "session/players.h"

namespace {

constexpr int CLICK_VOLUME = 80;
constexpr int PLACE_VOLUME = 100;
constexpr int REFUSAL_VOLUME = 100;

// result stays 0 unless the options overlay sets it. action stays NO_ACTION until a piece or wall
// is chosen. The cursor starts on column 0, row 0.
struct turn_state {
    int player;
    int result = 0;
    int column = 0, row = 0;
    turn_action action = NO_ACTION;
};

// The cursor sits 16 pixels right of and 15 below the cell's corner.
int cursor_x(int column) { return cell_x(column) + 16; }
int cursor_y(int row) { return cell_y(row) + 15; }

// This blits straight to game_screen, bypassing the layers, so the next presented frame or
// hide_cursor removes it.
void draw_cursor(const turn_state &t)
{
    blit(image_bitmap(piece_picture(t.player)), game_screen, 0, 0, cursor_x(t.column), cursor_y(t.row),
         QUADRANT_WIDTH, QUADRANT_HEIGHT);
}

void hide_cursor(const turn_state &t)
{
    // This restores the same rectangle from board_layer, erasing the cursor without redrawing the
    // frame.
    blit(board_layer, game_screen, cursor_x(t.column), cursor_y(t.row), cursor_x(t.column), cursor_y(t.row),
         QUADRANT_WIDTH, QUADRANT_HEIGHT);
}

void refresh_frame()
{
    toggle_stance();
    present_frame();
}

void play_turn_sound(int object, int volume, int player) { play_effect(object, volume, voice_pitch[player]); }

void computer_turn(turn_state &t)
{
    int target_column, target_row;
    turn_action chosen;
    // The Expert thinks for a noticeable moment: its cursor shows on the
    // first cell meanwhile, and the thinking counts towards the first hop.
    bool shown_while_thinking = computer_level >= EXPERT_LEVEL;
    if (shown_while_thinking) {
        start_step();
        draw_cursor(t);
        update_display();
    }
    // The walk below only increments column and row, so it reaches targets to the right of and
    // below the start.
    choose_computer_move(t.player, target_column, target_row, chosen);
    // Columns are walked first, then rows. A target of (2, 1) takes three hops (right, right,
    // down), each lasting 10 + 15 ticks.
    while (target_column > t.column || target_row > t.row) {
        if (!shown_while_thinking) {
            start_step();
            draw_cursor(t);
        }
        // Only the first hop can skip its start_step and draw_cursor, because those were already
        // done before thinking.
        shown_while_thinking = false;
        wait_ticks(10);
        bool right = target_column > t.column;
        play_turn_sound(CLICK_SOUND, CLICK_VOLUME, t.player);
        refresh_frame();
        if (right)
            ++t.column;
        else
            ++t.row;
        wait_ticks(15);
        if (key[KEY_ESC]) options_overlay(&t.result);
    }
    // Only a computer wall is counted off here; the human path counts its own wall. A wall plays
    // no place sound.
    if (chosen == DROP_WALL) {
        --match.walls_left[t.player];
    } else {
        play_turn_sound(PLACE_SOUND, PLACE_VOLUME, t.player);
    }
    t.action = chosen;
    start_step();
}

// A direction key that may move the cursor: the click, then the wait for
// its release.
bool take_step_key(int key_code, bool allowed, int player)
{
    if (!key[key_code] || !allowed) return false;
    play_turn_sound(CLICK_SOUND, CLICK_VOLUME, player);
    wait_key_released(key_code);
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

// The cell a button is held down on.
bool button_on_cell(pointer_button button, int &column, int &row)
{
    int x, y;
    return button_down_on_picture(button, x, y) && cell_at(x, y, column, row);
}

void human_turn(turn_state &t)
{
    start_step();
    take_note_of_pointer();
    bool refresh_due = false;
    while (t.action == NO_ACTION && t.result == 0) {
        // The cursor shows for ticks 0 to 9 of a step, keeps its state at tick 10, and hides after
        // that. Step 274 restarts the step after 15 ticks, which makes it blink.
        int ticks = step_ticks();
        if (ticks <= 9)
            draw_cursor(t);
        else if (ticks > 10)
            hide_cursor(t);
        random();
        if (key[KEY_ESC]) options_overlay(&t.result);

        int step_column = 0, step_row = 0;
        // If opposite keys are both down, the later test wins: down over up, right over left. Each
        // accepted key waits for its own release.
        if (take_step_key(KEY_UP, t.row > 0, t.player)) step_row = -1;
        if (take_step_key(KEY_DOWN, t.row < ROWS - 1, t.player)) step_row = +1;
        if (take_step_key(KEY_LEFT, t.column > 0, t.player)) step_column = -1;
        if (take_step_key(KEY_RIGHT, t.column < COLUMNS - 1, t.player)) step_column = +1;
        if (step_column || step_row) refresh_due = true;
        int target_column = t.column + step_column, target_row = t.row + step_row;
        // The pointer moves the cursor too, one click for each cell it
        // enters; whichever was used last wins.
        if (pointer_entered_cell(target_column, target_row)) {
            play_turn_sound(CLICK_SOUND, CLICK_VOLUME, t.player);
            refresh_due = true;
        }
        // The left button drops a piece and the right one a wall, on the
        // cell under the pointer.
        bool drop_asked = key[KEY_ENTER] || key[KEY_SPACE];
        bool wall_asked = key[KEY_W];
        int column, row;
        // The right button is only tested when the left one is not down on a cell. Both fill
        // column and row from the pointer.
        if (button_on_cell(LEFT_BUTTON, column, row) || button_on_cell(RIGHT_BUTTON, column, row)) {
            // pointer_button values are used here as bit masks on mouse_b.
            drop_asked = drop_asked || (mouse_b & LEFT_BUTTON);
            wall_asked = wall_asked || (mouse_b & RIGHT_BUTTON);
            refresh_due = refresh_due || column != target_column || row != target_row;
            target_column = column;
            target_row = row;
        }

        if (drop_asked) {
            // The drop is checked at the target, which may differ from the cell the cursor was
            // last drawn on.
            if (may_drop_piece(target_column, target_row)) {
                t.action = DROP_PIECE;
                refresh_due = true;
                play_turn_sound(PLACE_SOUND, PLACE_VOLUME, t.player);
            } else {
                play_turn_sound(REFUSAL_SOUND, REFUSAL_VOLUME, t.player);
            }
            // Waiting for release makes one press drop at most once.
            wait_keys_released(KEY_ENTER, KEY_SPACE);
            wait_buttons_released();
        }
        if (wall_asked) {
            if (may_drop_wall(t.player, target_column, target_row)) {
                --match.walls_left[t.player];
                t.action = DROP_WALL;
            } else {
                play_turn_sound(REFUSAL_SOUND, REFUSAL_VOLUME, t.player);
            }
            wait_key_released(KEY_W);
            wait_buttons_released();
        }
        if (key[KEY_F1]) save_screenshot();
        if (step_ticks() > 15) refresh_due = true;
        // Every path that moves the target away from the current cell sets refresh_due. So the
        // cursor commits to the target here, before the loop can end, and play_turn places at that
        // cell.
        if (refresh_due) {
            refresh_frame();
            t.column = target_column;
            t.row = target_row;
            start_step();
            refresh_due = false;
        }
        // The idle pause is skipped on the pass that ends the turn.
        if (t.action == NO_ACTION && t.result == 0) idle_moment();
    }
}

}  // namespace

// Both wrappers turn column and row into a cell index and check it against the current match.
bool may_drop_piece(int column, int row) { return may_drop_piece(match, cell_index(column, row)); }

bool may_drop_wall(int player, int column, int row) { return may_drop_wall(match, player, cell_index(column, row)); }

void choose_computer_move(int player, int &column, int &row, turn_action &action)
{
    board_move move = choose_move(match, player, computer_level);
    column = cell_column(move.cell);
    row = cell_row(move.cell);
    action = move.wall ? DROP_WALL : DROP_PIECE;
}

int play_turn(int player)
{
    turn_state t;
    t.player = player;
    // The fighters stand on the ground before either kind of turn begins.
    put_fighters_on_ground();
    if (is_computer(player))
        computer_turn(t);
    else
        human_turn(t);

    // NO_ACTION remains only when the options overlay ended the turn; nothing is placed then.
    if (t.action == DROP_PIECE)
        add_piece(t.column, t.row, piece_picture(player), player);
    else if (t.action == DROP_WALL)
        place_wall(t.column, t.row);
    return t.result;
}
