// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/screen_presenter.h"

#include "fighters/fighters.h"
#include "match/board.h"
#include "match/cursor.h"
#include "match/frame.h"
#include "match/options_band.h"
#include "match/victory.h"
#include "present/cycle254.h"
#include "present/sound.h"
#include "present/assets.h"
#include "present/catalogue.h"
#include "present/display.h"
#include "present/frame_log.h"
#include "present/pacing.h"
#include "present/screenshot.h"

namespace {

// A walk's hop: the cursor shows for the first 10 of its 15 ticks.
constexpr int HOP_SHOWN_TICKS = 10;
constexpr int HOP_TICKS = 15;
// The cursor on the first cell blinks while the Expert thinks: shown and
// hidden this many retrace ticks each.
constexpr int THINKING_BLINK_TICKS = 9;
// The peer's cursor blinks as a person's does, and the fighters' stance
// toggles every 16 ticks of the wait.
constexpr int STANCE_TICKS = 16;
constexpr int CURSOR_SHOWN_TICKS = 9;
constexpr int CURSOR_HIDDEN_AFTER = 10;

turn_answer answer_of_band(int answer)
{
    if (answer == OPTIONS_QUIT_GAME) return turn_answer::quit;
    if (answer == OPTIONS_BACK_TO_MENU) return turn_answer::to_menu;
    return turn_answer::move;
}

}  // namespace

screen_presenter::screen_presenter(bool over_network_match, bool someone_present, bool replay)
    : over_network(over_network_match), person_present(someone_present), replaying(replay)
{
}

void screen_presenter::turn_begins(int) { put_fighters_on_ground(); }

void screen_presenter::keep_band_answer(int answer)
{
    if (answer != OPTIONS_BACK_TO_GAME) band_request = answer_of_band(answer);
}

void screen_presenter::take_band_keys_now()
{
    int asked;
    take_band_keys(&asked, over_network, person_present);
    keep_band_answer(asked);
}

void screen_presenter::thinking_moment(int player)
{
    // The Expert thinks for a noticeable moment: its cursor shows on the
    // first cell meanwhile, and the thinking counts towards the first hop.
    if (!thinking) {
        thinking = true;
        thinking_cursor_shown = true;
        thinking_ticks = 0;
        start_step();
        draw_cursor(player, 0, 0);
        update_display();
    }
    wait_retrace();
    if (thinking_ticks++ % THINKING_BLINK_TICKS == THINKING_BLINK_TICKS - 1) {
        thinking_cursor_shown = !thinking_cursor_shown;
        thinking_cursor_shown ? draw_cursor(player, 0, 0) : hide_cursor(player, 0, 0);
        note_frame_event(thinking_cursor_shown ? "thinking cursor shown" : "thinking cursor hidden");
    }
    take_band_keys_now();
}

void screen_presenter::waiting_begins(int, const std::string &caption)
{
    waiting_cell = -1;
    set_frame_caption(caption);
    refresh_turn_frame();
    start_step();
}

bool screen_presenter::waiting_moment(int player, int cell, const std::string &caption)
{
    if (caption != frame_caption()) {
        set_frame_caption(caption);
        refresh_turn_frame();
        start_step();
    }
    bool band_was_shown = band_over_match_shown();
    int asked;
    take_band_keys(&asked, over_network, person_present);
    if (asked != OPTIONS_BACK_TO_GAME) {
        keep_band_answer(asked);
        return false;
    }
    if (band_was_shown && !band_over_match_shown()) refresh_turn_frame();
    look_after_screenshot_key();
    if (cell != waiting_cell) {
        // The cursor moved: it shows at once on its new cell.
        if (waiting_cell >= 0) refresh_turn_frame();
        waiting_cell = cell;
        start_step();
    }
    if (step_ticks() >= STANCE_TICKS) {
        refresh_turn_frame();
        start_step();
    }
    int ticks = step_ticks();
    if (ticks <= CURSOR_SHOWN_TICKS)
        draw_cursor(player, cell_column(waiting_cell), cell_row(waiting_cell));
    else if (ticks > CURSOR_HIDDEN_AFTER)
        hide_cursor(player, cell_column(waiting_cell), cell_row(waiting_cell));
    idle_moment();
    return true;
}

