// SPDX-License-Identifier: GPL-3.0-or-later
// The recorded matches of tests/recordings replayed through the rules: each
// file reads without a fault (every move legal, the result the one the
// moves give), and ends on the board, scores and walls stated here.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "rules/computer.h"
#include "rules/move_random.h"
#include "rules/notation.h"
#include "rules/recording.h"

namespace {

// The folder of recordings, found from this file's own place in the tree.
std::string recordings_folder()
{
    std::string here = __FILE__;
    return here.substr(0, here.rfind("/rules/")) + "/recordings/";
}

std::string read_file(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A board row by row from the top, each cell "-" for empty, "w2" for a wall
// that takes two more pieces, or "a+b": a pieces of player 1 and b of
// player 2.
std::vector<std::string> board_rows(const board_state &b)
{
    std::vector<std::string> rows;
    for (int row = 0; row < ROWS; ++row) {
        std::string text;
        for (int column = 0; column < COLUMNS; ++column) {
            int cell = cell_index(column, row);
            if (column) text += " ";
            if (b.board[cell] < 0)
                text += "w" + std::to_string(-b.board[cell]);
            else if (b.board[cell] == 0)
                text += "-";
            else
                text += std::to_string(b.owned_count[1][cell]) + "+" + std::to_string(b.owned_count[2][cell]);
        }
        rows.push_back(text);
    }
    return rows;
}

// The most passes of explosions one drop of the match set off.
int longest_chain(const match_record &match)
{
    board_state b;
    empty_board(b);
    int player = 1, longest = 0;
    for (const board_move &move : match.moves) {
        move_record record;
        play_move(b, player, move, &record);
        int passes = 0;
        for (const pass_record &pass : record.passes) passes += pass.exploded;
        if (passes > longest) longest = passes;
        player = 3 - player;
    }
    return longest;
}

int walls_dropped(const match_record &match, int player)
{
    int walls = 0;
    for (std::size_t i = player - 1; i < match.moves.size(); i += 2) walls += match.moves[i].wall;
    return walls;
}

struct recorded_match {
    const char *file;
    int game_mode;
    int level_1, level_2;
    std::size_t moves;
    int winner;
    int score_1, score_2;
    int walls_left_1, walls_left_2;
    int longest_chain;
    std::vector<std::string> final_board;
};

void PrintTo(const recorded_match &m, std::ostream *out) { *out << m.file; }

const recorded_match RECORDED[] = {
    {"hard_against_random.kirr", 0, 3, 0, 53, 1, 41, 0, 3, 0, 8,
     {"1+0 1+0 2+0 2+0 - 2+0", "3+0 3+0 2+0 2+0 2+0 2+0", "- 3+0 3+0 2+0 1+0 2+0", "1+0 1+0 3+0 - 3+0 -"}},
    {"medium_against_easy.kirr", 0, 2, 1, 55, 1, 43, 0, 1, 2, 15,
     {"1+0 2+0 1+0 2+0 3+0 -", "2+0 3+0 2+0 3+0 - 2+0", "2+0 1+0 3+0 3+0 2+0 2+0", "- 2+0 2+0 2+0 2+0 1+0"}},
    {"two_humans_with_walls.kirr", 2, 0, 0, 60, 2, 0, 40, 1, 0, 11,
     {"0+1 0+1 0+2 - 0+3 0+1", "0+2 0+4 - 0+4 0+2 0+2", "0+2 0+3 0+2 0+3 0+2 -", "- 0+2 0+1 0+1 - 0+2"}},
    {"decided_by_a_wall.kirr", 2, 0, 0, 52, 1, 29, 0, 0, 0, 22,
     {"- 1+0 - 2+0 2+0 1+0", "1+0 1+0 3+0 3+0 1+0 2+0", "w1 1+0 2+0 2+0 2+0 -", "- - 2+0 - 2+0 1+0"}},
    {"longest_chain.kirr", 2, 0, 0, 54, 2, 0, 42, 1, 2, 42,
     {"0+1 0+2 0+1 0+2 0+2 -", "0+2 0+5 - 0+4 - 0+3", "0+4 - 0+4 - 0+4 0+1", "- 0+2 0+2 0+1 0+2 -"}},
};

class recorded_matches : public ::testing::TestWithParam<recorded_match> {};

TEST_P(recorded_matches, replay_to_the_recorded_result_and_final_board)
{
    const recorded_match &m = GetParam();
    std::string text = read_file(recordings_folder() + m.file);
    ASSERT_FALSE(text.empty()) << recordings_folder() + m.file;
    std::vector<match_record> matches;
    recording_fault fault;
    ASSERT_TRUE(read_recording(text, matches, fault)) << m.file << ":" << fault.line << ": " << fault.what;
    ASSERT_EQ(matches.size(), 1u);
    const match_record &match = matches[0];
    EXPECT_EQ(match.game_mode, m.game_mode);
    EXPECT_EQ(match.level[1], m.level_1);
    EXPECT_EQ(match.level[2], m.level_2);
    EXPECT_EQ(match.winner, m.winner);

    board_state b;
    int winner;
    EXPECT_EQ(play_recorded_moves(match, b, winner), m.moves);
    EXPECT_EQ(match.moves.size(), m.moves);
    EXPECT_EQ(winner, m.winner);
    EXPECT_EQ(b.score[1], m.score_1);
    EXPECT_EQ(b.score[2], m.score_2);
    EXPECT_EQ(b.walls_left[1], m.walls_left_1);
    EXPECT_EQ(b.walls_left[2], m.walls_left_2);
    EXPECT_EQ(board_rows(b), m.final_board);
    EXPECT_EQ(longest_chain(match), m.longest_chain);
    // Writing the match gives the file back, line for line.
    EXPECT_EQ(recording_text(match), text);
}

INSTANTIATE_TEST_SUITE_P(files, recorded_matches, ::testing::ValuesIn(RECORDED));

// Between two computers every recorded move is the one its level chooses
// from the match's seed: the seed in the file gives the match again.
TEST(recorded_matches, the_computers_moves_follow_from_the_seed)
{
    for (const char *file : {"hard_against_random.kirr", "medium_against_easy.kirr"}) {
        std::vector<match_record> matches;
        recording_fault fault;
        ASSERT_TRUE(read_recording(read_file(recordings_folder() + file), matches, fault)) << file;
        const match_record &match = matches[0];
        ASSERT_EQ(match.game_mode, 0) << file;
        board_state b;
        empty_board(b);
        int player = 1;
        for (std::size_t i = 0; i < match.moves.size(); ++i) {
            move_random r = move_random_for(match.seed, static_cast<int>(i));
            board_move chosen = choose_move(b, player, match.level[player], r);
            ASSERT_EQ(move_text(chosen), move_text(match.moves[i])) << file << " move " << i + 1;
            play_move(b, player, chosen);
            player = 3 - player;
        }
    }
}

// What each file is there to show, beyond replaying.
TEST(recorded_matches, two_humans_both_drop_walls)
{
    std::vector<match_record> matches;
    recording_fault fault;
    ASSERT_TRUE(read_recording(read_file(recordings_folder() + "two_humans_with_walls.kirr"), matches, fault));
    EXPECT_GE(walls_dropped(matches[0], 1), 2);
    EXPECT_GE(walls_dropped(matches[0], 2), 2);
}

TEST(recorded_matches, the_wall_decides_the_last_move)
{
    // Before the winning drop, walls stand on the board; with them taken off
    // the same drop does not win.
    std::vector<match_record> matches;
    recording_fault fault;
    ASSERT_TRUE(read_recording(read_file(recordings_folder() + "decided_by_a_wall.kirr"), matches, fault));
    match_record before = matches[0];
    board_move last = before.moves.back();
    before.moves.pop_back();
    board_state b;
    int winner;
    ASSERT_EQ(play_recorded_moves(before, b, winner), before.moves.size());
    ASSERT_EQ(winner, 0);
    int player = before.moves.size() % 2 == 0 ? 1 : 2;
    board_state with_walls = b;
    EXPECT_EQ(play_move(with_walls, player, last), 0) << "the last drop wins with the walls standing";
    int walls = 0;
    for (int cell = 0; cell < CELLS; ++cell)
        if (b.board[cell] < 0) {
            b.board[cell] = 0;
            ++walls;
        }
    EXPECT_GT(walls, 0);
    EXPECT_EQ(play_move(b, player, last), 1) << "without the walls the same drop does not end the match";
}

}  // namespace
