// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/network_screen.h"

#include <string>

#include "net/link.h"
#include "present/allegro.h"
#include "present/assets.h"
#include "present/display.h"
#include "present/input_events.h"
#include "present/layers.h"
#include "present/pacing.h"
#include "present/palette_roles.h"
#include "present/pointer.h"
#include "session/settings.h"

namespace {

constexpr int LINE_X = 155;
constexpr int LINE_WIDTH = 330;
constexpr int LINE_HEIGHT = 24;
constexpr int FIELD_LEFT = 150;
constexpr int FIELD_RIGHT = 490;
constexpr int ENDING_SHOWN_MS = 4000;

int line_y(int line) { return 170 + 24 * (line - 1); }

// The screen's lines, drawn under the menu's title picture.
struct network_view {
    std::string lines[7];
    std::string field;      // the address being typed, with a caret
    bool show_field = false;
    std::string message;    // why the last try failed
};

void draw_view(const network_view &v)
{
    BITMAP *picture = image_bitmap(MENU_PICTURE);
    FONT *font = image_font(MAIN_FONT);
    text_mode(-1);
    clear_to_color(composite, getpixel(picture, 0, 0));
    blit(picture, composite, 0, 0, 0, 0, SCREEN_WIDTH, picture->h);
    for (int i = 0; i < 7; ++i)
        if (!v.lines[i].empty()) textout(composite, font, v.lines[i].c_str(), LINE_X, line_y(i + 1), white_index);
    if (v.show_field) {
        int top = line_y(3) - 4, bottom = line_y(3) + text_height(font) + 2;
        rect(composite, FIELD_LEFT, top, FIELD_RIGHT, bottom, white_index);
        // The end of a long address stays in sight.
        std::string shown = v.field;
        while (!shown.empty() && text_length(font, shown.c_str()) > FIELD_RIGHT - FIELD_LEFT - 10) shown.erase(0, 1);
        textout(composite, font, shown.c_str(), FIELD_LEFT + 5, line_y(3), white_index);
    }
    if (!v.message.empty()) textout_centre(composite, font, v.message.c_str(), SCREEN_WIDTH / 2, line_y(7), white_index);
    blit(composite, game_screen, 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
}

// The line a left click lands on, 0 for none.
int clicked_line(const input_event &event)
{
    int x, y;
    if (!is_button_press(event, LEFT_BUTTON, x, y)) return 0;
    for (int line = 1; line <= 7; ++line)
        if (point_in(x, y, LINE_X, line_y(line), LINE_X + LINE_WIDTH - 1, line_y(line) + LINE_HEIGHT - 1)) return line;
    return 0;
}

void wait_escape_released() { wait_key_released(KEY_ESC); }

bool wait_for_guest(network_view &chooser);

// Hosting: waits for a guest until one is connected (true) or the player
// stops with ESC (false); a port that cannot be used is told on return.
bool host(network_view &chooser)
{
    if (!host_game(local_player_name())) {
        chooser.message = ending_text(link_ending());
        close_link();
        return false;
    }
    return wait_for_guest(chooser);
}

// The hosting's waiting screen, until a guest is connected (true) or the
// player stops or the hosting ends (false).
bool wait_for_guest(network_view &chooser)
{
    network_view v;
    std::string here = local_addresses();
    v.lines[0] = "Hosting a game on port " + std::to_string(network_port);
    v.lines[1] = here.empty() ? "This computer has no network address" : "This computer: " + here;
    v.lines[3] = "Waiting for a player... ESC to stop";
    draw_view(v);
    forget_input();
    for (;;) {
        idle_moment();
        if (link_status() == LINK_OPEN) return true;
        if (link_status() == LINK_ENDED) {
            chooser.message = ending_text(link_ending());
            close_link();
            return false;
        }
        input_event event;
        bool stop = false;
        while (next_input(event))
            if (is_key_press(event, KEY_ESC)) stop = true;
        if (stop) {
            wait_escape_released();
            close_link();
            return false;
        }
    }
}

bool is_address_character(int c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
           c == ':' || c == '[' || c == ']';
}

// Joining: an address typed into the field, Enter to connect, ESC back.
// True once connected.
bool join()
{
    network_view v;
    v.lines[0] = "Join the game at:";
    v.lines[4] = "Enter connects, ESC back";
    v.show_field = true;
    std::string typed = last_peer_address;
    bool connecting = false;
    forget_input();
    for (;;) {
        v.field = typed + (connecting ? "" : "_");
        draw_view(v);
        bool changed = false;
        while (!changed) {
            idle_moment();
            if (connecting) {
                if (link_status() == LINK_OPEN) return true;
                if (link_status() == LINK_ENDED) {
                    v.message = ending_text(link_ending());
                    close_link();
                    connecting = false;
                    changed = true;
                }
            }
            input_event event;
            while (next_input(event)) {
                if (is_key_press(event, KEY_ESC)) {
                    wait_escape_released();
                    if (!connecting) return false;
                    close_link();
                    connecting = false;
                    v.message.clear();
                    changed = true;
                } else if (connecting) {
                    continue;
                } else if (is_key_press(event, KEY_ENTER) || is_key_press(event, KEY_ENTER_PAD)) {
                    peer_address address;
                    if (read_peer_address(typed, network_port, address)) {
                        last_peer_address = typed;
                        join_game(address, local_player_name());
                        connecting = true;
                        v.message = "Connecting...";
                    } else {
                        v.message = typed.empty() ? "Type the address of the other computer"
                                                  : "That is not an address";
                    }
                    changed = true;
                } else if (is_key_press(event, KEY_BACKSPACE)) {
                    if (!typed.empty()) typed.pop_back();
                    changed = true;
                } else if (event.character) {
                    // A character as the keyboard's layout types it.
                    if (is_address_character(event.character) && typed.size() < MAX_PEER_ADDRESS_SIZE)
                        typed += static_cast<char>(event.character);
                    changed = true;
                }
            }
        }
    }
}

}  // namespace

bool network_screen()
{
    network_view chooser;
    chooser.lines[0] = "H)ost a game";
    chooser.lines[1] = "J)oin a game";
    chooser.lines[3] = "ESC back to the menu";
    forget_input();
    for (;;) {
        draw_view(chooser);
        int choice = 0;
        while (choice == 0) {
            idle_moment();
            input_event event;
            while (choice == 0 && next_input(event)) {
                if (is_key_press(event, KEY_H)) choice = 1;
                if (is_key_press(event, KEY_J)) choice = 2;
                if (is_key_press(event, KEY_ESC)) choice = 4;
                if (choice == 0) choice = clicked_line(event);
                if (choice == 3) choice = 0;
            }
        }
        wait_buttons_released();
        if (choice == 4) {
            wait_escape_released();
            forget_input();
            return false;
        }
        chooser.message.clear();
        bool connected = choice == 1 ? host(chooser) : join();
        // Hosting and joining take every press up to the one that ended
        // them, so what is left came after: a second ESC typed ahead goes
        // on back to the menu.
        if (connected) return true;
    }
}

bool wait_again_for_guest()
{
    // Character select faded the colours out as it closed.
    change_palette(game_palette());
    network_view ignored;
    return wait_for_guest(ignored);
}

void show_network_ending()
{
    std::string text = ending_text(link_ending());
    close_link();
    if (text.empty()) return;
    // Character select fades out as it closes: the message needs the
    // colours back.
    change_palette(game_palette());
    FONT *font = image_font(MAIN_FONT);
    int width = text_length(font, text.c_str()) + 40;
    int top = SCREEN_HEIGHT / 2 - 24;
    rectfill(game_screen, (SCREEN_WIDTH - width) / 2, top, (SCREEN_WIDTH + width) / 2, top + 48, black_index);
    rect(game_screen, (SCREEN_WIDTH - width) / 2, top, (SCREEN_WIDTH + width) / 2, top + 48, white_index);
    text_mode(-1);
    textout_centre(game_screen, font, text.c_str(), SCREEN_WIDTH / 2, top + 16, white_index);
    forget_input();
    start_step();
    wait_buttons_released();
    bool pressed = false;
    while (!pressed && step_ticks() < ENDING_SHOWN_MS * 70 / 1000) {
        idle_moment();
        input_event event;
        while (next_input(event)) pressed = true;
    }
    wait_buttons_released();
    forget_input();
}
