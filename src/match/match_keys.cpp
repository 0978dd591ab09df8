// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/match_keys.h"

#include "present/allegro.h"
#include "present/input_events.h"
#include "session/players.h"
#include "session/replays.h"

bool escape_pressed()
{
    bool escape = false;
    while (take_key_press(KEY_ESC)) escape = true;
    // In a demonstration no one is ever asked for a move: the other presses
    // would only fill the queue.
    if (game_mode == DEMO_GAME && matches_to_replay.empty()) forget_input();
    return escape;
}

namespace {
bool quit_at_glow = false;
}

bool glow_end_pressed()
{
    bool pressed = false;
    input_event event;
    int x, y;
    while (next_input(event)) {
        pressed = pressed || is_key_press(event, KEY_ESC) || is_key_press(event, KEY_SPACE) ||
                  is_key_press(event, KEY_ENTER) || is_button_press(event, LEFT_BUTTON, x, y);
        // A replay stops on Q wherever it is.
        if (is_key_press(event, KEY_Q) && !matches_to_replay.empty()) pressed = quit_at_glow = true;
    }
    return pressed;
}

bool glow_ended_by_quit()
{
    bool quit = quit_at_glow;
    quit_at_glow = false;
    return quit;
}
