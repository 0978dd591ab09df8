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

bool glow_end_pressed()
{
    bool pressed = false;
    input_event event;
    int x, y;
    while (next_input(event))
        pressed = pressed || is_key_press(event, KEY_ESC) || is_key_press(event, KEY_SPACE) ||
                  is_key_press(event, KEY_ENTER) || is_button_press(event, LEFT_BUTTON, x, y);
    return pressed;
}
