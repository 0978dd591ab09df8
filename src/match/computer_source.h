// SPDX-License-Identifier: GPL-3.0-or-later
// Players that know their move before they show it: the computer at a
// level, and a recording played back. Both walk the cursor to it from the
// top-left cell, one visible hop at a time, and drop it.
#pragma once
#include <vector>

#include "match/move_source.h"

// The level the options band shows, read afresh for every move.
constexpr int LEVEL_FROM_OPTIONS = -1;

// The computer at a level (or LEVEL_FROM_OPTIONS). Its choices draw from
// the match's generator for the move, never from the cosmetic random().
move_source computer_source(int level);

// A recording played back: the move numbered as the match's next one is
// the one it yields. With no move left it asks to leave for the menu.
move_source replay_source(std::vector<board_move> moves);
