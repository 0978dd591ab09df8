// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/character_select.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "fighters/roster.h"
#include "net/link.h"
#include "present/allegro.h"
#include "present/assets.h"
#include "present/cycle254.h"
#include "present/datafile_check.h"
#include "present/display.h"
#include "present/fade.h"
#include "present/input_events.h"
#include "present/pacing.h"
#include "present/palette_roles.h"
#include "present/pointer.h"
#include "present/sound.h"
#include "session/players.h"

namespace {

constexpr int STAND_LINE = 290;
constexpr int NAME_Y = 390;
constexpr int CLICK_VOLUME = 80;
constexpr int VOICE_VOLUME = 80;
constexpr const char *BLANK_NAME = "          ";

struct select_screen {
    DATAFILE *pictures;
    int x[ROSTER_SIZE];    // left edge of each left-half portrait
    int top[ROSTER_SIZE];  // top of each portrait
    int w[ROSTER_SIZE];
};

BITMAP *picture(const select_screen &s, int object) { return static_cast<BITMAP *>(s.pictures[object].dat); }

void lay_out(select_screen &s)
{
    int x = 32;
    for (int i = 0; i < ROSTER_SIZE; ++i) {
        BITMAP *portrait = picture(s, left_portrait(i));
        s.x[i] = x;
        s.w[i] = portrait->w;
        s.top[i] = STAND_LINE - portrait->h;
        x += portrait->w + 20;
    }
}

// The side's half: 0 on the left, 320 on the right.
int half_offset(int side) { return side == 1 ? 0 : 320; }
int name_x(int side) { return side == 1 ? 160 : 480; }

// The box around portrait k on the side's half, five pixels out from the
// picture and down to below the stand line: where the cursor is drawn, what
// a click hits and what the chosen card clears.
struct portrait_box {
    int left, top, right, bottom;
};

portrait_box box_of(const select_screen &s, int side, int k)
{
    int dx = half_offset(side);
    return {s.x[k] - 5 + dx, s.top[k] - 5, s.x[k] + s.w[k] + 5 + dx, STAND_LINE + 5};
}

void draw_box(const select_screen &s, int side, int k, int colour)
{
    portrait_box b = box_of(s, side, k);
    rect(game_screen, b.left, b.top, b.right, b.bottom, colour);
}

// The name's place is cleared as wide as the widest name before the name
// is drawn: text drawn over a shorter one would leave the longer one's
// ends showing.
void draw_name(int side, const char *text)
{
    FONT *font = image_font(MAIN_FONT);
    int widest = 0;
    for (const character &c : roster) widest = std::max(widest, text_length(font, c.display_name));
    int x = name_x(side);
    rectfill(game_screen, x - widest / 2 - 1, NAME_Y, x + widest / 2 + 1, NAME_Y + text_height(font) - 1, black_index);
    textout_centre(game_screen, font, text, x, NAME_Y, white_index);
}

// The portrait of the side's own half that a left click lands on (its box),
// -1 for none.
int clicked_portrait(const select_screen &s, int side, const input_event &event)
{
    int x, y;
    if (!is_button_press(event, LEFT_BUTTON, x, y)) return -1;
    for (int k = 0; k < ROSTER_SIZE; ++k) {
        portrait_box b = box_of(s, side, k);
        if (point_in(x, y, b.left, b.top, b.right, b.bottom)) return k;
    }
    return -1;
}

constexpr int LEAVE_ASKED = -2;

// The presses waiting for a human's choice with the cursor on k: the index
// chosen by Space, Enter or a click, LEAVE_ASKED for ESC, -1 while still
// choosing. Left and Right walk the cursor round the four portraits.
int choosing_pass(const select_screen &s, int side, int &k)
{
    draw_box(s, side, k, CYCLED_COLOUR);
    draw_name(side, roster[k].display_name);
    input_event event;
    while (next_input(event)) {
        if (is_key_press(event, KEY_SPACE) || is_key_press(event, KEY_ENTER)) return k;
        if (is_key_press(event, KEY_ESC)) return LEAVE_ASKED;
        int clicked = clicked_portrait(s, side, event);
        if (clicked >= 0) {
            draw_box(s, side, k, black_index);
            draw_name(side, BLANK_NAME);
            draw_name(side, roster[clicked].display_name);
            return clicked;
        }
        for (int key_code : {KEY_LEFT, KEY_RIGHT}) {
            if (!is_key_press(event, key_code)) continue;
            play_effect(CLICK_SOUND, CLICK_VOLUME, NORMAL_PITCH);
            draw_box(s, side, k, black_index);
            draw_name(side, BLANK_NAME);
            k = (k + (key_code == KEY_LEFT ? ROSTER_SIZE - 1 : 1)) % ROSTER_SIZE;
            draw_box(s, side, k, CYCLED_COLOUR);
            draw_name(side, roster[k].display_name);
        }
    }
    return -1;
}

// Space or Enter takes the portrait under the cursor (also when held as the
// turn begins), a click takes the one clicked.
int choose_by_keys(const select_screen &s, int side)
{
    int k = 0;
    if (key_held(KEY_SPACE) || key_held(KEY_ENTER)) return k;
    for (;;) {
        int chosen = choosing_pass(s, side, k);
        if (chosen >= 0) return chosen;
        idle_moment();
    }
}

// The chosen character takes its place: its voice, its picture in place of
// the portrait and box, and the player's character and name set.
void show_choice(const select_screen &s, int player, int side, int k)
{
    play_effect_sample(static_cast<SAMPLE *>(s.pictures[character_voice(k)].dat), VOICE_VOLUME, NORMAL_PITCH);
    int dx = half_offset(side);
    portrait_box b = box_of(s, side, k);
    rectfill(game_screen, b.left, b.top, b.right, b.bottom, black_index);
    int chosen = side == 1 ? left_chosen_picture(k) : right_chosen_picture(k);
    draw_sprite(game_screen, picture(s, chosen), s.x[k] + dx, STAND_LINE - picture(s, left_chosen_picture(k))->h);
    draw_name(side, BLANK_NAME);
    draw_name(side, roster[k].display_name);
    chosen_character[player] = k;
    std::strcpy(display_name[player], roster[k].display_name);
}

void choose(const select_screen &s, const match_players &players, int player)
{
    int side = player;
    int k;
    if (players.player[player].kind == player_kind::computer) {
        k = static_cast<int>(random() % ROSTER_SIZE);
        draw_name(side, roster[k].display_name);
    } else {
        k = choose_by_keys(s, side);
    }
    show_choice(s, player, side, k);
    wait_milliseconds(1000);
    wait_keys_released(KEY_SPACE, KEY_ENTER);
    wait_buttons_released();
    // Presses made while the choice was shown are not the next player's.
    forget_input();
}

// Opens the screen: its music, the caption and every portrait. False when
// select.dat cannot be had.
bool open_select_screen(select_screen &s)
{
    forget_input();
    clear_to_color(game_screen, black_index);
    s.pictures = load_checked_datafile("select.dat", check_select_datafile);
    if (!s.pictures) return false;
    play_music(SELECT_MUSIC, true);
    lay_out(s);
    install_cycle254();
    // The caption has no box behind it; a rematch comes here straight from
    // the victory banner, which left text with a background.
    text_mode(-1);
    textout_centre(game_screen, image_font(MAIN_FONT), "Character Select", 320, 50, white_index);
    for (int i = 0; i < ROSTER_SIZE; ++i) {
        draw_sprite(game_screen, picture(s, left_portrait(i)), s.x[i], s.top[i]);
        draw_sprite(game_screen, picture(s, right_portrait(i)), s.x[i] + 320, s.top[i]);
    }
    text_mode(black_index);
    return true;
}

void close_select_screen(select_screen &s)
{
    remove_cycle254();
    fade_palette_out(4);
    fade_music(3);
    stop_midi();
    unload_datafile(s.pictures);
}

void draw_versus() { textout_centre(game_screen, image_font(MAIN_FONT), "VS", 320, NAME_Y, white_index); }

// The other game's messages while the players choose: its rematch first
// when this is a rematch, then its choice. Anything else, or anything
// twice, ends the network game. Returns the other player's choice when it
// came in this call, -1 otherwise.
int take_remote_choice(bool &rematch_due, bool &chosen)
{
    net_message m;
    while (take_message(m)) {
        if (m.kind == REMATCH && rematch_due) {
            rematch_due = false;
        } else if (m.kind == CHOOSE && !rematch_due && !chosen) {
            chosen = true;
            return m.character;
        } else {
            end_link(END_REFUSED);
        }
    }
    return -1;
}

}  // namespace

