// SPDX-License-Identifier: GPL-3.0-or-later
// The last chain again, slowly: L in a turn plays the last move's record
// once more at a quarter of the speed, from the board as it stood before
// that move, drawn on a picture of its own and shown on the composite. The
// match, the board layer and the sounds are left alone: the replay is
// silent and the fighters keep still.
#pragma once
#include "match/match_state.h"

// Ticks each pass of the replay lasts: four times a match's 7.
constexpr int REPLAY_SLOWNESS = 4;
constexpr int REPLAY_PASS_TICKS = 7 * REPLAY_SLOWNESS;

// The record of the last move played on the match, made again by the rules
// from the board it was played on; false when no move has been played.
bool last_move_record(const match_state &m, board_position &before, move_record &record);

// Shows the last move's chain again, pass by pass; F1 saves the screen on
// the way. Afterwards the caller shows the turn's frame again. Returns false
// (and shows nothing) when there is no last move.
bool replay_last_chain(const match_state &m);
