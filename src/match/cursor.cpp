// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/cursor.h"

#include "fighters/fighters.h"
#include "match/board.h"
#include "match/frame.h"
#include "present/assets.h"
#include "present/display.h"
#include "present/layers.h"
#include "present/sound.h"
#include "session/players.h"

namespace {

// Draw and hide use the same offset from the cell's corner, so hiding puts back exactly the
// rectangle the cursor covered.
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
    // The cursor goes only if the composite still holds the frame the cursor was drawn over.
    blit(composite, game_screen, cursor_x(column), cursor_y(row), cursor_x(column), cursor_y(row), QUADRANT_WIDTH,
         QUADRANT_HEIGHT);
}

void refresh_turn_frame()
{
    // The stance toggles before the frame is composed, so the new frame shows it.
    toggle_stance();
    present_frame();
}

void play_turn_sound(int object, int volume, int player) { play_effect(object, volume, voice_pitch[player]); }
