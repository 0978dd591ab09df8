// SPDX-License-Identifier: GPL-3.0-or-later
// The board model and cell drawing: where pieces, walls and the critical
// outline appear on the board layer, and how counts and scores follow.
#include <gtest/gtest.h>

#include "match/board.h"
#include "support/test_position.h"
#include "present/catalogue.h"
#include "present/layers.h"
#include "support/board_pixels.h"
#include "support/game_fixture.h"

namespace {

using cell_board_test = game_test;

// The text the board helpers give for a quadrant that shows no piece or wall.
const std::string BACKDROP = "backdrop";

// Columns step by 96 from 48 and rows by 93 from 31. Column 3 lies at 48 + 96·3 = 336, and row 2
// at 31 + 93·2 = 217.
TEST_F(cell_board_test, cells_lie_on_the_board_grid)
{
    const int xs[COLUMNS] = {48, 144, 240, 336, 432, 528};
    const int ys[ROWS] = {31, 124, 217, 310};
    for (int c = 0; c < COLUMNS; ++c) EXPECT_EQ(cell_x(c), xs[c]) << "column " << c;
    for (int r = 0; r < ROWS; ++r) EXPECT_EQ(cell_y(r), ys[r]) << "row " << r;
}

// Capacity counts the sides that have a neighbour: corners 2, edges 3, inner cells 4. Cell (2,0)
// gives 1 + 1 + 0 + 1 = 3.
TEST_F(cell_board_test, capacity_is_the_number_of_neighbours)
{
    for (int c = 0; c < COLUMNS; ++c)
        for (int r = 0; r < ROWS; ++r) {
            int neighbours = (c > 0) + (c < COLUMNS - 1) + (r > 0) + (r < ROWS - 1);
            EXPECT_EQ(cell_capacity(c, r), neighbours) << "cell " << c << "," << r;
        }
}

// Every count is set non-zero and the walls to 0 first, so each zero and each 3 afterwards can
// only come from the reset.
TEST_F(cell_board_test, reset_empties_every_cell_and_gives_three_walls)
{
    for (int i = 0; i < CELLS; ++i) test_board.board[i] = test_board.owned_count[1][i] = test_board.owned_count[2][i] = 5;
    test_board.score[1] = test_board.score[2] = 9;
    test_board.walls_left[1] = test_board.walls_left[2] = 0;
    reset_test_position();
    for (int i = 0; i < CELLS; ++i) {
        EXPECT_EQ(test_board.board[i], 0);
        EXPECT_EQ(test_board.owned_count[1][i], 0);
        EXPECT_EQ(test_board.owned_count[2][i], 0);
    }
    EXPECT_EQ(test_board.score[1], 0);
    EXPECT_EQ(test_board.score[2], 0);
    EXPECT_EQ(test_board.walls_left[1], 3);
    EXPECT_EQ(test_board.walls_left[2], 3);
}

// Six pieces in one inner cell, each drawn with a picture of its own, so
// that every step shows which quadrant the new piece went to and that the
// others kept what they had.
TEST_F(cell_board_test, pieces_fill_the_quadrants_in_order_of_their_count)
{
    // The frame and wall pictures serve here only as more distinct images, so each quadrant's
    // picture tells which piece drew it.
    const int pictures[6] = {PIECE_PICTURE_1, PIECE_PICTURE_2, FRAME_TILE,
                             WALL_PICTURE_3, WALL_PICTURE_2, WALL_PICTURE_1};
    // Pieces one to four land bottom-right, bottom-left, top-right and top-left. The fifth and
    // sixth go again to top-right and top-left, over what was there.
    const quadrant expected_quadrant[6] = {BOTTOM_RIGHT, BOTTOM_LEFT, TOP_RIGHT, TOP_LEFT, TOP_RIGHT, TOP_LEFT};
    clear_cell(2, 1);
    std::vector<std::string> expected(4, BACKDROP);
    for (int n = 0; n < 6; ++n) {
        add_piece(2, 1, pictures[n], 1);
        // Quadrant values serve as indexes 0 to 3 into the four pictures cell_shows reports.
        expected[expected_quadrant[n]] = shows_object(pictures[n]);
        EXPECT_EQ(cell_shows(2, 1), expected) << "after piece " << n + 1;
        EXPECT_EQ(cell_value(2, 1), n + 1);
    }
}

TEST_F(cell_board_test, a_piece_changes_nothing_outside_its_cell)
{
    add_piece(2, 1, PIECE_PICTURE_1, 1);
    // Samples every third pixel each way; outside cell (2,1) every sample must still hold the
    // layer's starting colour.
    for (int y = 0; y < SCREEN_HEIGHT; y += 3)
        for (int x = 0; x < SCREEN_WIDTH; x += 3) {
            bool inside = x >= cell_x(2) && x < cell_x(2) + CELL_WIDTH && y >= cell_y(1) &&
                          y < cell_y(1) + CELL_HEIGHT;
            if (!inside) {
                ASSERT_EQ(getpixel(board_layer, x, y), BOARD_LAYER_START_COLOUR) << x << "," << y;
            }
        }
}

struct outline_case {
    const char *kind;
    int column, row;
};

// Joins the game fixture with the parameter, so each cell case runs on a fresh game.
class critical_outline_test : public game_test, public ::testing::WithParamInterface<outline_case> {};

// The outline in colour 254 comes with the piece that leaves the cell one
// short of its capacity, lies over that piece, and is neither drawn again
// nor erased by the piece that fills the cell (which covers the part of
// the border inside its own quadrant).
TEST_P(critical_outline_test, appears_exactly_one_piece_short_of_capacity)
{
    const outline_case &k = GetParam();
    // Maps a piece count to the quadrant that piece lands in; index 0 is unused.
    const quadrant quadrant_of_count[5] = {NO_QUADRANT, BOTTOM_RIGHT, BOTTOM_LEFT, TOP_RIGHT, TOP_LEFT};
    int cap = cell_capacity(k.column, k.row);
    clear_cell(k.column, k.row);
    for (int n = 1; n <= cap; ++n) {
        add_piece(k.column, k.row, PIECE_PICTURE_2, 2);
        int q = quadrant_of_count[n];
        // For an inner cell (capacity 4), pieces 1 and 2 show no outline, piece 3 brings the whole
        // border, and piece 4 fills the cell. In a corner (capacity 2) the first piece already
        // brings the outline.
        if (n < cap - 1) {
            EXPECT_EQ(outline_pixel_count(k.column, k.row), 0) << "after piece " << n;
        } else if (n == cap - 1) {
            EXPECT_EQ(outline_pixel_count(k.column, k.row), border_pixel_count(k.column, k.row))
                << "after piece " << n;
        } else {
            EXPECT_EQ(outline_pixel_count(k.column, k.row, q), border_pixel_count(k.column, k.row, q))
                << "the outline outside the last piece must stay";
            EXPECT_EQ(quadrant_shows(k.column, k.row, q, true), shows_object(PIECE_PICTURE_2))
                << "the last piece must not be outlined again";
        }
    }
}

// The cells cover every capacity: corners 2, edges 3, inner cells 4.
INSTANTIATE_TEST_SUITE_P(cells, critical_outline_test,
                         ::testing::Values(outline_case{"top_left_corner", 0, 0},
                                           outline_case{"bottom_right_corner", 5, 3},
                                           outline_case{"top_edge", 2, 0}, outline_case{"left_edge", 0, 2},
                                           outline_case{"inner", 2, 1}, outline_case{"inner_low", 4, 2}),
                         [](const auto &info) { return std::string(info.param.kind); });

TEST_F(cell_board_test, walls_show_the_picture_for_their_value)
{
    struct {
        int value;
        std::string shows;
    } cases[] = {{-3, shows_object(WALL_PICTURE_3)},
                 {-2, shows_object(WALL_PICTURE_2)},
                 {-1, shows_object(WALL_PICTURE_1)},
                 {0, BACKDROP}};
    for (auto &k : cases) {
        // cell_value gives a writable reference, and draw_wall_cell draws from the value stored
        // there.
        cell_value(3, 2) = k.value;
        draw_wall_cell(3, 2);
        EXPECT_EQ(cell_shows(3, 2), std::vector<std::string>(4, k.shows)) << "value " << k.value;
        EXPECT_EQ(quadrant_shows(3, 2, TOP_LEFT, true), k.shows) << "the border too, value " << k.value;
    }
}

// A wall starts at -3, and each piece raises it by one without scoring, owning or outlining. At 0
// the cell is free again: the next piece counts as 1 for player 2 and shows in the fourth reported
// quadrant, bottom-right.
TEST_F(cell_board_test, a_new_wall_absorbs_three_pieces_stage_by_stage)
{
    place_wall(1, 3);
    EXPECT_EQ(cell_value(1, 3), -3);
    EXPECT_EQ(cell_shows(1, 3), std::vector<std::string>(4, shows_object(WALL_PICTURE_3)));
    const struct {
        int value;
        std::string shows;
    } after[] = {{-2, shows_object(WALL_PICTURE_2)}, {-1, shows_object(WALL_PICTURE_1)}, {0, BACKDROP}};
    for (auto &a : after) {
        add_piece(1, 3, PIECE_PICTURE_1, 1);
        EXPECT_EQ(cell_value(1, 3), a.value);
        EXPECT_EQ(cell_shows(1, 3), std::vector<std::string>(4, a.shows)) << "value " << a.value;
        EXPECT_EQ(test_board.score[1], 0);
        EXPECT_EQ(test_board.owned_count[1][cell_index(1, 3)], 0);
        EXPECT_EQ(outline_pixel_count(1, 3), 0);
    }
    // The cell is free again: the next piece is its first.
    add_piece(1, 3, PIECE_PICTURE_2, 2);
    EXPECT_EQ(cell_value(1, 3), 1);
    EXPECT_EQ(test_board.score[2], 1);
    EXPECT_EQ(test_board.owned_count[2][cell_index(1, 3)], 1);
    EXPECT_EQ(cell_shows(1, 3), (std::vector<std::string>{BACKDROP, BACKDROP, BACKDROP, shows_object(PIECE_PICTURE_2)}));
}

TEST_F(cell_board_test, clear_cell_restores_exactly_the_backdrop_of_the_cell)
{
    // Cell (4,0) lies on the top edge with capacity 3, so four pieces get well past the point
    // where the outline appears.
    for (int n = 0; n < 4; ++n) add_piece(4, 0, PIECE_PICTURE_1, 1);  // pieces and outline
    int value = cell_value(4, 0);
    clear_cell(4, 0);
    EXPECT_EQ(cell_value(4, 0), value) << "clearing is drawing only";
    // Checks a band two pixels wider than the cell. Inside must be exactly the backdrop at that
    // pixel, outside the starting colour, so clearing neither leaves marks nor spills over.
    for (int y = cell_y(0) - 2; y < cell_y(0) + CELL_HEIGHT + 2; ++y)
        for (int x = cell_x(4) - 2; x < cell_x(4) + CELL_WIDTH + 2; ++x) {
            bool inside = x >= cell_x(4) && x < cell_x(4) + CELL_WIDTH && y >= cell_y(0) &&
                          y < cell_y(0) + CELL_HEIGHT;
            ASSERT_EQ(getpixel(board_layer, x, y), inside ? backdrop_colour_at(x, y) : BOARD_LAYER_START_COLOUR)
                << x << "," << y;
        }
}

// Pieces added in turn to cells: the owned counts of each cell add up to
// its value and each score is the sum of its player's owned counts; a
// piece of one player leaves the other's counts alone.
TEST_F(cell_board_test, owned_counts_and_scores_follow_every_piece)
{
    const struct {
        int column, row, player;
    } moves[] = {{0, 0, 2}, {0, 0, 1}, {3, 1, 1}, {3, 1, 1}, {3, 1, 2}, {5, 3, 2}, {0, 0, 2}};
    for (auto &m : moves) {
        // Player numbers are 1 and 2, so 3 minus one gives the other.
        int other = 3 - m.player;
        int other_score = test_board.score[other], other_owned = test_board.owned_count[other][cell_index(m.column, m.row)];
        add_piece(m.column, m.row, piece_picture(m.player), m.player);
        EXPECT_EQ(test_board.score[other], other_score);
        EXPECT_EQ(test_board.owned_count[other][cell_index(m.column, m.row)], other_owned);
    }
    // Slot 0 stays unused so player numbers index the sums directly.
    int sums[3] = {0, 0, 0};
    for (int i = 0; i < CELLS; ++i) {
        EXPECT_EQ(test_board.owned_count[1][i] + test_board.owned_count[2][i], test_board.board[i]) << "cell " << i;
        sums[1] += test_board.owned_count[1][i];
        sums[2] += test_board.owned_count[2][i];
    }
    EXPECT_EQ(test_board.score[1], sums[1]);
    EXPECT_EQ(test_board.score[2], sums[2]);
    EXPECT_EQ(test_board.score[1], 3);
    EXPECT_EQ(test_board.score[2], 4);
    EXPECT_EQ(test_board.owned_count[2][cell_index(0, 0)], 2);
    EXPECT_EQ(test_board.owned_count[1][cell_index(3, 1)], 2);
}

TEST_F(cell_board_test, each_player_has_a_piece_picture)
{
    EXPECT_EQ(piece_picture(1), PIECE_PICTURE_1);
    EXPECT_EQ(piece_picture(2), PIECE_PICTURE_2);
}

}  // namespace
