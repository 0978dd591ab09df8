// SPDX-License-Identifier: GPL-3.0-or-later
// The help picture: how to play in five panels, written in the game's own
// fonts, with small diagrams drawn from the board's pieces and walls.
#include <cmath>
#include <string>
#include <vector>

#include "board_art/gems.h"
#include "paint/paint.h"

namespace {

constexpr int WIDTH = 640;
constexpr int HEIGHT = 363;
constexpr uint8_t BACKGROUND = pal::NIGHT;
constexpr uint8_t PANEL = pal::NIGHT_LIGHT;
const uint8_t HEADING = uint8_t(pal::ramp(pal::GOLD, 14));
constexpr uint8_t BODY = pal::WHITE;
const uint8_t KEY = uint8_t(pal::ramp(pal::FIRE, 13));

// References to the caller's fonts: main for titles, small for body text.
struct fonts {
    const mono_font &main, &small;
};

void panel(image &img, const fonts &f, int x0, int y0, int x1, int y1, const std::string &title)
{
    // Fills one pixel inside the outline, then casts a one-pixel shadow below and to the right, so
    // neighbouring panels need at least a two-pixel gap.
    fill_rect(img, x0 + 1, y0 + 1, x1 - 1, y1 - 1, PANEL);
    draw_rect(img, x0, y0, x1, y1, uint8_t(pal::ramp(pal::STONE, 7)));
    draw_line(img, x0 + 1, y1 + 1, x1 + 1, y1 + 1, pal::SHADOW);
    draw_line(img, x1 + 1, y0 + 1, x1 + 1, y1 + 1, pal::SHADOW);
    draw_text(img, f.main, x0 + 8, y0 + 4, title, HEADING);
}

// Draws words within a width, breaking lines at spaces; returns the y below.
int wrapped(image &img, const mono_font &font, int x, int y, int width, const std::string &text, uint8_t c)
{
    std::string line, word;
    auto flush = [&] {
        draw_text(img, font, x, y, line, c);
        // Lines are spaced one pixel more than the font height.
        y += text_height(font) + 1;
        line.clear();
    };
    // Running to text.size() inclusive treats the end of the text like a space, so the last word
    // is placed too.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == ' ') {
            std::string next = line.empty() ? word : line + " " + word;
            // A word moves to a new line only if the line already has words; a single word wider
            // than width is drawn alone and overruns.
            if (text_width(font, next) > width && !line.empty()) {
                flush();
                line = word;
            } else {
                line = next;
            }
            word.clear();
        } else {
            word += text[i];
        }
    }
    // Empty text draws nothing and returns y unchanged.
    if (!line.empty()) flush();
    return y;
}

// A small board cell (an outlined square) holding gems: 'r' red, 'b' blue.
void mini_cell(image &img, int x, int y, int size, const std::string &gems, bool critical = false)
{
    fill_rect(img, x, y, x + size - 1, y + size - 1, uint8_t(pal::ramp(pal::STONE, 2)));
    draw_rect(img, x, y, x + size - 1, y + size - 1,
              critical ? uint8_t(pal::ramp(pal::RED, 12)) : uint8_t(pal::ramp(pal::STONE, 8)));
    // Quadrants in the game's order: bottom-right, bottom-left, top-right, top-left.
    const float qx[4] = {0.72f, 0.28f, 0.72f, 0.28f}, qy[4] = {0.72f, 0.72f, 0.28f, 0.28f};
    // At most four characters are used; any character other than 'r' draws a cut diamond, not only
    // 'b'.
    float r = float(size) * 0.21f;
    for (size_t i = 0; i < gems.size() && i < 4; ++i) {
        // Centres sit at quadrant fractions of the cell, e.g. size 28 at x 18 puts the right
        // column at 38.16.
        float cx = float(x) + qx[i] * float(size), cy = float(y) + qy[i] * float(size);
        if (gems[i] == 'r') draw_round_gem(img, cx, cy, r);
        else draw_cut_diamond(img, cx, cy, r * 1.15f);
    }
}

void arrow(image &img, int x0, int y, int x1)
{
    const uint8_t c = uint8_t(pal::ramp(pal::GOLD, 12));
    // The shaft is three rows tall and stops short of the head.
    fill_rect(img, x0, y - 1, x1 - 5, y + 1, c);
    // The half-pixel offsets centre the head on row y: with fill_polygon sampling row centres, it
    // covers rows y-5..y+5, with its tip at x1.
    fill_polygon(img, {{float(x1 - 6), float(y) - 5.5f}, {float(x1) + 1, float(y) + 0.5f}, {float(x1 - 6), float(y) + 6.5f}}, c);
}

void goal_panel(image &img, const fonts &f)
{
    panel(img, f, 6, 30, 316, 142, "The goal");
    int y = wrapped(img, f.small, 16, 56, 290,
                    "Players take turns. Drop a piece on any cell that is not a wall, even one that holds "
                    "your opponent's pieces.",
                    BODY);
    // Starts 4 pixels below the first paragraph; width 176 keeps it left of the player-1 gem,
    // whose left edge is at x 211.
    wrapped(img, f.small, 16, y + 4, 176, "Capture all of your opponent's pieces to win.", KEY);
    draw_round_gem(img, 222, 110, 11);
    draw_cut_diamond(img, 278, 110, 13);
    draw_text_centre(img, f.small, 222, 126, "Player 1", BODY);
    draw_text_centre(img, f.small, 278, 126, "Player 2", BODY);
}

