// SPDX-License-Identifier: GPL-3.0-or-later
// The effects of a chain reaction pass: where thrown pieces fly and land,
// bursts that stay on the screen, a shake that settles within the pass,
// the effects drawn on the composite alone, and the marks that show the
// last drop and whose turn it is.
#include <gtest/gtest.h>

#include <algorithm>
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
    pass_record pass;
    int result = 1;
    play_pass(b, mover, result, &pass);
    return pass.changes;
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

TEST(chain_effects, bursts_grow_with_the_pass_and_the_chain_and_stay_on_the_screen)
{
    for (bool winning : {false, true})
        for (int pass = 1; pass <= 12; ++pass)
            for (int cell = 0; cell < CELLS; ++cell) {
                screen_point c = cell_centre(cell);
                int widest = 0;
                for (int t = 1; t <= LAST_EFFECT_TICK; ++t) {
                    int r = burst_radius(cell, t, pass, winning);
                    EXPECT_GE(c.x - r - 1, 0) << "cell " << cell << " tick " << t;
                    EXPECT_GE(c.y - r - 1, 0);
                    EXPECT_LT(c.x + r + 1, SCREEN_WIDTH);
                    EXPECT_LT(c.y + r + 1, SCREEN_HEIGHT);
                    widest = std::max(widest, r);
                }
                EXPECT_GT(widest, 0);
            }
    int middle = cell_index(2, 1);
    auto widest = [&](int pass, bool winning) {
        int w = 0;
        for (int t = 1; t <= LAST_EFFECT_TICK; ++t) w = std::max(w, burst_radius(middle, t, pass, winning));
        return w;
    };
    // About 40 px across in a chain's first pass, larger pass by pass up
    // to the tenth, the winning burst the largest of all.
    EXPECT_GE(widest(1, false), 18);
    EXPECT_LE(widest(1, false), 22);
    for (int pass = 2; pass <= 10; ++pass) EXPECT_GT(widest(pass, false), widest(pass - 1, false)) << pass;
    EXPECT_GT(widest(1, true), widest(30, false));
}

TEST(chain_effects, a_long_chain_shakes_harder_and_settles_within_the_pass)
{
    int last_swing = 0;
    for (int pass = 1; pass <= 20; ++pass) {
        int moved = 0, swing = 0;
        for (int t = 0; t <= 7; ++t) {
            screen_point s = shake_offset(pass, t);
            EXPECT_LE(std::abs(s.x), MAX_SHAKE);
            EXPECT_LE(std::abs(s.y), MAX_SHAKE);
            swing = std::max({swing, std::abs(s.x), std::abs(s.y)});
            if (s.x != 0 || s.y != 0) ++moved;
            if (t >= CLEAN_TICK) {
                EXPECT_TRUE(s.x == 0 && s.y == 0) << "pass " << pass << " tick " << t;
            }
        }
        if (pass < SHAKE_FROM_PASS)
            EXPECT_EQ(moved, 0) << "pass " << pass;
        else
            EXPECT_GE(moved, 3) << "pass " << pass;
        EXPECT_GE(swing, last_swing) << "pass " << pass;
        last_swing = swing;
    }
    EXPECT_GT(std::abs(shake_offset(10, 1).x), std::abs(shake_offset(SHAKE_FROM_PASS, 1).x));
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
    // Each player's dark, middle and pale shade, then its light one; the
    // shade a player draws in is the one that stands out on the backdrop.
    static constexpr int RED_SHADES = 40, BLUE_SHADES = 90;
    int RED = 0, BLUE = 0;
    void SetUp() override
    {
        game_test::SetUp();
        create_game_screen();
        RGB *p = game_palette();
        for (int i = 1; i <= 253; ++i) p[i] = RGB{30, 30, 30, 0};
        const RGB shades[2][4] = {{{30, 2, 4, 0}, {46, 10, 12, 0}, {63, 34, 34, 0}, {63, 42, 36, 0}},
                                  {{4, 6, 34, 0}, {16, 30, 63, 0}, {40, 52, 63, 0}, {44, 54, 63, 0}}};
        for (int k = 0; k < 4; ++k) {
            p[RED_SHADES + k] = shades[0][k];
            p[BLUE_SHADES + k] = shades[1][k];
        }
        black_index = 1;
        p[1] = RGB{0, 0, 0, 0};
        RED = player_colour(1);
        BLUE = player_colour(2);
        EXPECT_TRUE(RED >= RED_SHADES && RED < RED_SHADES + 3) << RED;
        EXPECT_TRUE(BLUE >= BLUE_SHADES && BLUE < BLUE_SHADES + 3) << BLUE;
    }
    void TearDown() override
    {
        clear_board_marks();
        destroy_game_screen();
        game_test::TearDown();
    }
};

