// SPDX-License-Identifier: GPL-3.0-or-later
// The two status lines: names right-aligned in nine places, scores and
// walls left, all within the 80-character buffer.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "match/status.h"
#include "session/players.h"

namespace {

// One row of the table: display names, scores and walls left for players 1 and 2, and the two
// status lines format_status_lines must write for them.
struct status_case {
    const char *name_1, *name_2;
    int score_1, score_2, walls_1, walls_2;
    std::string line_1, line_2;
};

// Runs of blanks keep each expected line's layout readable; the 36 after the left score stays
// fixed, so a longer score such as 999 shifts the right half along.
std::string spaces(int n) { return std::string(n, ' '); }

TEST(status_lines, show_names_scores_and_walls)
{
    // The left name fills ten places and the right nine, so "Kirr Li" gets three leading blanks on
    // the left and "Rkirr" four on the right. Empty names leave only blanks before each colon.
    const status_case cases[] = {
        {"Kirr Li", "Rkirr", 0, 0, 3, 3,
         "   Kirr Li:  0" + spaces(36) + "    Rkirr: 0" + spaces(6),
         "     Walls:  3" + spaces(40) + "Walls: 3" + spaces(6)},
        {"Zang'kirr", "Bob", 12, 7, 2, 0,
         " Zang'kirr:  12" + spaces(36) + "      Bob: 7" + spaces(6),
         "     Walls:  2" + spaces(40) + "Walls: 0" + spaces(6)},
        {"", "", 0, 0, 3, 3,  // names before character select has run
         spaces(10) + ":  0" + spaces(36) + spaces(9) + ": 0" + spaces(6),
         "     Walls:  3" + spaces(40) + "Walls: 3" + spaces(6)},
        {"Zang'kirr", "Zang'kirr", 999, 999, 1, 1,
         " Zang'kirr:  999" + spaces(36) + "Zang'kirr: 999" + spaces(6),
         "     Walls:  1" + spaces(40) + "Walls: 1" + spaces(6)},
    };
    for (const status_case &k : cases) {
        // format_status_lines reads the names from the shared display_name slots 1 and 2, not from
        // the board. Every name here fits nine characters.
        std::strcpy(display_name[1], k.name_1);
        std::strcpy(display_name[2], k.name_2);
        board_state b;
        // Emptied first so every field not set below starts from the empty board.
        empty_board(b);
        b.score[1] = k.score_1;
        b.score[2] = k.score_2;
        b.walls_left[1] = k.walls_1;
        b.walls_left[2] = k.walls_2;
        char line_1[STATUS_LINE_SIZE], line_2[STATUS_LINE_SIZE];
        format_status_lines(b, line_1, line_2);
        EXPECT_EQ(std::string(line_1), k.line_1);
        EXPECT_EQ(std::string(line_2), k.line_2);
        EXPECT_LT(std::strlen(line_1), size_t(STATUS_LINE_SIZE)) << "fits in 80 with its NUL";
    }
    // Clears both shared names so later tests in the process do not see this table's last names.
    display_name[1][0] = display_name[2][0] = '\0';
}

}  // namespace
