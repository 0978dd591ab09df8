// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/test_position.h"

board_position position_under_test;
// A reference into position_under_test, so every change made through test_board is a change to the
// position's board.
board_state &test_board = position_under_test.board;

void reset_test_position() { empty_position(position_under_test); }

void add_piece(int column, int row, int picture, int player)
{
    // The change is applied to the board, noted as shown for the player, then drawn, so the board
    // layer follows the board state.
    board_change change = add_piece_to(test_board, cell_index(column, row), player);
    note_shown(position_under_test.shown, change, player);
    draw_change(change, picture);
}

void place_wall(int column, int row)
{
    cell_value(column, row) = NEW_WALL;
    draw_wall_cell(column, row);
}

void draw_wall_cell(int column, int row) { draw_wall_picture(column, row, cell_value(column, row)); }

bool run_pass_under_test(int mover, bool shift_held, chain_view_state &state)
{
    pass_record pass;
    // play_pass works on this copy of test_board, and its record of the pass is then shown on the
    // position.
    board_state board = test_board;
    play_pass(board, mover, state.result, &pass);
    show_pass_on_board(position_under_test, pass, mover, shift_held, state);
    return pass.another_pass;
}
