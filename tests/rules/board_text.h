// SPDX-License-Identifier: GPL-3.0-or-later
// Boards for the tests of the computer's levels, written as they look.
#pragma once
#include <sstream>
#include <string>

#include "rules/rules.h"

// Four rows of six cells, each "a/b" for player 1's and player 2's pieces
// or "W-n" for a wall of value -n; then each player's walls left.
inline board_state board_from(const char *rows, int walls_1, int walls_2)
{
    board_state b;
    empty_board(b);
    std::istringstream in(rows);
    for (int row = 0; row < ROWS; ++row)
        for (int column = 0; column < COLUMNS; ++column) {
            std::string cell;
            in >> cell;
            int i = cell_index(column, row);
            if (cell[0] == 'W') {
                b.board[i] = std::stoi(cell.substr(1));
                continue;
            }
            size_t slash = cell.find('/');
            for (int n = std::stoi(cell.substr(0, slash)); n > 0; --n) add_piece_to(b, i, 1);
            for (int n = std::stoi(cell.substr(slash + 1)); n > 0; --n) add_piece_to(b, i, 2);
        }
    b.walls_left[1] = walls_1;
    b.walls_left[2] = walls_2;
    return b;
}
