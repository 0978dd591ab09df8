// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/options_overlay.h"

#include <cstdio>

#include "net/link.h"
#include "present/allegro.h"
#include "present/assets.h"
#include "present/display.h"
#include "present/input_events.h"
#include "present/layers.h"
#include "present/pacing.h"
#include "present/palette_roles.h"
#include "present/pointer.h"
#include "present/sound.h"
#include "session/players.h"
#include "session/replays.h"

namespace {

constexpr int BAND_TOP = 96;
constexpr int BAND_BOTTOM = 284;
constexpr int VOLUME_STEP = 5;
constexpr int PLACE_VOLUME = 100;
constexpr int COMPUTER_LINE_Y = 130;

// What the band is opened over: the band offers only what applies there.
enum band_place { OVER_MENU_OR_MATCH, OVER_NETWORK_MATCH, OVER_REPLAY };

band_place current_place()
{
    if (!matches_to_replay.empty()) return OVER_REPLAY;
    if (game_mode == NETWORK_GAME) return OVER_NETWORK_MATCH;
    return OVER_MENU_OR_MATCH;
}

// The computer's level is chosen here only where the computer may play.
bool offers_computer_level() { return current_place() == OVER_MENU_OR_MATCH; }
// A replay has no menu to go back to: only back to it, or quit.
bool offers_menu() { return current_place() != OVER_REPLAY; }

void draw_texts(BITMAP *picture)
{
    FONT *font = image_font(MAIN_FONT);
    band_place place = current_place();
    textout_centre(picture, font, "Options", 320, 106, INK_COLOUR);
    if (place == OVER_MENU_OR_MATCH) {
        // The match's keys for taking back and putting back, small, either
        // side of the title.
        FONT *small = image_font(STATUS_FONT);
        textout(picture, small, "U, Ctrl+Z: take back", 8, 110, INK_COLOUR);
        textout_right(picture, small, "Ctrl+Y, Ctrl+Shift+Z: put back", SCREEN_WIDTH - 8, 110, INK_COLOUR);
    }
    textout_centre(picture, font, place == OVER_REPLAY ? "<ESC> To Return to the Replay" : "<ESC> To Return to Game",
                   320, 202, INK_COLOUR);
    if (offers_menu()) textout_centre(picture, font, "<R> To Return to Menu", 320, 228, INK_COLOUR);
    textout_centre(picture, font, "<Q> To Quit to System", 320, 256, INK_COLOUR);
}

// A line whose text changes width (the level's name; a volume, whose
// digits differ in width) is cleared across the band before it is
// written, so that nothing of the old text stays beside the new.
void draw_wiped_line(BITMAP *picture, FONT *font, const char *text, int y)
{
    rectfill(picture, 1, y, SCREEN_WIDTH - 2, y + text_height(font) - 1, black_index);
    textout_centre(picture, font, text, 320, y, INK_COLOUR);
}

// Drawn only when the level changed, so that it never flickers.
void draw_computer_line(BITMAP *picture, FONT *font)
{
    char line[80];
    std::snprintf(line, sizeof line, "Computer (use C): %s", computer_level_name(computer_level));
    // Over a network match the line holds the running score instead; over
    // a replay nothing.
    if (current_place() == OVER_NETWORK_MATCH)
        std::snprintf(line, sizeof line, "%s", session_score_text().c_str());
    else if (current_place() == OVER_REPLAY)
        line[0] = '\0';
    draw_wiped_line(picture, font, line, COMPUTER_LINE_Y);
}

// Drawn only when a volume changed, for the same reason.
void draw_volume_lines(BITMAP *picture, FONT *font)
{
    char line[80];
    std::snprintf(line, sizeof line, "MIDI Volume (use +/-): %3d", midi_volume);
    draw_wiped_line(picture, font, line, 154);
    std::snprintf(line, sizeof line, "DIGI Volume (use </>): %3d", digi_volume);
    draw_wiped_line(picture, font, line, 178);
}

// One volume step within the bounds, the volumes applied and, for the
// effects, the place sound at the new level.
void step_and_apply(int &volume, int change, bool with_sound)
{
    volume = step_volume(volume, change);
    apply_volumes();
    if (with_sound) play_effect(PLACE_SOUND, PLACE_VOLUME, NORMAL_PITCH);
}

// The volume keys, in the order the band lists them: which volume each
// steps, which way, and whether the effects sound the new level.
struct volume_key {
    int key_code;
    bool music;
    int change;
};

const volume_key VOLUME_KEYS[] = {
    {KEY_EQUALS, true, +1}, {KEY_PLUS_PAD, true, +1}, {KEY_MINUS, true, -1}, {KEY_MINUS_PAD, true, -1},
    {KEY_STOP, false, +1},  {KEY_RIGHT, false, +1},   {KEY_COMMA, false, -1}, {KEY_LEFT, false, -1},
};

// What a click on each line of the band does: the rows it covers, from its
// text down to the next line's.
enum band_click { COMPUTER_CLICK, MUSIC_VOLUME_CLICK, EFFECTS_VOLUME_CLICK, BACK_TO_GAME_CLICK, TO_MENU_CLICK, QUIT_CLICK };

struct band_line {
    int top, bottom;
    band_click click;
};

const band_line BAND_LINES[] = {
    {COMPUTER_LINE_Y, 153, COMPUTER_CLICK}, {154, 177, MUSIC_VOLUME_CLICK}, {178, 201, EFFECTS_VOLUME_CLICK}, {202, 227, BACK_TO_GAME_CLICK},
    {228, 255, TO_MENU_CLICK},      {256, 283, QUIT_CLICK},
};

// A left click on a line of the band does what the line's key does; on the
// volume lines the left half lowers and the right half raises. Returns
// whether the click leaves the band for the game.
bool take_band_click(int x, int y, int *result)
{
    int change = x < SCREEN_WIDTH / 2 ? -1 : +1;
    bool back_to_game = false;
    for (const band_line &line : BAND_LINES) {
        if (y < line.top || y > line.bottom) continue;
        switch (line.click) {
        case COMPUTER_CLICK:
            if (offers_computer_level()) computer_level = next_computer_level(computer_level);
            break;
        case MUSIC_VOLUME_CLICK: step_and_apply(midi_volume, change, false); break;
        case EFFECTS_VOLUME_CLICK: step_and_apply(digi_volume, change, true); break;
        case BACK_TO_GAME_CLICK: back_to_game = true; break;
        case TO_MENU_CLICK:
            if (offers_menu()) *result = OPTIONS_TO_MENU;
            break;
        case QUIT_CLICK: *result = OPTIONS_QUIT; break;
        }
    }
    return back_to_game;
}

// One press in the band. Returns whether it leaves the band for the game.
// R and Q only note the choice, so that of the two pressed together Q wins.
bool take_band_press(const input_event &event, int *result)
{
    int x, y;
    if (is_button_press(event, LEFT_BUTTON, x, y)) return take_band_click(x, y, result);
    for (const volume_key &v : VOLUME_KEYS)
        if (is_key_press(event, v.key_code)) step_and_apply(v.music ? midi_volume : digi_volume, v.change, !v.music);
    if (is_key_press(event, KEY_C) && offers_computer_level()) computer_level = next_computer_level(computer_level);
    if (is_key_press(event, KEY_R) && offers_menu() && *result != OPTIONS_QUIT) *result = OPTIONS_TO_MENU;
    if (is_key_press(event, KEY_Q)) *result = OPTIONS_QUIT;
    return is_key_press(event, KEY_ESC);
}

// The whole band, drawn over the match at every update of the display
// while the band is shown over a network match.
void paint_band(BITMAP *picture)
{
    rectfill(picture, 0, BAND_TOP, SCREEN_WIDTH - 1, BAND_BOTTOM, black_index);
    rect(picture, 0, BAND_TOP, SCREEN_WIDTH - 1, BAND_BOTTOM, INK_COLOUR);
    int mode_before = text_mode(black_index);
    draw_texts(picture);
    draw_computer_line(picture, image_font(MAIN_FONT));
    draw_volume_lines(picture, image_font(MAIN_FONT));
    text_mode(mode_before);
}

}  // namespace

