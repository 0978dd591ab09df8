// SPDX-License-Identifier: GPL-3.0-or-later
// The Puzzles line of kirr.ini: how many puzzles of the ladder were solved,
// written after the other lines and read back, the volumes unaffected by
// it (the Peer reader's table has it too).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "session/settings.h"

namespace {

const std::string FIVE_LINES = "; Automatically Generated file - Will be overwritten\n\nMIDI = 123\nDIGI = 45\n; EOF";

int puzzles_read_from(std::string text)
{
    puzzles_solved = -1;
    FILE *in = fmemopen(text.data(), text.size(), "r");
    if (!in) return -2;
    read_puzzles_setting_from(in);
    std::fclose(in);
    return puzzles_solved;
}

TEST(PuzzlesLine, ReadFromAmongTheOtherLines)
{
    struct row {
        std::string file;
        int solved;
    } rows[] = {
        {FIVE_LINES, -1},
        {FIVE_LINES + "\nPeer = 1.2.3.4\nPuzzles = 12", 12},
        {"  puzzles=3\r\n", 3},
        {"Puzzles = 2\nPuzzles = 5\n", 5},
        {"Puzzles = -4\n", 0},
        {"Puzzles = many\n", 0},
        {"PuzzlesSolved = 9\n", -1},  // the whole word only
    };
    for (const row &r : rows) EXPECT_EQ(puzzles_read_from(r.file), r.solved) << r.file;
}

TEST(PuzzlesLine, WrittenLastAndLeavesTheOtherReadersAlone)
{
    std::string text = settings_text(123, 45, 2, "full", "192.168.1.20", 7);
    EXPECT_EQ(text.substr(0, FIVE_LINES.size()), FIVE_LINES);
    EXPECT_EQ(text.substr(FIVE_LINES.size()), "\nComputer = 2\nWindow = full\nPeer = 192.168.1.20\nPuzzles = 7");
    EXPECT_EQ(settings_text(123, 45, 0, "", "", 0), FIVE_LINES);
    EXPECT_EQ(puzzles_read_from(text), 7);

    FILE *in = fmemopen(text.data(), text.size(), "r");
    ASSERT_NE(in, nullptr);
    FILE *echo = std::fopen("/dev/null", "w");
    int midi = 0, digi = 0;
    read_settings_from(in, midi, digi, echo);
    std::fclose(echo);
    std::fclose(in);
    EXPECT_EQ(midi, 123);
    EXPECT_EQ(digi, 45);
}

}  // namespace
