// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/board_hash.h"

namespace {

// Pieces of one player in one cell: a settled board holds at most twice a
// capacity less one in a cell, so 16 counts are more than enough; higher
// counts share the last number.
constexpr int PIECE_COUNTS = 16;

struct key_numbers {
    std::uint64_t pieces[3][CELLS][PIECE_COUNTS];
    std::uint64_t wall[CELLS][4];  // wall values -1..-3 at 1..3
    std::uint64_t walls_left[3][WALLS_PER_MATCH + 1];
    std::uint64_t second_player_to_move;
};

// The same fixed numbers on every run: a splitmix64 sequence from a
// constant seed.
std::uint64_t next_number(std::uint64_t &state)
{
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

key_numbers make_numbers()
{
    key_numbers k{};
    std::uint64_t state = 0x4b69727221ULL;
    for (int player = 1; player <= 2; ++player)
        for (int cell = 0; cell < CELLS; ++cell)
            for (int n = 1; n < PIECE_COUNTS; ++n) k.pieces[player][cell][n] = next_number(state);
    for (int cell = 0; cell < CELLS; ++cell)
        for (int v = 1; v <= 3; ++v) k.wall[cell][v] = next_number(state);
    for (int player = 1; player <= 2; ++player)
        for (int n = 0; n <= WALLS_PER_MATCH; ++n) k.walls_left[player][n] = next_number(state);
    k.second_player_to_move = next_number(state);
    return k;
}

const key_numbers numbers = make_numbers();

int clamp(int value, int low, int high) { return value < low ? low : value > high ? high : value; }

}  // namespace

std::uint64_t board_key(const board_state &b, int player_to_move)
{
    std::uint64_t key = player_to_move == 2 ? numbers.second_player_to_move : 0;
    for (int cell = 0; cell < CELLS; ++cell) {
        int v = b.board[cell];
        if (v < 0) {
            key ^= numbers.wall[cell][clamp(-v, 1, 3)];
        } else if (v > 0) {
            key ^= numbers.pieces[1][cell][clamp(b.owned_count[1][cell], 0, PIECE_COUNTS - 1)];
            key ^= numbers.pieces[2][cell][clamp(b.owned_count[2][cell], 0, PIECE_COUNTS - 1)];
        }
    }
    for (int player = 1; player <= 2; ++player)
        key ^= numbers.walls_left[player][clamp(b.walls_left[player], 0, WALLS_PER_MATCH)];
    return key;
}