void character_select(const match_players &players)
{
    select_screen s;
    if (!open_select_screen(s)) {
        chosen_character[1] = static_cast<int>(random() % ROSTER_SIZE);
        chosen_character[2] = static_cast<int>(random() % ROSTER_SIZE);
        return;
    }
    choose(s, players, 1);
    draw_versus();
    choose(s, players, 2);
    close_select_screen(s);
}

bool network_character_select(int local_player, bool rematch)
{
    if (rematch) send_to_peer(rematch_message());
    // The key or click that ended the victory glow must not choose here.
    wait_keys_released(KEY_SPACE, KEY_ENTER);
    wait_buttons_released();
    select_screen s;
    bool shown = open_select_screen(s);
    if (shown) draw_versus();
    int remote_player = other_player(local_player);
    bool rematch_due = rematch, local_chosen = false, remote_chosen = false;
    int k = 0;
    forget_input();
    while (link_status() == LINK_OPEN && !(local_chosen && remote_chosen)) {
        idle_moment();
        int remote = take_remote_choice(rematch_due, remote_chosen);
        if (remote >= 0) {
            if (shown) show_choice(s, remote_player, remote_player, remote);
            chosen_character[remote_player] = remote;
            std::strcpy(display_name[remote_player], roster[remote].display_name);
            // From now on the messages call the other player by its character.
            name_peer(roster[remote].display_name);
        }
        int chosen = -1;
        if (!local_chosen) {
            // Without select.dat this side's character is drawn at random.
            chosen = shown ? choosing_pass(s, local_player, k) : static_cast<int>(random() % ROSTER_SIZE);
        } else {
            input_event event;
            while (next_input(event))
                if (is_key_press(event, KEY_ESC)) chosen = LEAVE_ASKED;
        }
        if (chosen == LEAVE_ASKED) {
            leave_link();
            break;
        }
        if (chosen < 0) continue;
        local_chosen = true;
        send_to_peer(choose_message(chosen));
        if (shown) show_choice(s, local_player, local_player, chosen);
        chosen_character[local_player] = chosen;
        std::strcpy(display_name[local_player], roster[chosen].display_name);
    }
    bool both = link_status() == LINK_OPEN;
    if (both) wait_milliseconds(1000);
    if (shown) close_select_screen(s);
    return both && link_status() == LINK_OPEN;
}
