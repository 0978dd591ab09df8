// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/main_menu.h"

#include <cstdlib>

#include "frontend/help_credits.h"
#include "frontend/network_screen.h"
#include "frontend/options_overlay.h"
#include "present/allegro.h"
#include "present/assets.h"
#include "present/cycle254.h"
#include "present/display.h"
#include "present/fade.h"
#include "present/input_events.h"
#include "present/layers.h"
#include "present/pacing.h"
#include "present/palette_roles.h"
#include "present/pointer.h"
#include "present/sound.h"
#include "session/players.h"

namespace {

struct menu_item {
    int key_code;
    const char *text;
    int game_mode;  // -1: leaves the game mode as it is
};

constexpr int ITEM_COUNT = 9;
const menu_item ITEMS[ITEM_COUNT] = {
    {KEY_D, "D)emo", DEMO_GAME},
    {KEY_1, "1) Player game", ONE_PLAYER_GAME},
    {KEY_2, "2) Player game", TWO_PLAYER_GAME},
    {KEY_N, "N)etwork game", -1},  // the game mode is set once connected
    {KEY_P, "P)uzzles", PUZZLE_GAME},
    {KEY_H, "H)elp", -1},
    {KEY_A, "A)bout", -1},
    {KEY_O, "O)ptions", -1},
    {KEY_Q, "Q)uit to OS", -1},
};
enum { DEMO_ITEM = 1, ONE_PLAYER_ITEM, TWO_PLAYER_ITEM, NETWORK_ITEM, PUZZLES_ITEM, HELP_ITEM, ABOUT_ITEM, OPTIONS_ITEM, QUIT_ITEM };

constexpr int ITEM_X = 155;
constexpr int FLASH_WIDTH = 330;
constexpr int FLASH_HEIGHT = 24;
constexpr const char *CREDIT_LINE = "Kirr! (c) 2026 the Kirr! team - made with Allegro";

int item_y(int item) { return 170 + 24 * (item - 1); }
bool is_game_item(int item) { return (item >= DEMO_ITEM && item <= TWO_PLAYER_ITEM) || item == PUZZLES_ITEM; }

// Keys pressed in the match or screen before are not the menu's.
void enter_menu()
{
    forget_input();
    fade_palette_out(4);
    fade_music(3);
    stop_midi();
    play_music(MENU_MUSIC, true);
    apply_volumes();
    remove_cycle254();
}

void draw_menu()
{
    BITMAP *picture = image_bitmap(MENU_PICTURE);
    FONT *font = image_font(MAIN_FONT);
    text_mode(-1);
    clear_to_color(composite, getpixel(picture, 0, 0));
    blit(picture, composite, 0, 0, 0, 0, SCREEN_WIDTH, picture->h);
    for (int i = 0; i < ITEM_COUNT; ++i) textout(composite, font, ITEMS[i].text, ITEM_X, item_y(i + 1), white_index);
    textout_centre(composite, font, CREDIT_LINE, SCREEN_WIDTH / 2, 440, white_index);
    blit(composite, game_screen, 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
}

// The item a press chooses: its key, or a left click on its line; 0 for none.
int chosen_item(const input_event &event)
{
    int x, y;
    bool clicked = is_button_press(event, LEFT_BUTTON, x, y);
    for (int item = 1; item <= ITEM_COUNT; ++item) {
        if (is_key_press(event, ITEMS[item - 1].key_code)) return item;
        if (clicked && point_in(x, y, ITEM_X, item_y(item), ITEM_X + FLASH_WIDTH - 1, item_y(item) + FLASH_HEIGHT - 1))
            return item;
    }
    return 0;
}

// An item is taken when its key is let go (or at once for a tap or a
// click); another item key pressed while the first is held replaces it.
int wait_for_choice()
{
    int chosen = 0;
    while (chosen == 0) {
        random();
        input_event event;
        while (next_input(event)) {
            int item = chosen_item(event);
            if (item == 0) continue;
            chosen = item;
            if (event.kind == KEY_WENT_DOWN)
                wait_key_released(event.code);
            else
                wait_buttons_released();
        }
        if (chosen == 0) idle_moment();
    }
    if (ITEMS[chosen - 1].game_mode >= 0) game_mode = ITEMS[chosen - 1].game_mode;
    return chosen;
}

// The chosen line blinks ten times; for a game the menu music fades with it.
void flash_item(int item)
{
    BITMAP *plain = create_bitmap(FLASH_WIDTH, FLASH_HEIGHT);
    BITMAP *lit = create_bitmap(FLASH_WIDTH, FLASH_HEIGHT);
    if (plain && lit) {
        int y = 146 + 24 * item;
        blit(game_screen, plain, ITEM_X, y, 0, 0, FLASH_WIDTH, FLASH_HEIGHT);
        drawing_mode(DRAW_MODE_XOR, nullptr, 0, 0);
        rectfill(game_screen, ITEM_X, y, ITEM_X + FLASH_WIDTH - 1, y + FLASH_HEIGHT - 1, black_index);
        blit(game_screen, lit, ITEM_X, y, 0, 0, FLASH_WIDTH, FLASH_HEIGHT);
        solid_mode();
        for (int factor = 1000; factor >= 100; factor -= 100) {
            if (is_game_item(item)) apply_faded_volumes(factor);
            start_step();
            blit(lit, game_screen, 0, 0, ITEM_X, y, FLASH_WIDTH, FLASH_HEIGHT);
            wait_ticks(5);
            blit(plain, game_screen, 0, 0, ITEM_X, y, FLASH_WIDTH, FLASH_HEIGHT);
            wait_ticks(7);
        }
    }
    if (plain) destroy_bitmap(plain);
    if (lit) destroy_bitmap(lit);
    if (is_game_item(item)) {
        stop_midi();
        apply_volumes();
    }
}

}  // namespace

bool main_menu()
{
    enter_menu();
    bool faded_in = false;
    for (;;) {
        draw_menu();
        if (!faded_in) {
            fade_palette_in(game_palette(), 4);
            faded_in = true;
        }
        int item = wait_for_choice();
        flash_item(item);
        switch (item) {
        case NETWORK_ITEM:
            // The network screen keeps the menu music; once two games are
            // connected the menu hands over to the network game.
            if (network_screen()) {
                game_mode = NETWORK_GAME;
                fade_music(3);
                stop_midi();
                apply_volumes();
                return true;
            }
            break;
        case HELP_ITEM:
            show_help();
            break;
        case ABOUT_ITEM:
            show_credits();
            break;
        case OPTIONS_ITEM: {
            int result;
            options_overlay(&result);
            if (result == OPTIONS_QUIT) return false;
            break;
        }
        case QUIT_ITEM:
            return false;
        default:
            return true;
        }
    }
}
