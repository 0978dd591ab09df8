// SPDX-License-Identifier: GPL-3.0-or-later
// The effects of a chain reaction pass: where thrown pieces fly and land,
// bursts that stay on the screen, a shake that settles within the pass,
// the effects drawn on the composite alone, and the marks that show the
// last drop and whose turn it is.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "match/board.h"
#include "match/board_marks.h"
#include "match/chain_effects.h"
#include "match/chain_effects_geometry.h"
#include "match/frame.h"
#include "match/match_state.h"
#include "match/player_colours.h"
#include "present/assets.h"
#include "present/display.h"
#include "present/layers.h"
#include "present/palette_roles.h"
#include "support/game_fixture.h"

namespace {

// The changes of the first pass after pieces are put on cells, as the
// rules make them.
board_changes first_pass(board_state &b, int mover)
{
    board_changes changes;
    int result = 1;
    mark_full_cells(b);
    explode_marked_cells(b, mover, result, &changes);
    return changes;
}

int first_explosion(const board_changes &changes)
{
    for (int k = 0; k < changes.count; ++k)
        if (changes.change[k].kind == CELL_EXPLODED) return k;
    return -1;
}

TEST(chain_effects, thrown_pieces_fly_from_the_exploding_cell_to_where_they_land)
{
    // A corner cell full for player 1; its right neighbour already holds a
    // piece (so the thrown one is its second), its lower one is a wall.
    board_state b;
    empty_board(b);
    int corner = cell_index(0, 0), right = cell_index(1, 0), below = cell_index(0, 1);
    add_piece_to(b, corner, 1);
    add_piece_to(b, corner, 1);
    add_piece_to(b, right, 2);
    b.board[below] = -2;
    board_changes changes = first_pass(b, 1);
    int k = first_explosion(changes);
    ASSERT_GE(k, 0);
    piece_flight flights[4];
    ASSERT_EQ(flights_of_explosion(changes, k, flights), 2);

    screen_point from = cell_centre(corner);
    screen_point lands[2] = {quadrant_centre(right, quadrant_of_piece(2)), cell_centre(below)};
    for (int f = 0; f < 2; ++f) {
        SCOPED_TRACE(f);
        EXPECT_EQ(flights[f].from.x, from.x);
        EXPECT_EQ(flights[f].from.y, from.y);
        EXPECT_EQ(flights[f].to.x, lands[f].x);
        EXPECT_EQ(flights[f].to.y, lands[f].y);
        screen_point start = flight_position(flights[f], 0), end = flight_position(flights[f], LAST_EFFECT_TICK);
        EXPECT_TRUE(start.x == from.x && start.y == from.y);
        EXPECT_TRUE(end.x == lands[f].x && end.y == lands[f].y);
        // After landing it stays where it landed.
        screen_point later = flight_position(flights[f], CLEAN_TICK + 3);
        EXPECT_TRUE(later.x == end.x && later.y == end.y);
        // On the way, each tick strictly nearer to the landing place.
        int last_distance = std::abs(from.x - end.x) + std::abs(from.y - end.y);
        for (int t = 1; t <= LAST_EFFECT_TICK; ++t) {
            screen_point p = flight_position(flights[f], t);
            int distance = std::abs(p.x - end.x) + std::abs(p.y - end.y);
            EXPECT_LT(distance, last_distance) << "tick " << t;
            last_distance = distance;
        }
    }
}

TEST(chain_effects, every_explosion_of_a_pass_has_its_own_flights)
{
    // Two cells far apart explode in one pass: each throws only to its own
    // neighbours.
    board_state b;
    empty_board(b);
    int a = cell_index(0, 0), c = cell_index(3, 2);  // capacities 2 and 4
    for (int n = 0; n < 2; ++n) add_piece_to(b, a, 1);
    for (int n = 0; n < 4; ++n) add_piece_to(b, c, 1);
    board_changes changes = first_pass(b, 1);
    int explosions = 0;
    for (int k = 0; k < changes.count; ++k) {
        if (changes.change[k].kind != CELL_EXPLODED) continue;
        ++explosions;
        piece_flight flights[4];
        int n = flights_of_explosion(changes, k, flights);
        EXPECT_EQ(n, capacity[changes.change[k].cell]);
        screen_point from = cell_centre(changes.change[k].cell);
        for (int f = 0; f < n; ++f) {
            int dx = std::abs(flights[f].to.x - from.x), dy = std::abs(flights[f].to.y - from.y);
            // A neighbour's quadrant: one cell across or down, never both.
            EXPECT_TRUE((dx > CELL_WIDTH / 2) != (dy > CELL_HEIGHT / 2)) << dx << "," << dy;
            EXPECT_LE(dx, 96 + QUADRANT_WIDTH / 2);
            EXPECT_LE(dy, 93 + QUADRANT_HEIGHT / 2);
        }
    }
    EXPECT_EQ(explosions, 2);
}

TEST(chain_effects, bursts_grow_and_stay_on_the_screen)
{
    for (bool big : {false, true})
        for (int cell = 0; cell < CELLS; ++cell) {
            screen_point c = cell_centre(cell);
            int last = 0;
            for (int t = 1; t <= LAST_EFFECT_TICK; ++t) {
                int r = burst_radius(cell, t, big);
                EXPECT_GE(r, last) << "cell " << cell << " tick " << t;
                EXPECT_GE(c.x - r, 0);
                EXPECT_GE(c.y - r, 0);
                EXPECT_LT(c.x + r, SCREEN_WIDTH);
                EXPECT_LT(c.y + r, SCREEN_HEIGHT);
                last = r;
            }
            EXPECT_GT(last, 0);
        }
    // The winning burst is bigger where there is room for it.
    int middle = cell_index(2, 1);
    EXPECT_GT(burst_radius(middle, LAST_EFFECT_TICK, true), burst_radius(middle, LAST_EFFECT_TICK, false));
}

TEST(chain_effects, a_long_chain_shakes_and_settles_within_the_pass)
{
    for (int pass = 1; pass <= 9; ++pass) {
        int moved = 0;
        for (int t = 0; t <= 7; ++t) {
            screen_point s = shake_offset(pass, t);
            EXPECT_LE(std::abs(s.x), 3);
            EXPECT_LE(std::abs(s.y), 3);
            if (s.x != 0 || s.y != 0) ++moved;
            if (t >= CLEAN_TICK) {
                EXPECT_TRUE(s.x == 0 && s.y == 0) << "pass " << pass << " tick " << t;
            }
        }
        if (pass < SHAKE_FROM_PASS)
            EXPECT_EQ(moved, 0) << "pass " << pass;
        else
            EXPECT_GE(moved, 3) << "pass " << pass;
    }
    EXPECT_EQ(SHAKE_FROM_PASS, 4);
}

TEST(player_colours, nearest_entry_leaves_out_the_ink_and_the_animated_entries)
{
    PALETTE p;
    for (int i = 0; i < PAL_SIZE; ++i) p[i] = RGB{0, 0, 0, 0};
    p[0] = RGB{63, 0, 0, 0};    // the ink: never chosen
    p[254] = RGB{63, 0, 0, 0};  // animated: never chosen
    p[40] = RGB{50, 5, 5, 0};
    p[41] = RGB{20, 5, 5, 0};
    p[90] = RGB{10, 20, 60, 0};
    EXPECT_EQ(nearest_palette_entry(p, 63, 10, 10), 40);
    EXPECT_EQ(nearest_palette_entry(p, 16, 30, 63), 90);
    EXPECT_EQ(nearest_palette_entry(p, 0, 0, 0), 1);
}

class chain_effects_drawing : public game_test {
protected:
    static constexpr int RED = 40, BLUE = 90;
    void SetUp() override
    {
        game_test::SetUp();
        create_game_screen();
        RGB *p = game_palette();
        for (int i = 1; i <= 253; ++i) p[i] = RGB{30, 30, 30, 0};
        p[RED] = RGB{62, 10, 10, 0};
        p[BLUE] = RGB{16, 30, 62, 0};
        p[RED + 1] = RGB{62, 42, 36, 0};
        p[BLUE + 1] = RGB{44, 54, 62, 0};
        black_index = 1;
        p[1] = RGB{0, 0, 0, 0};
    }
    void TearDown() override
    {
        clear_board_marks();
        destroy_game_screen();
        game_test::TearDown();
    }
};

TEST_F(chain_effects_drawing, effects_go_on_the_composite_and_leave_the_board_layer_alone)
{
    board_state b;
    empty_board(b);
    int cell = cell_index(2, 1);
    for (int n = 0; n < 4; ++n) add_piece_to(b, cell, 2);
    board_changes changes = first_pass(b, 2);
    chain_pass pass{changes, b, {cell, false}, 2, 5, false, false};
    BITMAP *before = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
    blit(board_layer, before, 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    piece_flight flights[4];
    int n = flights_of_explosion(changes, first_explosion(changes), flights);
    ASSERT_EQ(n, 4);
    for (int t = 1; t <= LAST_EFFECT_TICK; ++t) {
        compose_frame();
        draw_chain_effects(composite, pass, t);
        for (int f = 0; f < n; ++f) {
            screen_point p = flight_position(flights[f], t);
            // The blob's rim, in the mover's colour (its core is light).
            EXPECT_EQ(getpixel(composite, p.x + 4, p.y + 2), BLUE) << "tick " << t << " flight " << f;
        }
        screen_point c = cell_centre(cell);
        // The ring crosses the row half its radius below the centre, away
        // from the sparks on the axes and the diagonals.
        int r = burst_radius(cell, t, false), ring = 0;
        for (int x = c.x + r * 7 / 10; x <= c.x + r; ++x)
            if (getpixel(composite, x, c.y + r / 2) == BLUE) ++ring;
        EXPECT_GT(ring, 0) << "tick " << t;
    }
    for (int y = 0; y < SCREEN_HEIGHT; ++y)
        for (int x = 0; x < SCREEN_WIDTH; ++x)
            ASSERT_EQ(getpixel(board_layer, x, y), getpixel(before, x, y)) << x << "," << y;
    destroy_bitmap(before);
}

TEST_F(chain_effects_drawing, shaken_frames_move_the_picture_and_uncover_black)
{
    clear_to_color(composite, 5);
    putpixel(composite, 100, 100, 9);
    show_composite(3, -2);
    EXPECT_EQ(getpixel(game_screen, 103, 98), 9);
    EXPECT_EQ(getpixel(game_screen, 1, 200), black_index);
    EXPECT_EQ(getpixel(game_screen, 300, SCREEN_HEIGHT - 1), black_index);
    show_composite(0, 0);
    EXPECT_EQ(getpixel(game_screen, 100, 100), 9);
    EXPECT_EQ(getpixel(game_screen, 1, 200), 5);
}

TEST_F(chain_effects_drawing, marks_show_the_last_drop_and_the_turn_until_the_match_is_won)
{
    match_state m;
    start_match_state(m, 7);
    int cell = cell_index(4, 2);
    play_move_shown(m, 1, {cell, false}, false);
    ASSERT_EQ(m.player_to_move, 2);
    show_board_marks(marks_of(m));
    BITMAP *before = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
    blit(board_layer, before, 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    present_frame();

    // The drop's corners in player 1's colour, on the composite and the screen.
    int x0 = cell_x(4) + 3, y0 = cell_y(2) + 3, x1 = cell_x(4) + CELL_WIDTH - 4, y1 = cell_y(2) + CELL_HEIGHT - 4;
    for (BITMAP *shown : {composite, game_screen}) {
        EXPECT_EQ(getpixel(shown, x0, y0), RED);
        EXPECT_EQ(getpixel(shown, x1, y1), RED);
        EXPECT_EQ(getpixel(shown, x0 + 4, y0 + 1), RED);
    }
    ASSERT_NE(getpixel(board_layer, x0, y0), RED);
    // No other cell is marked.
    EXPECT_NE(getpixel(composite, cell_x(1) + 3, cell_y(1) + 3), RED);

    // The turn pointer is player 2's: on the right half, in blue.
    int px, py;
    turn_pointer_place(m.position.board, 2, px, py);
    int qx, qy;
    turn_pointer_place(m.position.board, 1, qx, qy);
    EXPECT_GT(px, SCREEN_WIDTH / 2);
    EXPECT_LT(qx, SCREEN_WIDTH / 2);
    EXPECT_EQ(getpixel(composite, px + TURN_POINTER_WIDTH / 2, py + TURN_POINTER_HEIGHT / 2), BLUE);
    EXPECT_NE(getpixel(composite, qx, qy + TURN_POINTER_HEIGHT / 2), RED);
    EXPECT_NE(getpixel(composite, qx, qy + TURN_POINTER_HEIGHT / 2), BLUE);
    for (int y = 0; y < SCREEN_HEIGHT; ++y)
        for (int x = 0; x < SCREEN_WIDTH; ++x)
            ASSERT_EQ(getpixel(board_layer, x, y), getpixel(before, x, y)) << x << "," << y;

    // A won match shows neither.
    m.winner = 1;
    show_board_marks(marks_of(m));
    present_frame();
    EXPECT_NE(getpixel(composite, x0, y0), RED);
    EXPECT_NE(getpixel(composite, px + TURN_POINTER_WIDTH / 2, py + TURN_POINTER_HEIGHT / 2), BLUE);
    destroy_bitmap(before);
}

}  // namespace
