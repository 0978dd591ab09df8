// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/cursor.h"

#include "fighters/fighters.h"
#include "match/board.h"
#include "match/frame.h"
#include "match/options_band.h"
#include "present/assets.h"
#include "present/display.h"
#include "present/layers.h"
#include "present/pacing.h"
#include "present/sound.h"
#include "session/players.h"

namespace {

constexpr int HOP_SHOWN_TICKS = 10;
constexpr int HOP_TICKS = 15;

int cursor_x(int column) { return cell_x(column) + 16; }
int cursor_y(int row) { return cell_y(row) + 15; }

}  // namespace

void draw_cursor(int player, int column, int row)
{
    blit(image_bitmap(piece_picture(player)), game_screen, 0, 0, cursor_x(column), cursor_y(row), QUADRANT_WIDTH,
         QUADRANT_HEIGHT);
}

void hide_cursor(int, int column, int row)
{
    blit(composite, game_screen, cursor_x(column), cursor_y(row), cursor_x(column), cursor_y(row), QUADRANT_WIDTH,
         QUADRANT_HEIGHT);
}

void refresh_turn_frame()
{
    toggle_stance();
    present_frame();
}

void play_turn_sound(int object, int volume, int player) { play_effect(object, volume, voice_pitch[player]); }

void walk_cursor(int player, int from_column, int from_row, int to_column, int to_row, int *result,
                 bool first_hop_started)
{
    int column = from_column, row = from_row;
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
        int asked;
        take_band_keys(&asked);
        if (asked != OPTIONS_BACK_TO_GAME) *result = asked;
    }
}

void show_cursor_while_thinking(int player)
{
    start_step();
    draw_cursor(player, 0, 0);
    update_display();
}

int walk_and_drop(int player, board_move move, bool first_hop_started)
{
    int result = OPTIONS_BACK_TO_GAME;
    walk_cursor(player, 0, 0, cell_column(move.cell), cell_row(move.cell), &result, first_hop_started);
    if (!move.wall) play_turn_sound(PLACE_SOUND, PLACE_VOLUME, player);
    start_step();
    return result;
}
