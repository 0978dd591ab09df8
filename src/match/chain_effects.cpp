// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/chain_effects.h"

#include <algorithm>
#include <cstdio>

#include "match/board.h"
#include "match/board_marks.h"
#include "match/chain_effects_geometry.h"
#include "match/frame.h"
#include "match/player_colours.h"
#include "match/victory.h"
#include "present/assets.h"
#include "present/catalogue.h"
#include "present/layers.h"
#include "present/pacing.h"
#include "present/palette_roles.h"
#include "present/sound.h"
#include "session/players.h"

namespace {

bool any_explosion(const board_changes &changes)
{
    for (int k = 0; k < changes.count; ++k)
        if (changes.change[k].kind == CELL_EXPLODED) return true;
    return false;
}

// The board picture made up for one tick of the pass, and the pass whose
// winning burst stays under the victory banner.
BITMAP *board_at_tick = nullptr;

void copy_cell(const BITMAP *from, BITMAP *to, int cell)
{
    int x = cell_x(cell_column(cell)), y = cell_y(cell_row(cell));
    blit(const_cast<BITMAP *>(from), to, x, y, x, y, CELL_WIDTH, CELL_HEIGHT);
}

// The exploding cell as it was, swollen by `grow` pixels each way, with a
// flash of light round it.
void draw_swelling_cell(BITMAP *dest, const BITMAP *before, int cell, int grow, int light)
{
    int x = cell_x(cell_column(cell)), y = cell_y(cell_row(cell));
    stretch_blit(const_cast<BITMAP *>(before), dest, x, y, CELL_WIDTH, CELL_HEIGHT, x - grow, y - grow,
                 CELL_WIDTH + 2 * grow, CELL_HEIGHT + 2 * grow);
    rect(dest, x - grow, y - grow, x + CELL_WIDTH - 1 + grow, y + CELL_HEIGHT - 1 + grow, light);
    rect(dest, x - grow - 1, y - grow - 1, x + CELL_WIDTH + grow, y + CELL_HEIGHT + grow, black_index);
}

// Whether a pixel of a 32x31 piece picture belongs to the piece itself
// rather than the stone round it: player 1's round gem, player 2's
// diamond.
bool on_piece(int player, int x, int y)
{
    int dx2 = 2 * x + 1 - 32, dy2 = 2 * y + 1 - 31;  // twice the offset from the centre (16, 15.5)
    if (player == 1) return dx2 * dx2 + dy2 * dy2 <= 24 * 24;
    return std::abs(dx2) + std::abs(dy2) <= 27;
}

// A piece picture in flight, centred on a point, with a 1-px dark outline.
void draw_flying_piece(BITMAP *dest, screen_point c, int player)
{
    BITMAP *picture = image_bitmap(piece_picture(player));
    int left = c.x - QUADRANT_WIDTH / 2, top = c.y - QUADRANT_HEIGHT / 2;
    for (int y = -1; y <= QUADRANT_HEIGHT; ++y)
        for (int x = -1; x <= QUADRANT_WIDTH; ++x) {
            if (x >= 0 && y >= 0 && x < QUADRANT_WIDTH && y < QUADRANT_HEIGHT && on_piece(player, x, y)) continue;
            bool edge = false;
            for (int d = 0; d < 4 && !edge; ++d) {
                static const int DX[4] = {-1, 1, 0, 0}, DY[4] = {0, 0, -1, 1};
                int nx = x + DX[d], ny = y + DY[d];
                edge = nx >= 0 && ny >= 0 && nx < QUADRANT_WIDTH && ny < QUADRANT_HEIGHT && on_piece(player, nx, ny);
            }
            if (edge) putpixel(dest, left + x, top + y, black_index);
        }
    for (int y = 0; y < QUADRANT_HEIGHT; ++y)
        for (int x = 0; x < QUADRANT_WIDTH; ++x)
            if (on_piece(player, x, y)) putpixel(dest, left + x, top + y, getpixel(picture, x, y));
}

// A filled burst: a dark rim, the mover's colour, a light heart and, while
// it is young, a white core.
void draw_burst(BITMAP *dest, int cell, int tick, int pass_number, bool winning, int colour, int light)
{
    screen_point c = cell_centre(cell);
    int r = burst_radius(cell, tick, pass_number, winning);
    circlefill(dest, c.x, c.y, r + 1, black_index);
    circlefill(dest, c.x, c.y, r, colour);
    circlefill(dest, c.x, c.y, r * 3 / 5, light);
    if (tick <= 3) circlefill(dest, c.x, c.y, r / 4, white_index);
}

// The count of the chain's passes, in the main font, outlined in black.
void draw_chain_count(BITMAP *dest, int pass_number, int colour)
{
    FONT *font = image_font(MAIN_FONT);
    if (!font) return;
    char text[16];
    std::snprintf(text, sizeof text, "x%d", pass_number);
    screen_point p = chain_count_place();
    text_mode(-1);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (dx != 0 || dy != 0) textout_centre(dest, font, text, p.x + dx, p.y + dy, black_index);
    textout_centre(dest, font, text, p.x, p.y, colour);
}

// The board as it looks at a tick of the pass: until the thrown pieces
// land, every cell the pass changes shows what it showed before the pass,
// and an exploding cell is empty once its pieces are away.
void draw_board_at_tick(BITMAP *dest, const chain_pass &pass, int tick)
{
    blit(board_layer, dest, 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    if (!pass.board_before || tick >= LAST_EFFECT_TICK) return;
    bool exploding[CELLS] = {}, changed[CELLS] = {};
    for (int k = 0; k < pass.changes.count; ++k) {
        const board_change &c = pass.changes.change[k];
        changed[c.cell] = true;
        if (c.kind == CELL_EXPLODED) exploding[c.cell] = true;
    }
    for (int cell = 0; cell < CELLS; ++cell) {
        if (!changed[cell]) continue;
        if (exploding[cell] && tick >= 1)
            copy_cell(backdrop, dest, cell);
        else
            copy_cell(pass.board_before, dest, cell);
    }
}

// What the banner keeps under it while it slides in: the winning bursts,
// at their widest.
board_changes winning_changes;
int winning_mover = 0, winning_pass_number = 0;

void draw_winning_bursts(BITMAP *dest)
{
    int colour = player_colour(winning_mover), light = player_light_colour(winning_mover);
    for (int k = 0; k < winning_changes.count; ++k)
        if (winning_changes.change[k].kind == CELL_EXPLODED)
            draw_burst(dest, winning_changes.change[k].cell, LAST_EFFECT_TICK - 1, winning_pass_number, true, colour,
                       light);
}

}  // namespace

void draw_chain_effects(BITMAP *dest, const chain_pass &pass, int tick)
{
    int colour = player_colour(pass.mover), light = player_light_colour(pass.mover);
    for (int k = 0; k < pass.changes.count; ++k) {
        const board_change &c = pass.changes.change[k];
        if (c.kind != CELL_EXPLODED) continue;
        if (tick <= 0) {
            if (pass.board_before) draw_swelling_cell(dest, pass.board_before, c.cell, 3, white_index);
            continue;
        }
        draw_burst(dest, c.cell, tick, pass.pass_number, pass.won, colour, light);
    }
    if (tick >= 1 && tick < LAST_EFFECT_TICK)
        for (int k = 0; k < pass.changes.count; ++k) {
            if (pass.changes.change[k].kind != CELL_EXPLODED) continue;
            piece_flight flights[4];
            int n = flights_of_explosion(pass.changes, k, flights);
            for (int f = 0; f < n; ++f) draw_flying_piece(dest, flight_position(flights[f], tick), pass.mover);
        }
    if (pass.pass_number >= CHAIN_COUNT_FROM_PASS) draw_chain_count(dest, pass.pass_number, light);
}

void compose_chain_frame(const chain_pass &pass, int tick)
{
    if (!board_at_tick) board_at_tick = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
    draw_board_at_tick(board_at_tick, pass, tick);
    compose_frame_from(board_at_tick);
    draw_chain_effects(composite, pass, tick);
}

void show_chain_effects(const chain_pass &pass)
{
    if (pass.won) clear_board_marks();
    if (pass.pass_number == 1) set_banner_underlay(nullptr);
    // A pass that is not shown (a jump to a position) neither sounds nor draws.
    if (!pass.paced) return;
    if (!any_explosion(pass.changes)) {
        present_frame();
        return;
    }
    if (pass.pass_number >= 2) play_chain_tone(pass.pass_number);
    if (pass.won) {
        winning_changes = pass.changes;
        winning_mover = pass.mover;
        winning_pass_number = pass.pass_number;
        set_banner_underlay(draw_winning_bursts);
    }
    // Each tick until the clean one gets a frame with the effects, moved
    // by the shake; the pass's own frame comes at tick 0.
    for (int tick = step_ticks(); tick < CLEAN_TICK; tick = step_ticks()) {
        compose_chain_frame(pass, tick);
        screen_point shake = shake_offset(pass.pass_number, tick);
        show_composite(shake.x, shake.y);
        while (step_ticks() == tick) wait_retrace();
    }
    present_frame();
}
