// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's level in kirr.ini: the line after the five old ones, read
// back by the new reader and passed over by the old one.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "session/players.h"
#include "session/settings.h"

namespace {

const std::string FIVE_LINES = "; Automatically Generated file - Will be overwritten\n\nMIDI = 120\nDIGI = 35\n; EOF";

struct read_back {
    int midi = 220, digi = 220, level;
    std::string echo;
};

std::string everything_in(FILE *file)
{
    std::string text;
    std::rewind(file);
    for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
    return text;
}

// Reads the text with the level starting at `level`; with `old_reader`
// the level is not asked for, as before it existed.
read_back read_text(const std::string &text, int level, bool old_reader = false)
{
    read_back r;
    r.level = level;
    FILE *file = std::tmpfile(), *console = std::tmpfile();
    std::fputs(text.c_str(), file);
    std::rewind(file);
    read_settings_from(file, r.midi, r.digi, console, old_reader ? nullptr : &r.level);
    r.echo = everything_in(console);
    std::fclose(console);
    std::fclose(file);
    return r;
}

TEST(computer_setting, read_from_its_line)
{
    const struct {
        const char *name;
        std::string text;
        int level;
    } cases[] = {
        {"as_written", FIVE_LINES + "\nComputer = 3", 3},
        {"lower_case_no_spaces", "computer=1\n", 1},
        {"leading_spaces_capitals", "   COMPUTER = 0\n", 0},
        {"the_last_line_wins", "Computer = 1\nComputer = 3\n", 3},
        {"expert", "Computer = 4\n", 4},
        {"out_of_range_above", "Computer = 5\n", 0},
        {"out_of_range_below", "Computer = -1\n", 0},
        {"garbage", "Computer = Hard\n", 0},
        {"no_equals_leaves_it", "Computer 1\n", 2},
        {"another_word_with_c_leaves_it", "Colour = 1\n", 2},
        {"blanks_first", " \t Computer = 1\n", 1},
        // The whole word counts.
        {"a_longer_word_leaves_it", "Computers = 1\nComputer2 = 3\n", 2},
        {"the_word_then_blanks", "Computer\t= 1\n", 1},
    };
    for (auto &k : cases) {
        read_back r = read_text(k.text, 2);
        EXPECT_EQ(r.level, k.level) << k.name;
        EXPECT_EQ(r.midi, k.text.find("MIDI") != std::string::npos ? 120 : 220) << k.name;
        EXPECT_EQ(r.echo, k.text.find("MIDI") != std::string::npos ? "MIDI volume: 120\nDIGI volume: 35\n" : "")
            << k.name << ": the level's line is not echoed";
    }
}

TEST(computer_setting, the_old_reader_passes_over_it)
{
    read_back r = read_text(FIVE_LINES + "\nComputer = 3", 2, true);
    EXPECT_EQ(r.midi, 120);
    EXPECT_EQ(r.digi, 35);
    EXPECT_EQ(r.level, 2);
    EXPECT_EQ(r.echo, "MIDI volume: 120\nDIGI volume: 35\n");
}

// The five old lines keep their text and order; the level follows them,
// and level 0 writes the file as it always was.
TEST(computer_setting, written_after_the_five_lines_and_read_back)
{
    char name[] = "/tmp/kirr_computer_XXXXXX";
    std::string folder = mkdtemp(name), path = folder + "/kirr.ini";
    for (int level = 0; level < COMPUTER_LEVELS; ++level) {
        ASSERT_TRUE(write_settings_file(path.c_str(), 120, 35, level));
        std::stringstream text;
        text << std::ifstream(path).rdbuf();
        EXPECT_EQ(text.str(), level ? FIVE_LINES + "\nComputer = " + std::to_string(level) : FIVE_LINES);
        read_back r = read_text(text.str(), 0);  // reading starts at level 0
        EXPECT_EQ(r.level, level);
        EXPECT_EQ(r.midi, 120);
        EXPECT_EQ(r.digi, 35);
    }
    unlink(path.c_str());
    rmdir(folder.c_str());
}

// With a Window line as well, the level's line comes first and each reader
// finds its own line; the volumes are read as before.
TEST(computer_setting, followed_by_the_window_line)
{
    std::string text = settings_text(120, 35, 3, "full");
    EXPECT_EQ(text, FIVE_LINES + "\nComputer = 3\nWindow = full");
    read_back r = read_text(text, 0);
    EXPECT_EQ(r.level, 3);
    EXPECT_EQ(r.midi, 120);
    EXPECT_EQ(r.digi, 35);
    EXPECT_EQ(r.echo, "MIDI volume: 120\nDIGI volume: 35\n");
    EXPECT_EQ(settings_text(120, 35, 0, "2"), FIVE_LINES + "\nWindow = 2");
}

TEST(computer_setting, level_names_and_bounds)
{
    const struct {
        int level;
        const char *name;
        int valid;
    } cases[] = {{0, "Random", 0}, {1, "Easy", 1}, {2, "Medium", 2}, {3, "Hard", 3}, {4, "Expert", 4}, {5, "Random", 0}, {-1, "Random", 0}};
    for (auto &k : cases) {
        EXPECT_STREQ(computer_level_name(k.level), k.name) << k.level;
        EXPECT_EQ(valid_computer_level(k.level), k.valid) << k.level;
    }
}

}  // namespace
