// SPDX-License-Identifier: GPL-3.0-or-later
// Recorded matches as text: the exact lines written, several matches read
// back, and every kind of fault reported with its line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/notation.h"
#include "rules/recording.h"

namespace {

// Player 1 fills the corner a1 and throws a piece into a2, beside player 2's
// piece there; player 2 then drops into a1, and player 1's drop on a1
// explodes it again, which fills a2: the second pass takes player 2's last
// piece and player 1 wins on the fifth move.
const char *const SHORT_WIN =
    "Kirr! recording 1\n"
    "seed 18446744073709551615\n"
    "mode two-player\n"
    "level 0\n"
    "characters 1 3\n"
    "backdrop 6\n"
    "a1\n"
    "a2\n"
    "a1\n"
    "a1\n"
    "a1\n"
    "result player 1\n";

board_move move_of(const char *text)
{
    board_move move{};
    EXPECT_TRUE(read_move(text, move)) << text;
    return move;
}

TEST(recording, a_match_is_written_as_its_block_of_lines)
{
    match_record match;
    match.seed = 3141592653u;
    match.game_mode = 1;
    match.level[1] = match.level[2] = 3;
    match.character[1] = 0;
    match.character[2] = 2;
    match.backdrop = 4;
    match.moves = {move_of("c3"), move_of("a1"), move_of("Wb2")};
    match.winner = 0;
    EXPECT_EQ(recording_text(match),
              "Kirr! recording 1\nseed 3141592653\nmode one-player\nlevel 3\ncharacters 0 2\nbackdrop 4\n"
              "c3\na1\nWb2\nresult unfinished\n");
    match.game_mode = 0;
    match.level[2] = 0;
    EXPECT_NE(recording_text(match).find("\nmode demo\nlevel 3 0\n"), std::string::npos);
}

TEST(recording, matches_one_after_another_are_read_back_as_written)
{
    match_record first;
    first.seed = 7;
    first.game_mode = 0;
    first.level[1] = 3;
    first.level[2] = 0;
    first.character[1] = 3;
    first.character[2] = 1;
    first.backdrop = 2;
    first.moves = {move_of("c3"), move_of("d2"), move_of("Wa4")};
    // Blank lines between matches and carriage returns at the line ends, as
    // an editor on another system may leave them, change nothing.
    std::string text = recording_text(first) + "\n\r\n" + SHORT_WIN;
    std::string with_returns;
    for (char c : text) with_returns += c == '\n' ? std::string("\r\n") : std::string(1, c);

    // A byte-order mark before the first line, as some editors save UTF-8.
    const std::string with_mark = "\xEF\xBB\xBF" + text;
    for (const std::string &t : {text, with_returns, with_mark}) {
        std::vector<match_record> matches;
        recording_fault fault;
        ASSERT_TRUE(read_recording(t, matches, fault)) << "line " << fault.line << ": " << fault.what;
        ASSERT_EQ(matches.size(), 2u);
        EXPECT_EQ(recording_text(matches[0]), recording_text(first));
        EXPECT_EQ(recording_text(matches[1]), SHORT_WIN);
        EXPECT_EQ(matches[0].level[1], 3);
        EXPECT_EQ(matches[0].level[2], 0);
        EXPECT_EQ(matches[1].seed, 18446744073709551615u);
        EXPECT_EQ(matches[1].game_mode, 2);
        EXPECT_EQ(matches[1].character[1], 1);
        EXPECT_EQ(matches[1].character[2], 3);
        EXPECT_EQ(matches[1].backdrop, 6);
        EXPECT_EQ(matches[1].winner, 1);
        ASSERT_EQ(matches[1].moves.size(), 5u);
        EXPECT_EQ(matches[1].moves[1].cell, cell_index(0, 1));
    }
}

// What each side was: a person, the computer at a level, or the person at
// the other computer. The sides line is written only when the mode and the
// levels do not already say it, so the kinds of match recorded before it
// existed are written as they always were; either way the sides read back
// as written.
TEST(recording, each_side_is_named_and_read_back)
{
    const match_side human{side_kind::human, 0}, peer{side_kind::peer, 0};
    auto level = [](int n) { return match_side{side_kind::computer, n}; };
    const struct {
        const char *name;
        int mode;
        int level_1, level_2;
        match_side side_1, side_2;
        const char *lines;  // the mode, level and sides lines written
    } cases[] = {
        {"two people", TWO_PLAYER_GAME, 2, 2, human, human, "mode two-player\nlevel 2\ncharacters"},
        {"one player", ONE_PLAYER_GAME, 3, 3, human, level(3), "mode one-player\nlevel 3\ncharacters"},
        {"demo of two levels", DEMO_GAME, 4, 1, level(4), level(1), "mode demo\nlevel 4 1\ncharacters"},
        {"network, here player 1", NETWORK_GAME, 0, 0, human, peer, "mode network\nlevel 0\ncharacters"},
        {"network, here player 2", NETWORK_GAME, 0, 0, peer, human,
         "mode network\nlevel 0\nsides peer human\ncharacters"},
        {"the computer first", TWO_PLAYER_GAME, 2, 0, level(2), human,
         "mode two-player\nlevel 2 0\nsides level-2 human\ncharacters"},
    };
    for (const auto &k : cases) {
        match_record match;
        match.game_mode = k.mode;
        match.level[1] = k.level_1;
        match.level[2] = k.level_2;
        match.side[1] = k.side_1;
        match.side[2] = k.side_2;
        match.moves = {move_of("c3")};
        std::string text = recording_text(match);
        EXPECT_NE(text.find(k.lines), std::string::npos) << k.name << ":\n" << text;
        std::vector<match_record> matches;
        recording_fault fault;
        ASSERT_TRUE(read_recording(text, matches, fault)) << k.name << ": line " << fault.line << ": " << fault.what;
        EXPECT_EQ(matches[0].game_mode, k.mode) << k.name;
        EXPECT_TRUE(named_side(matches[0], 1) == k.side_1) << k.name << ": " << side_word(named_side(matches[0], 1));
        EXPECT_TRUE(named_side(matches[0], 2) == k.side_2) << k.name << ": " << side_word(named_side(matches[0], 2));
        EXPECT_EQ(recording_text(matches[0]), text) << k.name;
    }
}

// A recording written before the sides line existed says who played by
// its mode and levels.
TEST(recording, an_old_recording_names_its_sides_by_its_mode)
{
    const struct {
        const char *mode_and_level;
        match_side side_1, side_2;
    } cases[] = {
        {"mode two-player\nlevel 3", {side_kind::human, 0}, {side_kind::human, 0}},
        {"mode one-player\nlevel 3", {side_kind::human, 0}, {side_kind::computer, 3}},
        {"mode demo\nlevel 2 4", {side_kind::computer, 2}, {side_kind::computer, 4}},
    };
    for (const auto &k : cases) {
        std::string text = std::string(SHORT_WIN);
        text.replace(text.find("mode two-player\nlevel 0"), std::string("mode two-player\nlevel 0").size(),
                     k.mode_and_level);
        std::vector<match_record> matches;
        recording_fault fault;
        ASSERT_TRUE(read_recording(text, matches, fault)) << k.mode_and_level << ": " << fault.what;
        EXPECT_FALSE(matches[0].side[1].has_value()) << k.mode_and_level;
        EXPECT_TRUE(named_side(matches[0], 1) == k.side_1) << k.mode_and_level;
        EXPECT_TRUE(named_side(matches[0], 2) == k.side_2) << k.mode_and_level;
        EXPECT_EQ(recording_text(matches[0]), text) << k.mode_and_level << ": written as it was";
    }
}

// SHORT_WIN with its line `line` (counted from 1) replaced by `by`; an
// empty `by` drops the line.
std::string short_win_with(int line, const std::string &by)
{
    std::string out;
    std::string text = SHORT_WIN;
    int n = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        ++n;
        std::string one = text.substr(start, end - start);
        if (n != line)
            out += one + "\n";
        else if (!by.empty())
            out += by + "\n";
        start = end + 1;
    }
    return out;
}

