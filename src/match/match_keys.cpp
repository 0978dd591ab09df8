// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/match_keys.h"

#include "present/allegro.h"
#include "present/input_events.h"

bool escape_pressed(bool drop_others)
{
    bool escape = false;
    while (take_key_press(KEY_ESC)) escape = true;
    if (drop_others) forget_input();
    return escape;
}

namespace {
// Set by glow_key_pressed when Q ends a replay's glow; glow_ended_by_quit reads it and clears it.
bool quit_at_glow = false;
}

glow_press glow_key_pressed(bool may_take_back, bool replaying)
{
    glow_press pressed = GLOW_GOES_ON;
    input_event event;
    int x, y;
    // Every waiting event is taken, even after the glow's end is decided, so later presses do not
    // carry over; only a replay's Q still counts.
    while (next_input(event)) {
        // A replay stops on Q wherever it is.
        if (is_key_press(event, KEY_Q) && replaying) {
            pressed = GLOW_ENDS;
            quit_at_glow = true;
        }
        if (pressed != GLOW_GOES_ON) continue;
        // Ctrl+Z takes back only without Shift; Ctrl+Shift+Z is ignored here.
        bool ctrl = event.modifiers & CTRL_HELD, shift = event.modifiers & SHIFT_HELD;
        if (is_key_press(event, KEY_ESC) || is_key_press(event, KEY_SPACE) || is_key_press(event, KEY_ENTER) ||
            is_button_press(event, LEFT_BUTTON, x, y))
            pressed = GLOW_ENDS;
        else if (may_take_back && (is_key_press(event, KEY_U) || (ctrl && !shift && is_key_press(event, KEY_Z))))
            pressed = GLOW_TAKES_BACK;
    }
    return pressed;
}

bool glow_ended_by_quit()
{
    // Read and clear: a second call returns false until another Q.
    bool quit = quit_at_glow;
    quit_at_glow = false;
    return quit;
}
