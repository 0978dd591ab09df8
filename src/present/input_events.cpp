// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/input_events.h"

#include <atomic>
#include <chrono>
#include <initializer_list>
#include <string>

#include "present/allegro.h"
#include "present/display.h"
#include "present/frame_log.h"
#include "present/pacing.h"
#include "present/scaling.h"

namespace {

using key_clock = std::chrono::steady_clock;

// X repeats a held key as a release and a press at the same moment; a press
// this soon after the key's release, with no other key's change between
// them, is such a repeat, not a new press. (Keys typed quickly can reach
// the game in a bunch: "0.0" must still type both zeros.)
constexpr auto REPEAT_GAP = std::chrono::milliseconds(30);

input_queue presses;
std::atomic<bool (*)(int, int)> display_key_watch{nullptr};

// Keys whose last press the display took (Alt+Enter's Enter): they do not
// count as held until they go down again for the game.
std::atomic<bool> held_by_display[KEY_MAX];

// The pointer's place on the display and the buttons down, as the mouse
// thread last told them.
std::atomic<int> pointer_x{0}, pointer_y{0};
std::atomic<bool> pointer_known{false};
std::atomic<int> buttons_down{0};

// The last key change seen, as its scancode (keyboard thread only).
int last_change = 0;

// Kept by Allegro's keyboard thread alone: which keys it saw go down, and
// when each was last let go.
bool seen_down[KEY_MAX];
key_clock::time_point released_at[KEY_MAX];

int modifiers_now()
{
    int held = 0;
    if ((key_shifts & KB_SHIFT_FLAG) || key[KEY_LSHIFT] || key[KEY_RSHIFT]) held |= SHIFT_HELD;
    if ((key_shifts & KB_CTRL_FLAG) || key[KEY_LCONTROL] || key[KEY_RCONTROL]) held |= CTRL_HELD;
    if ((key_shifts & KB_ALT_FLAG) || key[KEY_ALT] || key[KEY_ALTGR]) held |= ALT_HELD;
    return held;
}

// Allegro's keyboard thread calls this on every key going down or up.
void on_key_change(int scancode)
{
    bool (*watch)(int, int) = display_key_watch.load();
    bool display_took = watch && watch(scancode, modifiers_now());
    bool down = !(scancode & 0x80);
    int code = scancode & 0x7f;
    bool follows_own_release = last_change == (code | 0x80);
    last_change = scancode;
    if (code <= 0 || code >= KEY_MAX) return;
    if (down) held_by_display[code] = display_took;
    if (!down) {
        seen_down[code] = false;
        released_at[code] = key_clock::now();
        return;
    }
    bool repeat = seen_down[code] || (follows_own_release && key_clock::now() - released_at[code] < REPEAT_GAP);
    seen_down[code] = true;
    if (repeat || display_took) return;
    if (frame_log_on()) log_moment("key " + std::to_string(code));
    input_event event;
    event.kind = KEY_WENT_DOWN;
    event.code = code;
    event.modifiers = modifiers_now();
    put_input(presses, event);
}
END_OF_STATIC_FUNCTION(on_key_change)

// Allegro's keyboard thread calls this with the character of each key that
// goes down, repeats included, right after on_key_change. The character
// joins its press's event, or comes as an event of its own when there is
// none (a repeat, or a key pressed again too quickly to be told from one):
// typing reads characters, not presses. Allegro's own key buffer stays empty.
int on_character(int character, int *scancode)
{
    if (character > 0x20 && character < 0x7f) add_character(presses, *scancode & 0x7f, character);
    *scancode = 0;
    return 0;
}
END_OF_STATIC_FUNCTION(on_character)

// Allegro's mouse thread calls this on every change of the mouse; the
// position is already the one of this change.
void on_mouse_change(int flags)
{
    pointer_x = mouse_x;
    pointer_y = mouse_y;
    pointer_known = true;
    for (int button : {LEFT_BUTTON, RIGHT_BUTTON}) {
        int flag = button == LEFT_BUTTON ? MOUSE_FLAG_LEFT_DOWN : MOUSE_FLAG_RIGHT_DOWN;
        int up_flag = button == LEFT_BUTTON ? MOUSE_FLAG_LEFT_UP : MOUSE_FLAG_RIGHT_UP;
        if (flags & up_flag) buttons_down &= ~button;
        if (!(flags & flag)) continue;
        buttons_down |= button;
        input_event event;
        event.kind = BUTTON_WENT_DOWN;
        event.code = button;
        event.modifiers = modifiers_now();
        event.x = mouse_x;
        event.y = mouse_y;
        put_input(presses, event);
    }
}
END_OF_STATIC_FUNCTION(on_mouse_change)

}  // namespace

void start_input_events(bool (*display_keys)(int scancode, int modifiers))
{
    for (auto &moment : released_at) moment = key_clock::time_point();
    display_key_watch = display_keys;
    // Where the pointer is until the mouse first moves.
    pointer_x = mouse_x;
    pointer_y = mouse_y;
    pointer_known = mouse_driver != nullptr;
    buttons_down = mouse_b & (LEFT_BUTTON | RIGHT_BUTTON);
    LOCK_FUNCTION(on_key_change);
    LOCK_FUNCTION(on_character);
    LOCK_FUNCTION(on_mouse_change);
    keyboard_ucallback = on_character;
    keyboard_lowlevel_callback = on_key_change;
    mouse_callback = on_mouse_change;
}

void stop_input_events()
{
    keyboard_ucallback = nullptr;
    keyboard_lowlevel_callback = nullptr;
    mouse_callback = nullptr;
    display_key_watch = nullptr;
    clear_input(presses);
}

bool next_input(input_event &event) { return take_input(presses, event); }

void forget_input() { clear_input(presses); }

bool take_key_press(int key_code) { return take_key_input(presses, key_code); }

bool is_key_press(const input_event &event, int key_code)
{
    return event.kind == KEY_WENT_DOWN && event.code == key_code;
}

bool is_button_press(const input_event &event, pointer_button button, int &x, int &y)
{
    return event.kind == BUTTON_WENT_DOWN && event.code == button &&
           display_to_game(current_picture_place(), event.x, event.y, x, y);
}

bool key_held(int key_code)
{
    if (key_code <= 0 || key_code >= KEY_MAX) return false;
    return key[key_code] != 0 && !held_by_display[key_code];
}

bool shift_key_held() { return key_held(KEY_LSHIFT) || key_held(KEY_RSHIFT); }

bool pointer_display_place(int &x, int &y)
{
    x = pointer_x;
    y = pointer_y;
    return pointer_known;
}

int buttons_held() { return buttons_down; }

void wait_key_or_click(int key_code)
{
    for (;;) {
        if (key_held(key_code)) return;
        input_event event;
        int x, y;
        while (next_input(event))
            if (is_key_press(event, key_code) || is_button_press(event, LEFT_BUTTON, x, y)) return;
        idle_moment();
    }
}
