// SPDX-License-Identifier: GPL-3.0-or-later
// Moves as text: every cell written and read back, the column-major cell
// numbers behind the letters, the forms a reader takes and the ones it
// refuses.
#include <gtest/gtest.h>

#include <string>

#include "rules/notation.h"

namespace {

TEST(notation, every_cell_with_a_piece_or_a_wall_is_written_and_read_back)
{
    const char *columns = "abcdef";
    const char *rows = "1234";
    for (int column = 0; column < COLUMNS; ++column)
        for (int row = 0; row < ROWS; ++row)
            for (bool wall : {false, true}) {
                // The text is an optional W for a wall, then the column letter, then the row
                // digit. For example, column 2, row 2 with a wall gives "Wc3".
                std::string expected = std::string(wall ? "W" : "") + columns[column] + rows[row];
                board_move move = {cell_index(column, row), wall};
                EXPECT_EQ(move_text(move), expected);
                // The cell starts at -1 and the wall flag at the opposite value, so the checks
                // below pass only if read_move sets both fields.
                board_move read = {-1, !wall};
                ASSERT_TRUE(read_move(expected, read)) << expected;
                EXPECT_EQ(read.cell, move.cell) << expected;
                EXPECT_EQ(read.wall, wall) << expected;
            }
}

struct cell_case {
    const char *text;
    // The cell number is column * 4 + row. For example, c3 is column 2, row 2, so 2 * 4 + 2 = 10.
    // Likewise e2 is 4 * 4 + 1 = 17.
    int cell;  // the board's own number of the cell, counted column by column
};

TEST(notation, letters_are_columns_from_the_left_and_digits_rows_from_the_top)
{
    const cell_case cases[] = {
        {"a1", 0}, {"a2", 1}, {"a4", 3}, {"b1", 4}, {"c3", 10}, {"e2", 17}, {"f1", 20}, {"f4", 23},
    };
    for (const cell_case &c : cases) {
        // The flag starts as a wall, so a passing EXPECT_FALSE shows that reading a plain cell
        // clears it.
        board_move move = {-1, true};
        ASSERT_TRUE(read_move(c.text, move)) << c.text;
        EXPECT_EQ(move.cell, c.cell) << c.text;
        EXPECT_FALSE(move.wall) << c.text;
        // cell_text writes the cell back with no W, so it must give the same text that was read.
        EXPECT_EQ(cell_text(c.cell), c.text);
    }
}

struct reading_case {
    const char *text;
    bool is_move;
    int cell;
    bool wall;
};

TEST(notation, reading_takes_either_case_and_spaces_around_and_nothing_else)
{
    // The W and the letter may be either case, and spaces, tabs and line ends may surround the
    // move. Anything inside the move is refused, as is a row outside 1 to 4, or a column before a
    // or after f ("`1", "g1").
    const reading_case cases[] = {
        {"C3", true, 10, false},
        {"  c3  ", true, 10, false},
        {"\tWc3\r\n", true, 10, true},
        {"wc3", true, 10, true},
        {"WC3", true, 10, true},
        {"wF4", true, 23, true},
        {"", false, 0, false},
        {"   ", false, 0, false},
        {"c", false, 0, false},
        {"3", false, 0, false},
        {"3c", false, 0, false},
        {"c0", false, 0, false},
        {"c5", false, 0, false},
        {"g1", false, 0, false},
        {"`1", false, 0, false},
        {"W", false, 0, false},
        {"Wc", false, 0, false},
        {"Wg1", false, 0, false},
        {"Xc3", false, 0, false},
        {"W c3", false, 0, false},
        {"c 3", false, 0, false},
        {"c3x", false, 0, false},
        {"cc3", false, 0, false},
        {"WWc3", false, 0, false},
        {"Wc3 4", false, 0, false},
        {"a1a1", false, 0, false},
        {"c3,", false, 0, false},
    };
    for (const reading_case &c : cases) {
        // -7 is a value read_move never writes, so a refused text must leave it in place.
        board_move move = {-7, false};
        bool read = read_move(c.text, move);
        EXPECT_EQ(read, c.is_move) << '"' << c.text << '"';
        if (c.is_move) {
            EXPECT_EQ(move.cell, c.cell) << c.text;
            EXPECT_EQ(move.wall, c.wall) << c.text;
        } else {
            EXPECT_EQ(move.cell, -7) << "a refused text leaves the move alone: " << c.text;
        }
    }
}

}  // namespace
