// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle ladder on the match screen: a position, the side the player
// plays, the goal, a title and the idea it teaches. The player drops as in
// a match; the other side answers with the best defence the exact search
// finds. A wrong drop is answered by the drop that refutes it, then the
// position returns. H walks the cursor to the solution's next move, U takes
// back, ESC opens the options band. Each puzzle solved moves the ladder on,
// and the count is kept in the settings.
#pragma once
#include <string>
#include <vector>

#include "match/board.h"
#include "rules/puzzle.h"

// The file of the ladder beside the game's other data.
constexpr const char *PUZZLE_FILE = "puzzles.txt";

// The ladder from the puzzle file; empty when it cannot be read.
std::vector<puzzle> load_puzzle_ladder();

// Plays the ladder from the first puzzle not yet solved, on the screen the
// match set-up prepared. Returns 1 to go back to the menu, 0 to quit.
int play_puzzles(const std::vector<puzzle> &ladder);

// The position of a puzzle as the board shows it: each cell's pieces,
// player 1's first.
board_position puzzle_position(const board_state &b);