// An inner cell of player 2 explodes in the fifth pass of a chain: the
// board layer already holds the pass's end, the composite shows the show.
struct shown_pass {
    pass_record record;
    board_position position;
    BITMAP *before;
    int cell = cell_index(2, 1);
    shown_pass()
    {
        empty_position(position);
        for (int n = 0; n < 4; ++n) add_piece_to(position.board, cell, 2);
        blit(backdrop, board_layer, 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
        draw_board_whole(position);
        before = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
        blit(board_layer, before, 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
        int result = 1;
        play_pass(position.board, 2, result, &record);
        for (int k = 0; k < record.changes.count; ++k) {
            draw_change(record.changes.change[k], piece_picture(2));
            note_shown(position.shown, record.changes.change[k], 2);
        }
    }
    ~shown_pass() { destroy_bitmap(before); }
    chain_pass pass(int number, bool won = false) const
    {
        return {record, record.changes, record.after, position, before, {cell, false}, 2, number, won, true};
    }
};

bool same_cell(BITMAP *a, const BITMAP *b, int cell)
{
    for (int y = cell_y(cell_row(cell)); y < cell_y(cell_row(cell)) + CELL_HEIGHT; ++y)
        for (int x = cell_x(cell_column(cell)); x < cell_x(cell_column(cell)) + CELL_WIDTH; ++x)
            if (getpixel(a, x, y) != getpixel(const_cast<BITMAP *>(b), x, y)) return false;
    return true;
}

TEST_F(chain_effects_drawing, the_show_goes_on_the_composite_and_leaves_the_board_layer_alone)
{
    shown_pass s;
    BITMAP *after = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
    blit(board_layer, after, 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    chain_pass pass = s.pass(5);
    piece_flight flights[4];
    int n = flights_of_explosion(s.record.changes, 0, flights);
    ASSERT_EQ(n, 4);
    const int receivers[] = {cell_index(1, 1), cell_index(3, 1), cell_index(2, 0), cell_index(2, 2)};
    BITMAP *piece = image_bitmap(PIECE_PICTURE_2);
    screen_point c = cell_centre(s.cell);
    int cx = cell_x(2), cy = cell_y(1);

    // Tick 0: the cell swells out of its place, flashing; nothing has landed.
    compose_chain_frame(pass, 0);
    EXPECT_EQ(getpixel(composite, cx - 3, cy + 20), white_index);
    EXPECT_EQ(getpixel(composite, cx - 4, cy + 20), black_index);
    for (int cell : receivers) EXPECT_TRUE(same_cell(composite, s.before, cell)) << "cell " << cell;

    for (int t = 1; t < LAST_EFFECT_TICK; ++t) {
        SCOPED_TRACE(t);
        compose_chain_frame(pass, t);
        // The real piece picture in flight, its outline dark.
        for (int f = 0; f < n; ++f) {
            screen_point p = flight_position(flights[f], t);
            EXPECT_EQ(getpixel(composite, p.x, p.y), getpixel(piece, QUADRANT_WIDTH / 2, QUADRANT_HEIGHT / 2));
            int outline = 0;
            for (int x = p.x - QUADRANT_WIDTH / 2 - 1; x <= p.x + QUADRANT_WIDTH / 2; ++x)
                outline += getpixel(composite, x, p.y) == black_index;
            EXPECT_GE(outline, 2) << "flight " << f;
        }
        // The receiving cells wait for their pieces, the exploding one is
        // empty away from its burst.
        if (t == 1) {
            for (int cell : {cell_index(2, 0), cell_index(2, 2)}) {
                int qx = cell_x(cell_column(cell)) + 2, qy = cell_y(cell_row(cell)) + 2;
                EXPECT_EQ(getpixel(composite, qx, qy), getpixel(s.before, qx, qy));
            }
        }
        EXPECT_EQ(getpixel(composite, cx + 1, cy + 1), getpixel(backdrop, cx + 1, cy + 1));
        // A filled burst: the mover's colour between its heart and its dark rim.
        if (t >= 2) {
            int r = burst_radius(s.cell, t, 5, false), d = r * 56 / 100;
            EXPECT_EQ(getpixel(composite, c.x + d, c.y + d), BLUE);
            EXPECT_EQ(getpixel(composite, c.x, c.y + r + 1), black_index);
        }
    }
    // Landed: the receivers show what the board layer shows.
    compose_chain_frame(pass, LAST_EFFECT_TICK);
    for (int cell : receivers) EXPECT_TRUE(same_cell(composite, after, cell)) << "cell " << cell;

    for (int y = 0; y < SCREEN_HEIGHT; ++y)
        for (int x = 0; x < SCREEN_WIDTH; ++x)
            ASSERT_EQ(getpixel(board_layer, x, y), getpixel(after, x, y)) << x << "," << y;
    destroy_bitmap(after);
}

TEST_F(chain_effects_drawing, the_chain_count_shows_from_the_third_pass_on_the_frame)
{
    shown_pass s;
    screen_point at = chain_count_place();
    auto count_pixels = [&](int number) {
        compose_chain_frame(s.pass(number), 2);
        int n = 0;
        for (int y = at.y - 1; y < at.y + 22; ++y)
            for (int x = at.x - 40; x < at.x + 40; ++x) n += getpixel(composite, x, y) != getpixel(board_layer, x, y);
        return n;
    };
    EXPECT_EQ(count_pixels(2), 0);
    EXPECT_GT(count_pixels(3), 20);
    // On the frame above the top row: no cell lies under it.
    int column, row;
    for (int x = at.x - 40; x < at.x + 40; ++x)
        for (int y = at.y - 1; y < at.y + 22; ++y) ASSERT_FALSE(cell_at(x, y, column, row)) << x << "," << y;
}

TEST_F(chain_effects_drawing, shaken_frames_move_the_picture_and_never_uncover_black)
{
    clear_to_color(composite, 5);
    putpixel(composite, 100, 100, 9);
    show_composite(3, -2);
    EXPECT_EQ(getpixel(game_screen, 103, 98), 9);
    EXPECT_EQ(getpixel(game_screen, 1, 200), 5);
    EXPECT_EQ(getpixel(game_screen, 300, SCREEN_HEIGHT - 1), 5);
    show_composite(-MAX_SHAKE, MAX_SHAKE);
    EXPECT_EQ(getpixel(game_screen, SCREEN_WIDTH - 1, 0), 5);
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