struct fault_case {
    const char *name;
    std::string text;
    int line;
    const char *what;  // a part of the message
};

TEST(recording, each_fault_is_reported_with_its_line)
{
    const std::string game_over_then = short_win_with(12, "b2\nresult player 1");
    const fault_case cases[] = {
        {"empty file", "", 1, "no match"},
        {"blank lines only", "\n\n\n", 3, "no match"},
        {"another file", "MIDI = 220\n", 1, "expected \"Kirr! recording 1\""},
        {"a later version", short_win_with(1, "Kirr! recording 2"), 1, "version 2"},
        {"no seed", short_win_with(2, ""), 2, "expected \"seed\""},
        {"a seed with a letter", short_win_with(2, "seed 12a"), 2, "seed is not a whole number"},
        {"a negative seed", short_win_with(2, "seed -1"), 2, "seed is not a whole number"},
        {"a seed past 64 bits", short_win_with(2, "seed 18446744073709551616"), 2, "seed is not a whole number"},
        {"an unknown mode", short_win_with(3, "mode three-player"), 3, "demo, one-player, two-player or network"},
        {"a level too high", short_win_with(4, "level 10"), 4, "level is not one from 0 to 9"},
        {"a bad second level", short_win_with(4, "level 1 x"), 4, "a level is not one from 0 to 9"},
        {"an unknown side", short_win_with(4, "level 0\nsides human robot"), 5, "two of human, peer or level-0"},
        {"one side", short_win_with(4, "level 0\nsides human"), 5, "two of human, peer or level-0"},
        {"a side's level too high", short_win_with(4, "level 0\nsides level-10 human"), 5, "level-0 to level-9"},
        {"sides before the level", short_win_with(4, "sides human human"), 4, "expected \"level\""},
        {"one character", short_win_with(5, "characters 1"), 5, "two characters"},
        {"a character past the roster", short_win_with(5, "characters 0 4"), 5, "character is not one from 0 to 3"},
        {"backdrop 0", short_win_with(6, "backdrop 0"), 6, "backdrop is not one from 1 to 6"},
        {"fields out of order", short_win_with(6, "level 2"), 6, "expected \"backdrop\""},
        {"not a move", short_win_with(8, "z9"), 8, "\"z9\" is neither a move nor a result"},
        {"a first wall without a piece", short_win_with(7, "Wa1"), 7, "no piece on the board"},
        {"a wall on pieces", short_win_with(9, "Wa1"), 9, "which holds pieces"},
        {"a piece on a wall", short_win_with(10, "Wc3\nc3"), 11, "piece on c3, where a wall stands"},
        {"a move after the end", game_over_then, 12, "a move after the match was over"},
        {"the wrong winner", short_win_with(12, "result player 2"), 12,
         "the result says player 2 but the moves give player 1"},
        {"a finished match called unfinished", short_win_with(12, "result unfinished"), 12,
         "says unfinished but the moves give player 1"},
        {"an unfinished match with a winner", short_win_with(11, ""), 11,
         "says player 1 but the moves give unfinished"},
        {"a result without its player", short_win_with(12, "result"), 12, "expected \"result player 1\""},
        {"no result at the end", short_win_with(12, ""), 11, "ends before the match's result"},
        {"a second match cut short", std::string(SHORT_WIN) + "Kirr! recording 1\nseed 1\n", 14, "ends before"},
        {"a NUL in a line", short_win_with(8, std::string("a2\0", 3)), 8, "NUL"},
        // A line of the file is quoted shortened, with its control bytes
        // escaped: nothing of it may reach the terminal as a command.
        {"a huge line", short_win_with(8, std::string(1000000, 'x')), 8,
         "\"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...\" is neither"},
        {"escape sequences", short_win_with(8, "\x1b]0;owned\x07\x1b[2J"), 8,
         "\"\\x1b]0;owned\\x07\\x1b[2J\" is neither"},
        {"a huge version", short_win_with(1, "Kirr! recording " + std::string(5000, '9')), 1,
         "version 999999999999999999999999999999999999999999999999999999999999..., this"},
    };
    for (const fault_case &c : cases) {
        std::vector<match_record> matches;
        recording_fault fault;
        EXPECT_FALSE(read_recording(c.text, matches, fault)) << c.name;
        EXPECT_EQ(fault.line, c.line) << c.name << ": " << fault.what;
        EXPECT_NE(fault.what.find(c.what), std::string::npos) << c.name << ": " << fault.what;
    }
}

TEST(recording, a_fourth_wall_is_refused)
{
    // Player 1 drops a piece, then walls on three empty cells while player 2
    // drops pieces far from them; the fourth wall is one too many.
    std::string text = "Kirr! recording 1\nseed 1\nmode two-player\nlevel 0\ncharacters 0 0\nbackdrop 1\n"
                       "c2\nf4\nWa1\nf3\nWa3\nf2\nWe1\nf1\nWb4\n";
    std::vector<match_record> matches;
    recording_fault fault;
    EXPECT_FALSE(read_recording(text, matches, fault));
    EXPECT_EQ(fault.line, 15);
    EXPECT_NE(fault.what.find("no walls left"), std::string::npos) << fault.what;
}

}  // namespace
