// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/notation.h"

#include <cctype>

namespace {

// The cast to unsigned char keeps the <cctype> calls defined for bytes with the high bit set.
bool is_space(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

}  // namespace

std::string cell_text(int cell)
{
    std::string text;
    // Column and row each become a single character counted from 'a' and '1', so column 2, row 2
    // gives "c3".
    text += static_cast<char>('a' + cell_column(cell));
    text += static_cast<char>('1' + cell_row(cell));
    return text;
}

std::string move_text(board_move move) { return (move.wall ? "W" : "") + cell_text(move.cell); }

bool read_move(const std::string &text, board_move &move)
{
    std::size_t begin = 0, end = text.size();
    while (begin < end && is_space(text[begin])) ++begin;
    while (end > begin && is_space(text[end - 1])) --end;
    // Three characters left after trimming make a wall only when the first is 'w' or 'W'. Any
    // other three-character text fails the length check that follows.
    bool wall = end - begin == 3 && lower(text[begin]) == 'w';
    if (wall) ++begin;
    if (end - begin != 2) return false;
    int column = lower(text[begin]) - 'a';
    // The row is not lowered, because a digit has no case. A character outside '1' up to the last
    // row lands outside 0..ROWS-1 and is refused next.
    int row = text[begin + 1] - '1';
    if (column < 0 || column >= COLUMNS || row < 0 || row >= ROWS) return false;
    move = {cell_index(column, row), wall};
    return true;
}
