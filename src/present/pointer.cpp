// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/pointer.h"

#include <chrono>

#include "present/allegro.h"
#include "present/display.h"
#include "present/input_events.h"
#include "present/pacing.h"
#include "present/scaling.h"

namespace {

using pointer_clock = std::chrono::steady_clock;

constexpr auto HIDE_AFTER = std::chrono::seconds(3);

// False when install_mouse failed; every query below then answers false or returns at once.
bool mouse_ready = false;
bool pointer_shown = false;
// Starting at -1 makes the first look that finds the pointer anywhere else count as a move, which
// shows it.
int last_x = -1, last_y = -1;  // display position at the last look
pointer_clock::time_point last_moved_at = pointer_clock::now();
int moved_x = -1, moved_y = -1;  // display position last taken note of

void show_pointer(bool shown)
{
    show_os_cursor(shown ? MOUSE_CURSOR_ARROW : MOUSE_CURSOR_NONE);
    pointer_shown = shown;
}

}  // namespace

void start_pointer()
{
    mouse_ready = install_mouse() >= 0;
    if (!mouse_ready) return;
    last_moved_at = pointer_clock::now();
    show_pointer(true);
}

void look_after_pointer(bool display_switched)
{
    if (!mouse_ready) return;
    auto now = pointer_clock::now();
    int x, y;
    pointer_display_place(x, y);
    if (x != last_x || y != last_y) {
        last_x = x;
        last_y = y;
        last_moved_at = now;
        if (!pointer_shown) show_pointer(true);
    } else if (pointer_shown && now - last_moved_at > HIDE_AFTER) {
        show_pointer(false);
    }
    // After a display switch the cursor is set again to whatever state was last chosen, shown or
    // hidden.
    if (display_switched) show_pointer(pointer_shown);
}

bool pointer_on_picture(int &x, int &y)
{
    int display_x, display_y;
    if (!mouse_ready || !pointer_display_place(display_x, display_y)) return false;
    // Converts with the picture's current scale and offset, so a position over a black bar answers
    // false.
    return display_to_game(current_picture_place(), display_x, display_y, x, y);
}

bool button_down_on_picture(pointer_button button, int &x, int &y)
{
    // The buttons are checked first; the position is read and converted only while the button is
    // down.
    return mouse_ready && (buttons_held() & button) && pointer_on_picture(x, y);
}

void take_note_of_pointer() { pointer_display_place(moved_x, moved_y); }

bool pointer_moved_on_picture(int &x, int &y)
{
    int now_x, now_y;
    pointer_display_place(now_x, now_y);
    // The note is updated before converting, so a move that ends over a black bar still counts as
    // seen and is not reported again.
    if (!mouse_ready || (now_x == moved_x && now_y == moved_y)) return false;
    take_note_of_pointer();
    return pointer_on_picture(x, y);
}

void wait_buttons_released()
{
    while (mouse_ready && buttons_held()) idle_moment();
}

bool left_button_on_picture()
{
    int x, y;
    return button_down_on_picture(LEFT_BUTTON, x, y);
}
