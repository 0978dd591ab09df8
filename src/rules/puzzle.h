// SPDX-License-Identifier: GPL-3.0-or-later
// Puzzles: a position, the side to move and a goal, with the one first
// move that reaches it proven by an exact search of every drop. The goal is
// a win within a number of the mover's own moves, or to survive: after
// every other drop the opponent wins at once. Puzzle positions have no
// walls left to build, so every move is a piece on a cell that is no wall.
#pragma once
#include <string>
#include <vector>

#include "rules/rules.h"

enum puzzle_goal { PUZZLE_WIN, PUZZLE_SURVIVE };

struct puzzle {
    board_state board;
    int mover = 1;            // the player the puzzle asks to move
    puzzle_goal goal = PUZZLE_WIN;
    int depth = 1;            // win: the mover's moves; survive: the opponent's moves withstood
    board_move solution{};    // the one first move that reaches the goal
    std::string title;        // a few words
    std::string idea;         // one line that says what it teaches
};

// Whether the player to move can force a win within `moves` of its own
// moves, whatever the opponent answers.
bool wins_within(const board_state &b, int player, int moves);

// Whether the player's move keeps a forced win within `moves` of its own
// moves (that one included): it wins at once, or every answer leaves a
// forced win within moves - 1.
bool move_wins_within(const board_state &b, int player, board_move move, int moves);

// Whether the player's move survives `moves` of the opponent's moves: the
// move does not lose, and the opponent cannot then force a win within
// `moves` of its own moves.
bool move_survives(const board_state &b, int player, board_move move, int moves);

// Whether the move reaches the puzzle's goal from this board, with `depth`
// moves of the goal left.
bool move_meets_goal(const board_state &b, int player, puzzle_goal goal, int depth, board_move move);

// The moves of the mover that reach the goal from the puzzle's position.
std::vector<board_move> goal_moves(const puzzle &p);

// Whether the puzzle is sound: exactly one first move reaches the goal,
// and it is the stated solution; a win in N has no win in fewer moves.
bool puzzle_is_proven(const puzzle &p);

// The opponent's answer to the mover's move in a puzzle. After a right
// move, the best defence: an answer that puts the loss furthest off (the
// first in board order among equals). After a wrong move, the refutation:
// a winning drop if there is one, otherwise an answer after which the goal
// is out of reach. False when the move ended the game.
bool puzzle_answer(const board_state &after_move, int mover, puzzle_goal goal, int depth, bool move_was_right,
                   board_move &answer);

// The goal as the puzzle screen states it: "Win in 1", "Win in 2",
// "Survive: every other drop loses".
std::string goal_text(puzzle_goal goal, int depth);

// The puzzle file: blocks of "key value" lines, one block a puzzle, the
// board as four rows of six cells ("." empty, "#n" a wall that absorbs n
// more, "a/b" player 1's and player 2's pieces), lines starting with ';'
// and blank lines between blocks ignored.
std::string puzzles_text(const std::vector<puzzle> &puzzles);
// False, with the line number in `error_line`, when the text is not a
// well-formed puzzle file.
bool read_puzzles(const std::string &text, std::vector<puzzle> &puzzles, int &error_line);
