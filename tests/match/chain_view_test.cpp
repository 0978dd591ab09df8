// SPDX-License-Identifier: GPL-3.0-or-later
// The chain view's sound of a pass: one explosion however many cells
// burst, louder and lower the more there are, slightly detuned, and
// stepping back under a fighter's blow.
#include <gtest/gtest.h>

#include "match/chain_view.h"
#include "present/catalogue.h"

namespace {

TEST(chain_view, one_explosion_a_pass_grows_with_its_cells_and_stays_under_full)
{
    EXPECT_EQ(explosion_volume(0), 0);
    for (int cells = 2; cells <= 24; ++cells) {
        EXPECT_GE(explosion_volume(cells), explosion_volume(cells - 1)) << cells;
        EXPECT_LE(explosion_pitch(cells, 1000, 0), explosion_pitch(cells - 1, 1000, 0)) << cells;
        EXPECT_LE(explosion_volume(cells), 180) << cells;
    }
    EXPECT_GT(explosion_volume(7), explosion_volume(1));
    EXPECT_LT(explosion_pitch(7, 1000, 0), explosion_pitch(1, 1000, 0));
    // The detune moves the pitch a few hundredths at most, either way.
    for (int detune : {-1000, -30, 0, 30, 1000}) {
        int pitch = explosion_pitch(1, 1000, detune);
        EXPECT_GE(pitch, 970) << detune;
        EXPECT_LE(pitch, 1030) << detune;
    }
    EXPECT_NE(explosion_pitch(1, 1000, 20), explosion_pitch(1, 1000, -20));
}

TEST(chain_view, the_explosion_steps_back_for_a_blow)
{
    EXPECT_EQ(ducked_explosion_volume(160, -1), 160);
    EXPECT_LT(ducked_explosion_volume(160, WHOOSH_SOUND), 160);
    EXPECT_LT(ducked_explosion_volume(160, IMPACT_SOUND), ducked_explosion_volume(160, WHOOSH_SOUND));
}

TEST(chain_view, counts_the_cells_a_pass_explodes)
{
    board_state b;
    empty_board(b);
    for (int n = 0; n < 2; ++n) add_piece_to(b, cell_index(0, 0), 1);
    for (int n = 0; n < 4; ++n) add_piece_to(b, cell_index(3, 2), 1);
    add_piece_to(b, cell_index(5, 0), 2);
    pass_record pass;
    int result = 1;
    play_pass(b, 1, result, &pass);
    EXPECT_EQ(exploding_cells(pass), 2);
    play_pass(b, 1, result, &pass);
    EXPECT_EQ(exploding_cells(pass), 0);
}

}  // namespace
