// SPDX-License-Identifier: GPL-3.0-or-later
// The drop and its chain reaction for the Expert's search, where most of
// the time goes. It leaves the board exactly as play_move does, given a
// settled board (no cell at or over its capacity), as every board between
// turns is; but it looks only at the cells a pass can have filled instead
// of scanning the whole board twice a pass, and a drop that fills nothing
// settles at once.
#pragma once
#include "rules/rules.h"

// Returns 1 if the match goes on, 0 if it is over, as play_move does.
int play_move_quickly(board_state &b, int player, board_move move);
