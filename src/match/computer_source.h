// SPDX-License-Identifier: GPL-3.0-or-later
// Players that know their move before they show it: the computer at a
// level, and a recording played back. Both only choose; the match loop
// has the presenter walk the cursor to the move from the top-left cell and
// drop it.
#pragma once
#include <functional>
#include <vector>

#include "match/move_source.h"

// The computer at the level `level_now` gives, asked afresh for every move
// (the options band may change it during the match). Its choices draw
// from the match's generator for the move, never from the cosmetic
// random().
move_source computer_source(std::function<int()> level_now);
// The computer at one level for the whole match.
move_source computer_source(int level);

// A recording played back: the move numbered as the match's next one is
// the one it yields. With no move left it asks to leave for the menu.
move_source replay_source(std::vector<board_move> moves);
