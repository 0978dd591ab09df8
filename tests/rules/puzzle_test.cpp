// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle ladder the game ships, proven again move by move, and the
// proof, the answers and the file format on small boards.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "rules/notation.h"
#include "rules/puzzle.h"

namespace {

std::vector<puzzle> shipped_ladder()
{
    std::ifstream in(KIRR_PUZZLE_SOURCE, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::vector<puzzle> ladder;
    int line = 0;
    EXPECT_TRUE(read_puzzles(text.str(), ladder, line)) << KIRR_PUZZLE_SOURCE << ":" << line;
    return ladder;
}

// Red (player 1) to move; blue's only piece is on the corner a4: one more
// there bursts it and takes it.
const char *CORNER_WIN =
    "puzzle\ntitle t\nidea i\nmover 1\ngoal win 1\nsolution a4\n"
    "row . . . . #3 .\nrow 1/0 . 1/0 . . .\nrow . . . . . .\nrow 0/1 . . . . .\nend\n";

puzzle read_one(const std::string &text)
{
    std::vector<puzzle> read;
    int line = 0;
    EXPECT_TRUE(read_puzzles(text, read, line)) << line;
    return read.empty() ? puzzle{} : read[0];
}

}  // namespace

TEST(ShippedPuzzles, EachHasExactlyOneFirstMoveThatReachesItsGoalWithinItsDepth)
{
    std::vector<puzzle> ladder = shipped_ladder();
    ASSERT_GE(ladder.size(), 40u);
    for (std::size_t k = 0; k < ladder.size(); ++k) {
        const puzzle &p = ladder[k];
        SCOPED_TRACE("puzzle " + std::to_string(k + 1) + ", " + p.title);
        std::vector<board_move> found = goal_moves(p);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(move_text(found[0]), move_text(p.solution));
        if (p.goal == PUZZLE_WIN) {
            EXPECT_TRUE(move_wins_within(p.board, p.mover, p.solution, p.depth));
            EXPECT_FALSE(wins_within(p.board, p.mover, p.depth - 1)) << "a quicker win than stated";
        } else {
            EXPECT_FALSE(move_wins_within(p.board, p.mover, p.solution, 1));
        }
        EXPECT_TRUE(puzzle_is_proven(p));
    }
}

TEST(ShippedPuzzles, TheFirstTenTeachTenDifferentIdeas)
{
    std::vector<puzzle> ladder = shipped_ladder();
    ASSERT_GE(ladder.size(), 10u);
    std::set<std::string> titles;
    for (int k = 0; k < 10; ++k) titles.insert(ladder[k].title);
    EXPECT_EQ(titles.size(), 10u);
    EXPECT_EQ(ladder[0].title, "A corner holds two");
}

TEST(PuzzleProof, TellsTheOneWinningDropFromWrongAndDoubleAnswers)
{
    puzzle p = read_one(CORNER_WIN);
    EXPECT_TRUE(puzzle_is_proven(p));

    puzzle wrong_solution = p;
    read_move("b1", wrong_solution.solution);
    EXPECT_FALSE(puzzle_is_proven(wrong_solution));

    // Red two on a3, one short: bursting it fills a4, which bursts in turn.
    puzzle two_ways = read_one(
        "puzzle\ntitle t\nidea i\nmover 1\ngoal win 1\nsolution a4\n"
        "row . . . . . .\nrow 1/0 . . . . .\nrow 2/0 . . . . .\nrow 0/1 . . . . .\nend\n");
    EXPECT_EQ(goal_moves(two_ways).size(), 2u);
    EXPECT_FALSE(puzzle_is_proven(two_ways));

    // Stated as a win in 2, it is a win in 1: the goal says too much.
    puzzle too_deep = p;
    too_deep.depth = 2;
    EXPECT_FALSE(puzzle_is_proven(too_deep));
}

// Every wrong first move of the shipped puzzles is answered by a drop that
// shows it wrong: for a survival the opponent's win, for a win a position
// with no win left in time. The right first move of a win in 2 is answered
// by a defence that still loses in time.
TEST(PuzzleAnswer, RefutesEveryWrongFirstMoveOfTheShippedPuzzles)
{
    for (const puzzle &p : shipped_ladder()) {
        SCOPED_TRACE(p.title + ", " + move_text(p.solution));
        for (int cell = 0; cell < CELLS; ++cell) {
            board_move move{cell, false};
            if (!may_play(p.board, p.mover, move)) continue;
            bool right = cell == p.solution.cell;
            board_state after = p.board;
            if (play_move(after, p.mover, move) == 0) {
                EXPECT_TRUE(right);
                continue;
            }
            if (right && p.goal == PUZZLE_SURVIVE) continue;
            board_move answer;
            ASSERT_TRUE(puzzle_answer(after, p.mover, p.goal, p.depth, right, answer));
            ASSERT_TRUE(may_play(after, 3 - p.mover, answer));
            board_state answered = after;
            bool over = play_move(answered, 3 - p.mover, answer) == 0;
            if (p.goal == PUZZLE_SURVIVE) {
                EXPECT_TRUE(over && winner_of(answered) == 3 - p.mover) << "after " << move_text(move);
            } else if (right) {
                EXPECT_TRUE(!over && wins_within(answered, p.mover, p.depth - 1));
            } else {
                EXPECT_TRUE(over ? winner_of(answered) != p.mover : !wins_within(answered, p.mover, p.depth - 1))
                    << "after " << move_text(move);
            }
        }
    }
}

TEST(PuzzleFile, WritesWhatItReadsAndRefusesMalformedBlocks)
{
    puzzle p = read_one(CORNER_WIN);
    std::vector<puzzle> again;
    int line = 0;
    ASSERT_TRUE(read_puzzles(puzzles_text({p}), again, line));
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(puzzles_text(again), puzzles_text({p}));

    const std::string base = CORNER_WIN;
    struct bad_case {
        std::string from, to;
        int line;
    } cases[] = {
        {"row 0/1 .", "row 0/2 .", 10},           // a corner holding two would have burst
        {"goal win 1", "goal draw 1", 5},         // no such goal
        {"solution a4", "solution Wa4", 6},       // puzzles drop pieces only
        {"row . . . . . .", "row . . . . .", 9},  // five cells
        {"idea i\n", "", 10},                     // a block without its idea
        {"end\n", "", 10},                        // an unfinished block
        {"mover 1", "mover 3", 4},                // no such player
    };
    for (const bad_case &c : cases) {
        std::string text = base;
        text.replace(text.find(c.from), c.from.size(), c.to);
        std::vector<puzzle> read;
        SCOPED_TRACE(text);
        EXPECT_FALSE(read_puzzles(text, read, line));
        EXPECT_EQ(line, c.line);
    }
}
