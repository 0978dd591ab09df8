#include "frontend/options_overlay.h"

#include <cstdio>

#include "present/allegro.h"
#include "present/assets.h"
#include "present/display.h"
#include "present/layers.h"
#include "present/pacing.h"
#include "present/palette_roles.h"
#include "present/sound.h"

namespace {

constexpr int BAND_TOP = 96;
constexpr int BAND_BOTTOM = 284;
constexpr int VOLUME_STEP = 5;
constexpr int PLACE_VOLUME = 100;

void draw_texts()
{
    FONT *font = image_font(MAIN_FONT);
    char line[80];
    textout_centre(game_screen, font, "Options", 320, 106, INK_COLOUR);
    std::snprintf(line, sizeof line, "MIDI Volume (use +/-): %3d", midi_volume);
    textout_centre(game_screen, font, line, 320, 154, INK_COLOUR);
    std::snprintf(line, sizeof line, "DIGI Volume (use </>): %3d", digi_volume);
    textout_centre(game_screen, font, line, 320, 178, INK_COLOUR);
    textout_centre(game_screen, font, "<ESC> To Return to Game", 320, 202, INK_COLOUR);
    textout_centre(game_screen, font, "<R> To Return to Menu", 320, 228, INK_COLOUR);
    textout_centre(game_screen, font, "<Q> To Quit to System", 320, 256, INK_COLOUR);
}

// A volume key: one step within the bounds, the volumes applied (and, for
// the effects, the place sound at the new level), then the key's release.
void volume_key(int key_code, int &volume, int change, bool with_sound)
{
    if (!key[key_code]) return;
    volume = step_volume(volume, change);
    apply_volumes();
    if (with_sound) play_effect(PLACE_SOUND, PLACE_VOLUME, NORMAL_PITCH);
    wait_key_released(key_code);
}

}  // namespace

int step_volume(int volume, int change)
{
    if (change > 0 && volume <= 250) return volume + VOLUME_STEP;
    if (change < 0 && volume > 4) return volume - VOLUME_STEP;
    return volume;
}

void options_overlay(int *result)
{
    *result = OPTIONS_GO_ON;
    rectfill(game_screen, 0, BAND_TOP, SCREEN_WIDTH - 1, BAND_BOTTOM, black_index);
    rect(game_screen, 0, BAND_TOP, SCREEN_WIDTH - 1, BAND_BOTTOM, INK_COLOUR);
    text_mode(black_index);
    wait_key_released(KEY_ESC);
    while (!key[KEY_ESC] && *result == OPTIONS_GO_ON) {
        draw_texts();
        volume_key(KEY_EQUALS, midi_volume, +1, false);
        volume_key(KEY_PLUS_PAD, midi_volume, +1, false);
        volume_key(KEY_MINUS, midi_volume, -1, false);
        volume_key(KEY_MINUS_PAD, midi_volume, -1, false);
        volume_key(KEY_STOP, digi_volume, +1, true);
        volume_key(KEY_RIGHT, digi_volume, +1, true);
        volume_key(KEY_COMMA, digi_volume, -1, true);
        volume_key(KEY_LEFT, digi_volume, -1, true);
        if (key[KEY_R]) *result = OPTIONS_TO_MENU;
        if (key[KEY_Q]) *result = OPTIONS_QUIT;
        idle_moment();
    }
    wait_key_released(KEY_ESC);
}
