// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/help_credits.h"

#include "present/allegro.h"
#include "present/assets.h"
#include "present/catalogue.h"
#include "present/display.h"
#include "present/input_events.h"
#include "present/layers.h"
#include "present/pacing.h"
#include "present/palette_roles.h"

namespace {

constexpr int HELP_TOP = 117;
constexpr int HELP_HEIGHT = 363;

struct credit_line {
    int y;
    int font;
    const char *text;
};

const credit_line CREDITS[] = {
    {124, MAIN_FONT, "Kirr! - made in 2026 by the Kirr! team"},
    {160, STATUS_FONT, "Dedicated to everyone who ever lost a game of buttons on a kitchen table"},
    {170, STATUS_FONT, "(but not finished until much, much later... tsk on me.)"},
    {190, STATUS_FONT, "Built with the GNU Compiler Collection and CMake - gcc.gnu.org, cmake.org"},
    {200, STATUS_FONT, "Game library: Allegro 4, by Shawn Hargreaves and the Allegro developers"},
    {210, STATUS_FONT, "liballeg.org"},
    {220, STATUS_FONT, "Background Graphics from various clipart collections"},
    {230, STATUS_FONT, "Music composed note by note in code, played with the freepats instruments"},
    {240, STATUS_FONT, "Fighters drawn pose by pose by the Kirr! team's own drawing code,"},
    {250, STATUS_FONT, "captured straight into Allegro datafiles by our data builder"},
    {260, STATUS_FONT, "Pictures painted in code by our own data builder, with Allegro for packing"},
    {270, STATUS_FONT, "and conversion."},
    {290, STATUS_FONT, "The idea of the fighting characters came from the Kirr! team's playtesters"},
    {310, STATUS_FONT, "The Kirr! team has no web site: the README that came with the game is it"},
    {320, STATUS_FONT, "No e-mail either: tell a friend what you think of the game instead"},
    {340, STATUS_FONT, "Visit the home of the Terminus font, whose letters FreeType drew for us:"},
    {350, STATUS_FONT, "terminus-font.sourceforge.net"},
    {370, STATUS_FONT, "Try 'kirr -greet' for more babble"},
    {410, MAIN_FONT, "ENJOY! :)"},
};

// The second help page: the capture rule drawn with the board's own
// pieces, and the keys and screens the first page has no room for.
constexpr int CELL_W = 64;
constexpr int CELL_H = 62;
constexpr int QUADRANT_W = 32;
constexpr int QUADRANT_H = 31;

// A cell of the picture: a dark square holding pieces of player 1 ('r')
// and player 2 ('b'), in the quadrants the board fills first.
void help_cell(int x, int y, const char *pieces, bool one_short)
{
    rectfill(game_screen, x, y, x + CELL_W - 1, y + CELL_H - 1, black_index);
    rect(game_screen, x, y, x + CELL_W - 1, y + CELL_H - 1, one_short ? CYCLED_COLOUR : white_index);
    // Bottom-right, bottom-left, top-right, top-left.
    const int qx[4] = {1, 0, 1, 0}, qy[4] = {1, 1, 0, 0};
    for (int k = 0; pieces[k] && k < 4; ++k) {
        BITMAP *piece = image_bitmap(pieces[k] == 'r' ? PIECE_PICTURE_1 : PIECE_PICTURE_2);
        masked_blit(piece, game_screen, 0, 0, x + qx[k] * QUADRANT_W, y + qy[k] * QUADRANT_H, QUADRANT_W, QUADRANT_H);
    }
}

struct help_line {
    const char *key, *what;
};

const help_line MORE_KEYS[] = {
    {"Mouse", "point at a cell: left button drops a piece, right button a wall"},
    {"F11", "switch between a window and the whole screen"},
    {"U, Ctrl+Z", "take back a move, also at the victory banner after a loss"},
    {"Ctrl+Y", "put back what was taken back"},
    {"H", "a hint; in a puzzle, the next move of the proven solution"},
    {"L", "the last chain reaction again, slowly"},
    {"P", "on the menu: Puzzles, a ladder of positions with one right drop"},
};

void show_second_help_page()
{
    FONT *main = image_font(MAIN_FONT), *small = image_font(STATUS_FONT);
    rectfill(game_screen, 0, HELP_TOP, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1, black_index);
    text_mode(-1);
    textout_centre(game_screen, main, "Capture and corners", SCREEN_WIDTH / 2, HELP_TOP + 4, white_index);
    // Before: blue's corner holds one piece, one short of its two; red drops there.
    int top = HELP_TOP + 40;
    help_cell(40, top, "b", true);
    help_cell(40 + CELL_W, top, "", false);
    help_cell(40, top + CELL_H, "", false);
    textout(game_screen, small, "red drops here", 40, top - 11, white_index);
    textout(game_screen, small, "->", 186, top + 56, white_index);
    // After: the corner burst, and both pieces it threw are red's.
    help_cell(220, top, "", false);
    help_cell(220 + CELL_W, top, "r", false);
    help_cell(220, top + CELL_H, "r", false);
    const char *rule[] = {
        "A corner holds two pieces, an edge",
        "three, the rest four.",
        "Drop on your opponent's cell when",
        "it is one short of full: it bursts,",
        "and every piece it throws is yours.",
        "Here blue's last piece is taken,",
        "and red wins.",
        "A lone piece beside a cell one",
        "short is lost.",
    };
    for (int k = 0; k < 9; ++k) textout(game_screen, small, rule[k], 370, top + k * 13, white_index);
    int y = top + 2 * CELL_H + 18;
    textout(game_screen, main, "More keys", 24, y, white_index);
    y += text_height(main) + 4;
    for (const help_line &line : MORE_KEYS) {
        textout(game_screen, small, line.key, 24, y, white_index);
        textout(game_screen, small, line.what, 124, y, white_index);
        y += 12;
    }
    textout_centre(game_screen, small, "Press ESC to return to the menu", SCREEN_WIDTH / 2, SCREEN_HEIGHT - 14,
                   white_index);
}

// Whether a press on the first help page turns to the second: Space,
// Enter, the right arrow, Page Down or a click. ESC returns to the menu.
bool next_page_pressed(bool &escape)
{
    input_event event;
    int x, y;
    while (next_input(event)) {
        if (is_key_press(event, KEY_ESC)) {
            escape = true;
            return false;
        }
        if (is_key_press(event, KEY_SPACE) || is_key_press(event, KEY_ENTER) || is_key_press(event, KEY_RIGHT) ||
            is_key_press(event, KEY_PGDN) || is_button_press(event, LEFT_BUTTON, x, y))
            return true;
    }
    return false;
}

}  // namespace

// Both pages wait for ESC or a click made while they are shown; an ESC
// still held from before ends them at once. The help has a second page,
// turned to with Space, Enter, the right arrow or a click.
void show_help()
{
    forget_input();
    blit(image_bitmap(HELP_PICTURE), game_screen, 0, 0, 0, HELP_TOP, SCREEN_WIDTH, HELP_HEIGHT);
    bool escape = key_held(KEY_ESC);
    while (!escape && !next_page_pressed(escape)) idle_moment();
    if (escape) return;
    show_second_help_page();
    wait_key_or_click(KEY_ESC);
}

void show_credits()
{
    forget_input();
    BITMAP *picture = image_bitmap(MENU_PICTURE);
    text_mode(-1);
    clear_to_color(game_screen, getpixel(picture, 0, 0));
    blit(picture, game_screen, 0, 0, 0, 0, SCREEN_WIDTH, picture->h);
    for (const credit_line &line : CREDITS)
        textout_centre(game_screen, image_font(line.font), line.text, SCREEN_WIDTH / 2, line.y, white_index);
    wait_key_or_click(KEY_ESC);
}
