// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/match_keys.h"

#include "present/allegro.h"
#include "present/pointer.h"

bool escape_held() { return key[KEY_ESC]; }

// shift_held is the input seam's (present/input_events.cpp).

namespace {

void read_glow_keys(bool down[4])
{
    down[0] = key[KEY_ESC];
    down[1] = key[KEY_SPACE];
    down[2] = key[KEY_ENTER];
    down[3] = left_button_on_picture();
}

}  // namespace

glow_keys watch_glow_keys()
{
    glow_keys keys;
    read_glow_keys(keys.down);
    return keys;
}

bool glow_end_asked(glow_keys &keys)
{
    bool now[4];
    read_glow_keys(now);
    bool pressed = false;
    for (int k = 0; k < 4; ++k) {
        pressed = pressed || (now[k] && !keys.down[k]);
        keys.down[k] = now[k];
    }
    if (pressed && now[3]) wait_buttons_released();
    return pressed;
}