void screen_presenter::waiting_ends() { set_frame_caption(""); }

void screen_presenter::drop_sound(int player, board_move move)
{
    if (!move.wall) play_turn_sound(PLACE_SOUND, PLACE_VOLUME, player);
    start_step();
}

// The walk: one hop at a time, first along the row to the column, then
// along the column to the row, 15 ticks a hop with the cursor shown for
// the first 10 and a click at each hop. ESC at the end of a hop opens the
// band; the walk goes on whatever it answers, and the answer is kept. The
// other presses stay for the turn that comes next (a take-back pressed
// during the walk is the next person's to take).
void screen_presenter::walk(int player, int from_cell, int to_cell, bool first_hop_started)
{
    int column = cell_column(from_cell), row = cell_row(from_cell);
    int to_column = cell_column(to_cell), to_row = cell_row(to_cell);
    bool step_started = first_hop_started;
    while (column != to_column || row != to_row) {
        if (!step_started) {
            start_step();
            draw_cursor(player, column, row);
        }
        step_started = false;
        wait_ticks(HOP_SHOWN_TICKS);
        bool along_row = column != to_column;
        play_turn_sound(CLICK_SOUND, CLICK_VOLUME, player);
        refresh_turn_frame();
        if (along_row)
            column += to_column > column ? 1 : -1;
        else
            row += to_row > row ? 1 : -1;
        wait_ticks(HOP_TICKS);
        take_band_keys_now();
    }
}

void screen_presenter::walk_cursor(int player, int from_cell, int to_cell) { walk(player, from_cell, to_cell, false); }

void screen_presenter::walk_to_move(int player, board_move move)
{
    bool thought = thinking;
    if (thinking && !thinking_cursor_shown) draw_cursor(player, 0, 0);
    thinking = false;
    walk(player, 0, move.cell, thought);
    drop_sound(player, move);
}

bool screen_presenter::open_band()
{
    int asked;
    open_options_band(&asked);
    keep_band_answer(asked);
    return asked == OPTIONS_BACK_TO_GAME;
}

bool screen_presenter::finish_band()
{
    if (!band_over_match_shown()) return true;
    int asked = finish_band_over_match();
    refresh_turn_frame();
    keep_band_answer(asked);
    return asked == OPTIONS_BACK_TO_GAME;
}

void screen_presenter::show_cursor(int player, int cell, bool shown)
{
    shown ? draw_cursor(player, cell_column(cell), cell_row(cell)) : hide_cursor(player, cell_column(cell), cell_row(cell));
}

void screen_presenter::show_wall_hint(int cell)
{
    BITMAP *wall = image_bitmap(WALL_PICTURE_3);
    for (int q = 0; q < 4; ++q)
        blit(wall, game_screen, 0, 0, cell_x(cell_column(cell)) + (q % 2) * QUADRANT_WIDTH,
             cell_y(cell_row(cell)) + (q / 2) * QUADRANT_HEIGHT, QUADRANT_WIDTH, QUADRANT_HEIGHT);
    update_display();
}

void screen_presenter::refresh() { refresh_turn_frame(); }

void screen_presenter::screenshot_key() { look_after_screenshot_key(); }

bool screen_presenter::show_victory(int winner, bool may_take_back)
{
    if (play_victory(winner, may_take_back, replaying) != VICTORY_TAKE_BACK) return false;
    install_cycle254();
    play_music(MATCH_MUSIC, true);
    return true;
}

turn_answer screen_presenter::take_band_request()
{
    turn_answer asked = band_request;
    band_request = turn_answer::move;
    return asked;
}

bool screen_presenter::leave_asked() const { return band_request != turn_answer::move; }
