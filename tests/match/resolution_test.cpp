// SPDX-License-Identifier: GPL-3.0-or-later
// The chain reaction, pass by pass: on a board value, who owns the pieces
// afterwards, which cells explode in which pass and when the game is over;
// in the match, driven without the timer, the same board, what the board
// layer shows and how many steps the mover's fighter takes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/board.h"
#include "support/test_position.h"
#include "match/chain_view.h"
#include "match/victory.h"
#include "fighters/fighters.h"
#include "present/allegro.h"
#include "present/catalogue.h"
#include "present/layers.h"
#include "support/board_pixels.h"
#include "support/game_fixture.h"

namespace {

struct cell_setup {
    int column, row;
    int pieces_1, pieces_2;  // owned by player 1 and player 2
    int wall = 0;            // -3..-1 for a wall cell
};

struct cell_expect {
    int column, row;
    int value, pieces_1, pieces_2;
};

// The layout on a board value: player 1's pieces first, then player 2's.
board_state laid_out(const std::vector<cell_setup> &cells)
{
    board_state b;
    empty_board(b);
    for (const cell_setup &s : cells) {
        int i = cell_index(s.column, s.row);
        if (s.wall) b.board[i] = s.wall;
        for (int n = 0; n < s.pieces_1; ++n) add_piece_to(b, i, 1);
        for (int n = 0; n < s.pieces_2; ++n) add_piece_to(b, i, 2);
    }
    return b;
}

// The same layout in the match, drawn on the board layer.
void lay_out(const std::vector<cell_setup> &cells)
{
    for (const cell_setup &s : cells) {
        int i = cell_index(s.column, s.row);
        if (s.wall) {
            test_board.board[i] = s.wall;
            draw_wall_cell(s.column, s.row);
            continue;
        }
        for (int n = 0; n < s.pieces_1; ++n) add_piece(s.column, s.row, PIECE_PICTURE_1, 1);
        for (int n = 0; n < s.pieces_2; ++n) add_piece(s.column, s.row, PIECE_PICTURE_2, 2);
    }
}

// Between passes the counts must agree with the board.
void expect_consistent_counts(const board_state &b, int pass)
{
    int sums[3] = {0, 0, 0};
    for (int i = 0; i < CELLS; ++i) {
        if (b.board[i] < 0) {
            EXPECT_EQ(b.owned_count[1][i] + b.owned_count[2][i], 0) << "wall cell " << i << ", pass " << pass;
        } else {
            EXPECT_LT(b.board[i], capacity[i] + 10) << "cell " << i << " still marked after pass " << pass;
            EXPECT_EQ(b.owned_count[1][i] + b.owned_count[2][i], b.board[i]) << "cell " << i << ", pass " << pass;
        }
        sums[1] += b.owned_count[1][i];
        sums[2] += b.owned_count[2][i];
    }
    EXPECT_EQ(b.score[1], sums[1]) << "pass " << pass;
    EXPECT_EQ(b.score[2], sums[2]) << "pass " << pass;
}

void expect_same_board(const board_state &a, const board_state &b)
{
    for (int i = 0; i < CELLS; ++i) {
        EXPECT_EQ(a.board[i], b.board[i]) << "cell " << i;
        EXPECT_EQ(a.owned_count[1][i], b.owned_count[1][i]) << "cell " << i;
        EXPECT_EQ(a.owned_count[2][i], b.owned_count[2][i]) << "cell " << i;
    }
    for (int player = 1; player <= 2; ++player) {
        EXPECT_EQ(a.score[player], b.score[player]) << "player " << player;
        EXPECT_EQ(a.walls_left[player], b.walls_left[player]) << "player " << player;
    }
}

// What the board layer must show for a cell's value: the backdrop when
// empty, the wall's stage on a wall, a piece in the first quadrant else.
void expect_cell_pictures_follow_values()
{
    for (int c = 0; c < COLUMNS; ++c)
        for (int r = 0; r < ROWS; ++r) {
            int v = cell_value(c, r);
            if (v == 0) {
                EXPECT_EQ(cell_shows(c, r), std::vector<std::string>(4, "backdrop")) << "cell " << c << "," << r;
            } else if (v < 0) {
                EXPECT_EQ(cell_shows(c, r), std::vector<std::string>(4, shows_object(wall_picture(v))))
                    << "cell " << c << "," << r;
            } else {
                std::string first = quadrant_shows(c, r, BOTTOM_RIGHT);
                EXPECT_TRUE(first == shows_object(PIECE_PICTURE_1) || first == shows_object(PIECE_PICTURE_2))
                    << "cell " << c << "," << r << " shows " << first;
            }
            EXPECT_EQ(outline_pixel_count(c, r) > 0, v == cell_capacity(c, r) - 1) << "outline of " << c << "," << r;
        }
}

// One pass in the match; true if the mover's fighter stepped (the other
// fighter takes frame 2 on every step).
bool pass_with_step(int mover, bool shift_held, chain_view_state &state, bool &another_pass)
{
    fighters[3 - mover].frame = -1;
    another_pass = run_pass_under_test(mover, shift_held, state);
    return fighters[3 - mover].frame == STRUCK_FRAME;
}

struct settled {
    int result, passes, fighter_steps;
};

// The rules' passes on a board value, counted.
settled settle_value(board_state &b, int mover)
{
    settled s{1, 0, 0};
    bool another_pass = true;
    while (another_pass && s.passes < 50) {
        mark_full_cells(b);
        another_pass = explode_marked_cells(b, mover, s.result, nullptr);
        ++s.passes;
        expect_consistent_counts(b, s.passes);
    }
    return s;
}

// The match's resolution loop without the frame and the wait.
settled settle_match(int mover)
{
    chain_view_state state;
    settled s{0, 0, 0};
    bool another_pass = true;
    while (another_pass && s.passes < 50) {
        s.fighter_steps += pass_with_step(mover, false, state, another_pass);
        ++s.passes;
        expect_consistent_counts(test_board, s.passes);
    }
    s.result = state.result;
    return s;
}

struct resolution_case {
    const char *name;
    int mover;
    std::vector<cell_setup> start;
    std::vector<cell_expect> end;  // every cell not listed ends empty
    int score_1, score_2;
    int result, passes, fighter_steps;
    int winner = 0;  // the winner the banner names, when the game is over
};

void PrintTo(const resolution_case &k, std::ostream *out) { *out << k.name; }

class resolution_cases : public game_test, public ::testing::WithParamInterface<resolution_case> {};

// The rules on a board value end with the expected board; the match, laid
// out and resolved the same way, ends with the same board, draws what it
// holds and steps the fighter once a pass while cells explode.
TEST_P(resolution_cases, ends_with_the_expected_board)
{
    const resolution_case &k = GetParam();
    board_state b = laid_out(k.start);
    settled s = settle_value(b, k.mover);

    std::vector<int> value(CELLS, 0), p1(CELLS, 0), p2(CELLS, 0);
    for (const cell_expect &e : k.end) {
        int i = cell_index(e.column, e.row);
        value[i] = e.value;
        p1[i] = e.pieces_1;
        p2[i] = e.pieces_2;
    }
    for (int c = 0; c < COLUMNS; ++c)
        for (int r = 0; r < ROWS; ++r) {
            int i = cell_index(c, r);
            EXPECT_EQ(b.board[i], value[i]) << "value of cell " << c << "," << r;
            EXPECT_EQ(b.owned_count[1][i], p1[i]) << "player 1's pieces in cell " << c << "," << r;
            EXPECT_EQ(b.owned_count[2][i], p2[i]) << "player 2's pieces in cell " << c << "," << r;
        }
    EXPECT_EQ(b.score[1], k.score_1);
    EXPECT_EQ(b.score[2], k.score_2);
    EXPECT_EQ(s.result, k.result);
    EXPECT_EQ(s.passes, k.passes);
    if (k.result == 0) {
        EXPECT_EQ(winner_of(b), k.winner);
    }

    board_state whole = laid_out(k.start);
    EXPECT_EQ(settle_board(whole, k.mover), k.result) << "in one call";
    expect_same_board(whole, b);

    blit(backdrop, board_layer, 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);  // the board as a match starts it
    lay_out(k.start);
    settled shown = settle_match(k.mover);
    expect_same_board(test_board, b);
    EXPECT_EQ(shown.result, k.result);
    EXPECT_EQ(shown.passes, k.passes);
    EXPECT_EQ(shown.fighter_steps, k.fighter_steps);
    expect_cell_pictures_follow_values();
    if (k.result == 0) {
        EXPECT_EQ(winner_of(test_board), k.winner);
    }
}

INSTANTIATE_TEST_SUITE_P(
    boards, resolution_cases,
    ::testing::Values(
        resolution_case{"nothing_full_no_explosion_even_with_a_player_off_the_board",
                        1, {{0, 0, 1, 0}}, {{0, 0, 1, 1, 0}}, 1, 0, 1, 1, 0},
        resolution_case{"corner_on_corner_second_move_player_2_wins",
                        2, {{0, 0, 1, 1}}, {{1, 0, 1, 0, 1}, {0, 1, 1, 0, 1}}, 0, 2, 0, 1, 1, 2},
        resolution_case{"neighbours_keep_their_owner_until_they_explode",
                        1,
                        {{0, 0, 2, 0}, {1, 0, 0, 1}, {0, 1, 0, 1}, {5, 3, 0, 1}},
                        {{1, 0, 2, 1, 1}, {0, 1, 2, 1, 1}, {5, 3, 1, 0, 1}},
                        2, 3, 1, 2, 2},
        resolution_case{"explosion_of_the_other_players_cell_counts_for_the_mover",
                        1,
                        {{5, 0, 0, 2}, {3, 3, 1, 1}},
                        {{4, 0, 1, 1, 0}, {5, 1, 1, 1, 0}, {3, 3, 2, 1, 1}},
                        3, 1, 1, 2, 2},
        resolution_case{"surplus_of_five_stays_for_the_mover",
                        1,
                        {{2, 1, 2, 3}, {5, 3, 0, 1}},
                        {{2, 1, 1, 1, 0}, {1, 1, 1, 1, 0}, {3, 1, 1, 1, 0}, {2, 0, 1, 1, 0}, {2, 2, 1, 1, 0},
                         {5, 3, 1, 0, 1}},
                        5, 1, 1, 2, 2},
        resolution_case{"surplus_of_two_stays_for_the_mover",
                        2,
                        {{2, 1, 4, 2}, {5, 3, 1, 0}},
                        {{2, 1, 2, 0, 2}, {1, 1, 1, 0, 1}, {3, 1, 1, 0, 1}, {2, 0, 1, 0, 1}, {2, 2, 1, 0, 1},
                         {5, 3, 1, 1, 0}},
                        1, 6, 1, 2, 2},
        resolution_case{"cell_filled_by_a_throw_explodes_in_the_next_pass",
                        1,
                        {{0, 0, 2, 0}, {1, 0, 2, 0}, {5, 3, 0, 1}},
                        {{0, 0, 1, 1, 0}, {0, 1, 1, 1, 0}, {2, 0, 1, 1, 0}, {1, 1, 1, 1, 0}, {5, 3, 1, 0, 1}},
                        4, 1, 1, 3, 3},
        resolution_case{"marked_cell_keeps_pieces_thrown_into_it_as_surplus",
                        1,
                        {{0, 0, 2, 0}, {1, 0, 1, 2}, {5, 3, 0, 1}},
                        {{0, 0, 1, 1, 0}, {0, 1, 1, 1, 0}, {1, 0, 1, 1, 0}, {2, 0, 1, 1, 0}, {1, 1, 1, 1, 0},
                         {5, 3, 1, 0, 1}},
                        5, 1, 1, 2, 2},
        resolution_case{"walls_absorb_the_thrown_pieces",
                        1,
                        {{0, 0, 2, 0}, {1, 0, 0, 0, -3}, {0, 1, 0, 0, -1}, {5, 0, 1, 0}, {5, 3, 0, 1}},
                        {{1, 0, -2, 0, 0}, {5, 0, 1, 1, 0}, {5, 3, 1, 0, 1}},
                        1, 1, 1, 2, 2},
        resolution_case{"walls_take_the_movers_last_pieces_player_2_wins",
                        1,
                        {{0, 0, 2, 0}, {1, 0, 0, 0, -2}, {0, 1, 0, 0, -3}, {5, 3, 0, 1}},
                        {{1, 0, -1, 0, 0}, {0, 1, -2, 0, 0}, {5, 3, 1, 0, 1}},
                        0, 1, 0, 1, 1, 2},
        resolution_case{"walls_leave_both_scores_at_zero",
                        1,
                        {{0, 0, 1, 1}, {1, 0, 0, 0, -1}, {0, 1, 0, 0, -1}},
                        {},
                        0, 0, 0, 1, 1, 2},
        resolution_case{"four_full_neighbours_all_throw_one_back",
                        1,
                        {{2, 1, 4, 0}, {1, 1, 0, 3}, {3, 1, 0, 3}, {2, 0, 0, 2}, {2, 2, 0, 3}, {5, 3, 0, 1}},
                        {{2, 1, 0, 0, 0}, {1, 1, 1, 1, 0}, {3, 1, 1, 1, 0}, {2, 0, 1, 1, 0}, {2, 2, 1, 1, 0},
                         {0, 1, 1, 1, 0}, {1, 0, 2, 2, 0}, {1, 2, 2, 2, 0}, {3, 0, 2, 2, 0}, {3, 2, 2, 2, 0},
                         {4, 1, 1, 1, 0}, {2, 3, 1, 1, 0}, {5, 3, 1, 0, 1}},
                        15, 1, 1, 4, 4}),
    [](const auto &info) { return std::string(info.param.name); });

using resolution_test = game_test;

// A pass of the rules on a board value, as the match runs it.
bool rules_pass(board_state &b, int mover, int &result)
{
    mark_full_cells(b);
    return explode_marked_cells(b, mover, result, nullptr);
}

TEST(rules_test, marking_adds_ten_to_full_cells_only)
{
    board_state b = laid_out({{0, 0, 2, 0}, {1, 0, 2, 0}, {2, 1, 3, 2}, {3, 3, 0, 0, -3}});
    EXPECT_TRUE(mark_full_cells(b));
    EXPECT_EQ(b.board[cell_index(0, 0)], 12);
    EXPECT_EQ(b.board[cell_index(1, 0)], 2);
    EXPECT_EQ(b.board[cell_index(2, 1)], 15);
    EXPECT_EQ(b.board[cell_index(3, 3)], -3);
    b = laid_out({{1, 0, 2, 0}, {3, 3, 0, 0, -1}});
    EXPECT_FALSE(mark_full_cells(b));
    EXPECT_EQ(b.board[cell_index(1, 0)], 2);
}

// A throw fills a cell later in the scan order: it waits for the next pass.
TEST(rules_test, a_cell_filled_during_the_scan_waits_for_the_next_pass)
{
    board_state b = laid_out({{0, 0, 2, 0}, {1, 0, 2, 0}, {5, 3, 0, 1}});
    int result = 1;
    EXPECT_TRUE(rules_pass(b, 1, result));
    EXPECT_EQ(b.board[cell_index(0, 0)], 0);
    EXPECT_EQ(b.board[cell_index(1, 0)], 3) << "full now, but not exploded in the pass that filled it";
    EXPECT_TRUE(rules_pass(b, 1, result));
    EXPECT_EQ(b.board[cell_index(1, 0)], 0);
    EXPECT_EQ(b.board[cell_index(0, 0)], 1);
    EXPECT_FALSE(rules_pass(b, 1, result));
    EXPECT_EQ(result, 1);
}

TEST(rules_test, four_neighbours_explode_together_in_the_second_pass)
{
    board_state b = laid_out({{2, 1, 4, 0}, {1, 1, 0, 3}, {3, 1, 0, 3}, {2, 0, 0, 2}, {2, 2, 0, 3}, {5, 3, 0, 1}});
    const int neighbours[] = {cell_index(1, 1), cell_index(3, 1), cell_index(2, 0), cell_index(2, 2)};
    int result = 1;
    rules_pass(b, 1, result);
    for (int i : neighbours) EXPECT_EQ(b.board[i], capacity[i]) << "cell " << i;
    rules_pass(b, 1, result);
    for (int i : neighbours) EXPECT_EQ(b.board[i], 0) << "cell " << i;
    EXPECT_EQ(b.board[cell_index(2, 1)], 4) << "one piece back from each neighbour";
    EXPECT_EQ(b.owned_count[1][cell_index(2, 1)], 4);
}

// The changes of a pass come in the order the match draws them: the
// explosion, its throws left, right, up, down, then its surplus.
TEST(rules_test, a_pass_notes_each_explosion_then_its_throws_then_its_surplus)
{
    board_state b = laid_out({{2, 0, 1, 0}, {2, 1, 1, 4}, {5, 3, 1, 0}});
    board_changes changes;
    int result = 1;
    mark_full_cells(b);
    explode_marked_cells(b, 2, result, &changes);
    const board_change expected[] = {
        {CELL_EXPLODED, cell_index(2, 1), 0}, {PIECE_ADDED, cell_index(1, 1), 1},
        {PIECE_ADDED, cell_index(3, 1), 1},   {PIECE_ADDED, cell_index(2, 0), 2},
        {PIECE_ADDED, cell_index(2, 2), 1},   {PIECE_ADDED, cell_index(2, 1), 1},
    };
    ASSERT_EQ(changes.count, 6);
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(changes.change[k].kind, expected[k].kind) << "change " << k;
        EXPECT_EQ(changes.change[k].cell, expected[k].cell) << "change " << k;
        EXPECT_EQ(changes.change[k].value, expected[k].value) << "change " << k;
    }
    // A wall worn by a throw is noted with its new stage.
    changes.count = 0;
    board_state w = laid_out({{0, 0, 2, 0}, {1, 0, 0, 0, -2}, {5, 3, 0, 1}});
    mark_full_cells(w);
    explode_marked_cells(w, 1, result, &changes);
    ASSERT_EQ(changes.count, 3);
    EXPECT_EQ(changes.change[1].kind, WALL_WORN);
    EXPECT_EQ(changes.change[1].value, -1);
}

