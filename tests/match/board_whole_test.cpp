// SPDX-License-Identifier: GPL-3.0-or-later
// The board drawn whole from a position against the same board drawn
// drop by drop, pass by pass, as a match draws it: pixel for pixel, after
// every move of many whole matches.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "match/board.h"
#include "match/match_loop.h"
#include "match/match_state.h"
#include "match/status.h"
#include "present/layers.h"
#include "rules/computer.h"
#include "support/game_fixture.h"

namespace {

using board_whole_test = game_test;

// The board layer as the match set-up and the first status lines leave it.
void draw_match_start(match_state &m)
{
    blit(backdrop, board_layer, 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    draw_board_frame();
    write_status_lines(m.position);
}

// The first row where two 640x480 layers differ, or -1.
int first_differing_row(BITMAP *a, BITMAP *b)
{
    for (int y = 0; y < SCREEN_HEIGHT; ++y)
        if (std::memcmp(a->line[y], b->line[y], SCREEN_WIDTH) != 0) return y;
    return -1;
}

// Draws the position whole on a copy of the board layer's place and
// compares; the board layer keeps its drop-by-drop pixels.
int row_where_whole_differs(const board_position &p)
{
    BITMAP *drawn = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
    blit(board_layer, drawn, 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    clear_to_color(board_layer, BOARD_LAYER_START_COLOUR);
    draw_board_whole(p);
    int row = first_differing_row(drawn, board_layer);
    blit(drawn, board_layer, 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    destroy_bitmap(drawn);
    return row;
}

// The chain view's passes: the board layer at the end of each pass
// against the position shown after it, drawn whole.
int passes_compared = 0, passes_differing = 0;
void compare_pass_with_whole(const chain_pass &pass)
{
    ++passes_compared;
    if (row_where_whole_differs(pass.position) != -1) ++passes_differing;
}

// Whole matches of the random player against a searching level: walls at
// every stage of wear, cells of mixed owners, outlines, long chains and a
// last chain that leaves full cells behind when it wins. The board layer
// is checked at the end of every pass the chain view shows, and after
// every move.
TEST_F(board_whole_test, matches_the_drop_by_drop_drawing_after_every_pass)
{
    int moves_compared = 0, mixed_cells_seen = 0, worn_walls_seen = 0, overfull_ends = 0;
    passes_compared = passes_differing = 0;
    set_chain_pass_hook(compare_pass_with_whole);
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        match_state m;
        start_match_state(m, seed);
        draw_match_start(m);
        ASSERT_EQ(row_where_whole_differs(m.position), -1) << "the empty board, seed " << seed;
        int level[3] = {0, 0, static_cast<int>(seed % 3)};
        for (int turn = 0; turn < 200 && m.winner == 0; ++turn) {
            int player = m.player_to_move;
            move_random r = random_for_next_move(m);
            board_move move = choose_move(m.position.board, player, level[player], r);
            play_move_shown(m, player, move, false);
            ASSERT_EQ(row_where_whole_differs(m.position), -1)
                << "seed " << seed << ", move " << m.moves.size() << " (cell " << move.cell
                << (move.wall ? " wall" : "") << ")";
            ++moves_compared;
            for (int cell = 0; cell < CELLS; ++cell) {
                const board_state &b = m.position.board;
                mixed_cells_seen += b.owned_count[1][cell] > 0 && b.owned_count[2][cell] > 0;
                worn_walls_seen += b.board[cell] == -1 || b.board[cell] == -2;
                overfull_ends += m.winner != 0 && b.board[cell] >= capacity[cell];
            }
        }
        EXPECT_NE(m.winner, 0) << "seed " << seed << " ends with a winner";
    }
    set_chain_pass_hook(nullptr);
    EXPECT_EQ(passes_differing, 0) << "of " << passes_compared << " passes";
    EXPECT_GT(passes_compared, moves_compared);
    // The matches must have shown what the whole drawing has to get right.
    EXPECT_GT(moves_compared, 200);
    EXPECT_GT(mixed_cells_seen, 0);
    EXPECT_GT(worn_walls_seen, 0);
    EXPECT_GT(overfull_ends, 0);
}

// Whose picture lies where is part of the position: the same board value
// drawn with the owners of two pieces swapped gives other pixels.
TEST_F(board_whole_test, the_pictures_follow_who_added_each_piece)
{
    match_state m;
    start_match_state(m, 1);
    draw_match_start(m);
    play_move_shown(m, 1, {cell_index(2, 1), false}, false);
    play_move_shown(m, 2, {cell_index(2, 1), false}, false);
    ASSERT_EQ(row_where_whole_differs(m.position), -1);
    board_position swapped = m.position;
    std::swap(swapped.shown.player[cell_index(2, 1)][2], swapped.shown.player[cell_index(2, 1)][3]);
    EXPECT_NE(row_where_whole_differs(swapped), -1);
}

}  // namespace