void explosion_panel(image &img, const fonts &f)
{
    panel(img, f, 324, 30, 634, 142, "Full cells explode");
    // The capacities of the whole board: 2 in the corners, 3 on the edges, 4 inside.
    const int cell = 13, bx = 334, by = 58;
    for (int c = 0; c < 6; ++c)
        for (int r = 0; r < 4; ++r) {
            // One is subtracted for an edge column and one for an edge row: corner (0,0) gives 2,
            // (2,0) gives 3, (2,2) gives 4.
            int cap = 4 - (c == 0 || c == 5) - (r == 0 || r == 3);
            int x = bx + c * cell, y = by + r * cell;
            // The smaller the capacity, the lighter the cell: 2 uses level 7, 4 uses level 3.
            uint8_t shade = uint8_t(pal::ramp(pal::STONE, cap == 2 ? 7 : cap == 3 ? 5 : 3));
            // Each cell is one pixel short of the 13-pixel pitch, leaving a one-pixel gap; the
            // grid ends at x 411, left of the text at 420.
            fill_rect(img, x, y, x + cell - 2, y + cell - 2, shade);
            draw_text(img, f.small, x + 3, y + 1, std::to_string(cap), BODY);
        }
    wrapped(img, f.small, 420, 56, 206,
            "A cell holds 2 pieces in a corner, 3 on an edge and 4 inside. One short, it flashes. "
            "Full, it explodes: one piece flies into each neighbour.",
            BODY);
    wrapped(img, f.small, 334, 114, 290, "Those pieces can make the next cells explode: a chain reaction.", KEY);
}

void capture_panel(image &img, const fonts &f)
{
    panel(img, f, 6, 150, 316, 262, "Capture");
    const int s = 28, top = 184;
    const uint8_t edge = uint8_t(pal::ramp(pal::STONE, 10));
    // Before: a cell on the board's top edge (it holds 3) with two blue
    // pieces, and red dropping a third.
    fill_rect(img, 18, top - 3, 18 + s - 1, top - 2, edge);
    // Marked critical because two pieces are one short of this edge cell's capacity of 3.
    mini_cell(img, 18, top, s, "bb", true);
    draw_round_gem(img, 32, top + s + 10, 5);
    draw_text(img, f.small, 40, top + s + 5, "drops", KEY);
    arrow(img, 54, top + s / 2, 80);
    // After: the cell is empty and its three neighbours hold red pieces.
    const int cx = 86 + s;
    fill_rect(img, 86, top - 3, 86 + 3 * s - 1, top - 2, edge);
    mini_cell(img, cx - s, top, s, "r");
    mini_cell(img, cx, top, s, "");
    mini_cell(img, cx + s, top, s, "r");
    mini_cell(img, cx, top + s, s, "r");
    // Starts right of the after diagram, which ends at x 169.
    wrapped(img, f.small, 204, 178, 106,
            "All the pieces an exploding cell throws belong to the player who moved.", BODY);
    wrapped(img, f.small, 16, 244, 296, "Fill your opponent's cells to take them over.", KEY);
}

void walls_panel(image &img, const fonts &f)
{
    panel(img, f, 324, 150, 634, 262, "Walls");
    image w3 = make_wall(3), w2 = make_wall(2), w1 = make_wall(1);
    // Pasted without skip_zero, so index 0 pixels of the wall images are copied too.
    paste(img, w3, 334, 178, false);
    paste(img, w2, 370, 178, false);
    paste(img, w1, 406, 178, false);
    // Each label is centred 16 pixels right of its wall's paste position.
    draw_text_centre(img, f.small, 350, 212, "3", BODY);
    draw_text_centre(img, f.small, 386, 212, "2", BODY);
    draw_text_centre(img, f.small, 422, 212, "1", BODY);
    wrapped(img, f.small, 448, 176, 180,
            "W drops a wall on an empty cell once you have pieces on the board. 3 walls per match.", BODY);
    wrapped(img, f.small, 334, 236, 290, "A wall soaks up the next 3 pieces that land on it.", KEY);
}

void keys_panel(image &img, const fonts &f)
{
    panel(img, f, 6, 270, 634, 356, "Keys");
    struct key_line { const char *key, *what; };
    const key_line left[] = {{"Arrows", "move the cursor"},
                             {"Enter, Space", "drop a piece"},
                             {"W", "drop a wall"},
                             {"H", "cursor to the Expert's move"},
                             {"Ctrl+Z, U", "take back a move"}};
    const key_line right[] = {{"ESC", "options during a match"},
                              {"F1", "save a screenshot"},
                              {"Shift (held)", "the fighters keep fighting"},
                              {"Ctrl+Y", "put it back (Ctrl+Shift+Z)"},
                              {"PgDn", "more help: capture, mouse, puzzles"}};
    // Five rows in each column, 10 pixels apart; descriptions start 90 pixels right of their keys.
    for (int i = 0; i < 5; ++i) {
        int y = 292 + i * 10;
        draw_text(img, f.small, 24, y, left[i].key, KEY);
        draw_text(img, f.small, 114, y, left[i].what, BODY);
        draw_text(img, f.small, 330, y, right[i].key, KEY);
        draw_text(img, f.small, 420, y, right[i].what, BODY);
    }
    draw_text_centre(img, f.small, 320, 343, "Press ESC to return to the menu", HEADING);
}

}  // namespace

// The panels sit in two columns (x 6..316 and 324..634) and three bands, with the keys panel
// spanning the width; none overlap, so they can be drawn in any order.
image make_help_picture(const mono_font &main_font, const mono_font &status_font)
{
    image img(WIDTH, HEIGHT, BACKGROUND);
    // status_font becomes the small font used for all body text.
    fonts f{main_font, status_font};
    draw_text_centre(img, main_font, 320, 4, "How to play Kirr!", HEADING);
    goal_panel(img, f);
    explosion_panel(img, f);
    capture_panel(img, f);
    walls_panel(img, f);
    keys_panel(img, f);
    return img;
}