TEST_F(resolution_test, exploded_cell_is_redrawn_with_its_surplus_from_the_first_quadrant)
{
    lay_out({{2, 1, 0, 5}, {0, 0, 0, 1}, {5, 3, 1, 0}});  // outlined, five pieces of player 2
    chain_view_state state;
    run_pass_under_test(1, false, state);
    const std::string backdrop = "backdrop";
    EXPECT_EQ(cell_shows(2, 1),
              (std::vector<std::string>{backdrop, backdrop, backdrop, shows_object(PIECE_PICTURE_1)}));
    EXPECT_EQ(outline_pixel_count(2, 1), 0) << "the outline goes with the explosion";
    EXPECT_EQ(cell_value(2, 1), 1);
    EXPECT_EQ(test_board.owned_count[1][cell_index(2, 1)], 1);
    EXPECT_EQ(test_board.owned_count[2][cell_index(2, 1)], 0);
    // A neighbour that was empty shows the mover's piece in its first quadrant.
    EXPECT_EQ(quadrant_shows(2, 0, BOTTOM_RIGHT), shows_object(PIECE_PICTURE_1));
}

// After a game-over test the scan goes on: every later explosion sets the
// another-pass flag again and repeats the test, and the result stays 0.
TEST(rules_test, game_over_stays_over_while_later_cells_explode)
{
    const struct {
        const char *name;
        std::vector<cell_setup> start;
        bool another_pass;
        int score_1, score_2;
    } cases[] = {
        // Player 2 loses its last piece first; the later explosion leaves it at 0.
        {"loser_stays_at_zero", {{0, 0, 1, 1}, {5, 3, 2, 0}}, false, 4, 0},
        // The mover loses its last pieces into walls, then wins pieces back
        // from a later explosion: both scores are above 0 again.
        {"mover_wins_pieces_back",
         {{0, 0, 2, 0}, {1, 0, 0, 0, -3}, {0, 1, 0, 0, -3}, {5, 3, 0, 2}, {3, 3, 0, 1}},
         true, 2, 1},
    };
    for (auto &k : cases) {
        board_state b = laid_out(k.start);
        int result = 1;
        bool another = rules_pass(b, 1, result);
        EXPECT_EQ(result, 0) << k.name;
        EXPECT_EQ(b.board[cell_index(5, 3)], 0) << k.name << ": the later marked cell explodes all the same";
        EXPECT_EQ(another, k.another_pass) << k.name;
        EXPECT_EQ(b.score[1], k.score_1) << k.name;
        EXPECT_EQ(b.score[2], k.score_2) << k.name;
        if (another) {
            EXPECT_FALSE(rules_pass(b, 1, result)) << k.name;
            EXPECT_EQ(result, 0) << k.name << ": once over, the call stays over";
        }
    }
}

TEST_F(resolution_test, shift_steps_the_fighter_in_passes_without_explosions)
{
    lay_out({{0, 0, 1, 0}, {5, 3, 0, 1}});
    chain_view_state state;
    for (int pass = 1; pass <= 3; ++pass) {
        bool another;
        EXPECT_TRUE(pass_with_step(2, true, state, another)) << "pass " << pass;
        EXPECT_FALSE(another);
        EXPECT_FALSE(state.fighting);
    }
    EXPECT_EQ(state.sequence_index, 3);
    EXPECT_EQ(state.result, 1);
}

TEST(rules_test, both_scores_zero_makes_player_2_the_winner)
{
    board_state b;
    empty_board(b);
    const struct {
        int score_1, score_2, winner;
    } cases[] = {{3, 0, 1}, {0, 3, 2}, {0, 0, 2}, {1, 7, 1}};
    for (auto &k : cases) {
        b.score[1] = k.score_1;
        b.score[2] = k.score_2;
        EXPECT_EQ(winner_of(b), k.winner) << k.score_1 << " to " << k.score_2;
    }
}

}  // namespace
