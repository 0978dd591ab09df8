// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/computer.h"

board_move random_move(const board_state &b, int player, move_random &r)
{
    int column, row;
    do {
        column = static_cast<int>(draw_number(r) % COLUMNS);
        row = static_cast<int>(draw_number(r) % ROWS);
    } while (b.board[cell_index(column, row)] < 0);
    int cell = cell_index(column, row);
    bool wall = false;
    if (b.board[cell] == 0) {
        // The draw is 0 to 9, and only 0 or 1 can give a wall, so two draws in ten.
        long chance = draw_number(r) % 10;
        wall = chance <= 1 && b.walls_left[player] != 0 && b.score[player] > 0;
    }
    return {cell, wall};
}

search_budget level_budget(int level)
{
    switch (level) {
    case 1:
        return {1, 1, 1000000, false};
    case 2:
        return {3, 2, 20000, false};
    // Any level other than 1 or 2 takes this budget.
    default:
        return {6, 3, 60000, true};
    }
}

board_move choose_move(const board_state &b, int player, int level, move_random &r)
{
    // Levels at or below 0 play at random, and levels from 4 up use the Expert with its default
    // budget, so only 1 to 3 reach level_budget.
    if (level <= RANDOM_LEVEL) return random_move(b, player, r);
    if (level >= EXPERT_LEVEL)
        return expert_move(b, player, expert_budget{}, static_cast<std::uint64_t>(draw_number(r))).move;
    return search_move(b, player, level_budget(level), r).move;
}
