// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/match_keys.h"

#include "present/allegro.h"
#include "present/input_events.h"

bool escape_pressed()
{
    bool escape = false;
    input_event event;
    while (next_input(event)) escape = escape || is_key_press(event, KEY_ESC);
    return escape;
}

glow_press glow_key_pressed(bool may_take_back)
{
    glow_press pressed = GLOW_GOES_ON;
    input_event event;
    int x, y;
    while (next_input(event)) {
        if (pressed != GLOW_GOES_ON) continue;
        bool ctrl = event.modifiers & CTRL_HELD, shift = event.modifiers & SHIFT_HELD;
        if (is_key_press(event, KEY_ESC) || is_key_press(event, KEY_SPACE) || is_key_press(event, KEY_ENTER) ||
            is_button_press(event, LEFT_BUTTON, x, y))
            pressed = GLOW_ENDS;
        else if (may_take_back && (is_key_press(event, KEY_U) || (ctrl && !shift && is_key_press(event, KEY_Z))))
            pressed = GLOW_TAKES_BACK;
    }
    return pressed;
}
