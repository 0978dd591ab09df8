// SPDX-License-Identifier: GPL-3.0-or-later
// The turn's cursor, its frame refresh and its sounds.
#pragma once
#include "rules/rules.h"

constexpr int CLICK_VOLUME = 80;
constexpr int PLACE_VOLUME = 100;
constexpr int REFUSAL_VOLUME = 100;

// The player's piece picture over the middle of the cell, straight on the
// screen, so the next frame refresh removes it.
void draw_cursor(int player, int column, int row);
// The screen under the cursor put back from the frame last composed.
void hide_cursor(int player, int column, int row);
// A turn's frame: the fighters' stance toggles and the frame is presented.
void refresh_turn_frame();
// One of the turn's sounds (click, place, refusal) in the player's voice.
void play_turn_sound(int object, int volume, int player);
