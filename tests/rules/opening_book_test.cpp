// SPDX-License-Identifier: GPL-3.0-or-later
// The opening book: every line it names is a game's start the rules allow,
// every reply a legal move there, and it answers those boards only.
#include <gtest/gtest.h>

#include <string>

#include "rules/expert.h"
#include "rules/notation.h"
#include "rules/opening_book.h"
#include "rules/rules.h"

namespace {

TEST(opening_book_test, every_line_is_a_legal_start_and_every_reply_a_legal_move)
{
    ASSERT_GT(OPENING_BOOK_SIZE, 0);
    ASSERT_STREQ(OPENING_BOOK[0].moves, "") << "the book opens the game";
    for (int k = 0; k < OPENING_BOOK_SIZE; ++k) {
        const book_line &line = OPENING_BOOK[k];
        board_state b;
        int player;
        ASSERT_TRUE(board_of_line(line.moves, b, player)) << "line \"" << line.moves << "\"";
        board_move reply;
        ASSERT_TRUE(read_move(line.reply, reply)) << "line \"" << line.moves << "\"";
        EXPECT_TRUE(may_play(b, player, reply)) << "line \"" << line.moves << "\": " << line.reply;
        board_move found;
        ASSERT_TRUE(opening_book_move(b, player, found)) << "line \"" << line.moves << "\"";
        EXPECT_EQ(move_text(found), line.reply) << "line \"" << line.moves << "\"";
        for (int j = 0; j < k; ++j)
            EXPECT_STRNE(OPENING_BOOK[j].moves, line.moves) << "a board is named once";
    }
}

// Boards next to the book's: the same pieces with the other player to move,
// a wall fewer, a piece more of the other's, a line the book leaves out,
// and a board with more pieces than any line makes.
TEST(opening_book_test, boards_the_book_does_not_name_get_no_answer)
{
    board_state first;
    int player;
    ASSERT_TRUE(board_of_line(OPENING_BOOK[1].moves, first, player));
    board_move move;
    EXPECT_FALSE(opening_book_move(first, 3 - player, move)) << "the other player to move";

    board_state fewer_walls = first;
    --fewer_walls.walls_left[player];
    EXPECT_FALSE(opening_book_move(fewer_walls, player, move)) << "a wall fewer";

    board_state changed_hands = first;
    for (int cell = 0; cell < CELLS; ++cell)
        if (changed_hands.owned_count[1][cell] > 0) {
            changed_hands.owned_count[1][cell] = 0;
            changed_hands.owned_count[2][cell] = 1;
            changed_hands.score[1] = 0;
            changed_hands.score[2] = 1;
        }
    EXPECT_FALSE(opening_book_move(changed_hands, player, move)) << "the piece is the other's";

    // Player 1's second move is named only after the book's own first.
    board_move book_first;
    ASSERT_TRUE(read_move(OPENING_BOOK[0].reply, book_first));
    int other_first = book_first.cell == 9 ? 10 : 9;
    std::string off_book = cell_text(other_first) + " " + cell_text(other_first == 9 ? 14 : 13);
    board_state b;
    ASSERT_TRUE(board_of_line(off_book.c_str(), b, player));
    EXPECT_FALSE(opening_book_move(b, player, move)) << off_book;

    ASSERT_TRUE(board_of_line("b2 e3 c2 d3 b3 e2", b, player));
    EXPECT_FALSE(opening_book_move(b, player, move)) << "past the book's lines";
}

// The Expert plays the book's move where it has one, and searches where it
// has none or is told not to use it.
TEST(opening_book_test, the_expert_plays_the_book_only_where_it_names_the_board)
{
    expert_budget budget;
    budget.node_limit = 20000;
    for (int k = 0; k < OPENING_BOOK_SIZE; ++k) {
        board_state b;
        int player;
        ASSERT_TRUE(board_of_line(OPENING_BOOK[k].moves, b, player));
        expert_result found = expert_move(b, player, budget, 5);
        EXPECT_EQ(move_text(found.move), OPENING_BOOK[k].reply) << "line \"" << OPENING_BOOK[k].moves << "\"";
        EXPECT_EQ(found.nodes, 0) << "no search on a book board";
    }
    expert_budget no_book = budget;
    no_book.use_book = false;
    board_state empty;
    empty_board(empty);
    EXPECT_GT(expert_move(empty, 1, no_book, 5).nodes, 0);
}

}  // namespace