int step_volume(int volume, int change)
{
    if (change > 0 && volume <= 250) return volume + VOLUME_STEP;
    if (change < 0 && volume > 4) return volume - VOLUME_STEP;
    return volume;
}

int next_computer_level(int level) { return (valid_computer_level(level) + 1) % COMPUTER_LEVELS; }

void options_overlay(int *result)
{
    *result = OPTIONS_GO_ON;
    int shown_level = -1, shown_midi = -1, shown_digi = -1;
    rectfill(game_screen, 0, BAND_TOP, SCREEN_WIDTH - 1, BAND_BOTTOM, black_index);
    rect(game_screen, 0, BAND_TOP, SCREEN_WIDTH - 1, BAND_BOTTOM, INK_COLOUR);
    text_mode(black_index);
    // The ESC that opened the band in a match may still be down, and the
    // presses before the band opened are not the band's.
    wait_key_released(KEY_ESC);
    forget_input();
    bool back_to_game = false;
    // Over a network the match goes on: the band closes by itself when the
    // other side left or went silent, so that the turn can say so.
    bool over_network = game_mode == NETWORK_GAME && link_status() == LINK_OPEN;
    while (!back_to_game && *result == OPTIONS_GO_ON && !(over_network && link_status() != LINK_OPEN)) {
        draw_texts(game_screen);
        if (shown_level != computer_level) {
            draw_computer_line(game_screen, image_font(MAIN_FONT));
            shown_level = computer_level;
        }
        if (shown_midi != midi_volume || shown_digi != digi_volume) {
            draw_volume_lines(game_screen, image_font(MAIN_FONT));
            shown_midi = midi_volume;
            shown_digi = digi_volume;
        }
        input_event event;
        while (!back_to_game && next_input(event)) back_to_game = take_band_press(event, result);
        idle_moment();
    }
    wait_key_released(KEY_ESC);
    wait_buttons_released();
}

void show_options_band_over_match()
{
    set_display_overlay(paint_band);
    update_display();
}

bool take_options_band_presses(int *result)
{
    *result = OPTIONS_GO_ON;
    bool back_to_game = false;
    input_event event;
    while (!back_to_game && *result == OPTIONS_GO_ON && next_input(event))
        back_to_game = take_band_press(event, result);
    if (back_to_game || *result != OPTIONS_GO_ON || link_status() != LINK_OPEN) {
        hide_options_band_over_match();
        return false;
    }
    return true;
}

void hide_options_band_over_match() { set_display_overlay(nullptr); }
