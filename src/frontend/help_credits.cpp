// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/help_credits.h"

#include "present/allegro.h"
#include "present/assets.h"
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

}  // namespace

// Both pages wait for ESC or a click made while they are shown; an ESC
// still held from before ends them at once.
void show_help()
{
    forget_input();
    blit(image_bitmap(HELP_PICTURE), game_screen, 0, 0, 0, HELP_TOP, SCREEN_WIDTH, HELP_HEIGHT);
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
