// SPDX-License-Identifier: GPL-3.0-or-later
// A 64-bit key for a board and the player to move, made by exclusive-or of
// fixed random numbers, one for each cell's pieces of each player, each
// wall stage, each count of walls left and the player to move. Two boards
// that play on alike get the same key; different boards the same key only
// by a chance of about one in 2^64 per pair.
#pragma once
#include <cstdint>

#include "rules/rules.h"

std::uint64_t board_key(const board_state &b, int player_to_move);
