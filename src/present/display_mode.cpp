// SPDX-License-Identifier: GPL-3.0-or-later
#define KIRR_DISPLAY_OWNER
#include "present/display_mode.h"

#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <strings.h>

#include "present/allegro.h"
#include "present/cycle254.h"
#include "present/display.h"
#include "present/input_events.h"
#include "present/layers.h"
#include "present/pointer.h"
#include "present/scaling.h"
#include "present/exit_hooks.h"

int window_scale = LARGEST_FITTING_SCALE;
bool full_screen = false;
int run_window_scale = NO_RUN_CHOICE;
bool run_full_screen = false;

namespace {

using key_clock = std::chrono::steady_clock;

// X repeats a held key as a release and a press at the same moment; a press
// this soon after the key's release is such a repeat, not a new press.
constexpr auto REPEAT_GAP = std::chrono::milliseconds(30);

std::atomic<bool> switch_asked{false};
// Enter went down with Alt: it is the switch and nothing else until it is up.
std::atomic<bool> enter_taken{false};

int desktop_width = SCREEN_WIDTH, desktop_height = SCREEN_HEIGHT;
int scale_in_use = 1;
bool filling_screen = false;

struct key_times {
    key_clock::time_point released_at;
};
key_times f11_times, enter_times;

bool is_repeat(const key_times &t) { return key_clock::now() - t.released_at < REPEAT_GAP; }

// Allegro's keyboard thread calls this, through the input seam, on every
// key going down or up. True when the press is the switch's: the seam then
// neither makes an event of it nor counts the key as held.
bool watch_display_keys(int scancode, int modifiers)
{
    bool down = !(scancode & 0x80);
    int code = scancode & 0x7f;
    if (code == KEY_F11) {
        if (!down) f11_times.released_at = key_clock::now();
        else if (!is_repeat(f11_times)) ask_display_switch();
        return down;
    }
    if (code == KEY_ENTER) {
        if (!down) {
            enter_times.released_at = key_clock::now();
            enter_taken = false;
        } else if ((modifiers & ALT_HELD) || (enter_taken && is_repeat(enter_times))) {
            if (!enter_taken && !is_repeat(enter_times)) ask_display_switch();
            enter_taken = true;
            return true;
        }
    }
    return false;
}
END_OF_STATIC_FUNCTION(watch_display_keys)

bool set_display_size(int width, int height)
{
    RGB palette[PAL_SIZE];
    read_palette(palette);
    release_scaled_picture();
    // The colour cycler's palette writes reach, on the timer thread, for
    // the screen that set_gfx_mode replaces: it rests meanwhile and goes on
    // from where it was.
    bool cycling = cycle254_installed();
    remove_cycle254();
    set_color_depth(32);
    bool done = set_gfx_mode(GFX_AUTODETECT_WINDOWED, width, height, 0, 0) == 0;
    // The game's own bitmaps stay 8-bit; only the display is 32-bit.
    set_color_depth(8);
    if (done) change_palette(palette);
    if (cycling) install_cycle254();
    return done;
}

bool open_window(int scale)
{
    // The window manager lets go of the full screen first, so that the
    // window's new size is not taken for the full-screen one.
    if (filling_screen) cover_desktop(false);
    if (!set_display_size(SCREEN_WIDTH * scale, SCREEN_HEIGHT * scale)) return false;
    scale_in_use = scale;
    filling_screen = false;
    return place_picture(centre_picture(SCREEN_WIDTH * scale, SCREEN_HEIGHT * scale, scale));
}

bool open_full_screen()
{
    if (!set_display_size(desktop_width, desktop_height)) return false;
    cover_desktop(true);
    filling_screen = true;
    int scale = largest_full_screen_scale(desktop_width, desktop_height);
    return place_picture(centre_picture(desktop_width, desktop_height, scale));
}

// A window scale brought down to what fits the desktop.
int fitting_window_scale(int scale)
{
    int largest = largest_window_scale(desktop_width, desktop_height);
    if (scale <= LARGEST_FITTING_SCALE || scale > largest) return largest;
    return scale;
}

}  // namespace

bool open_display()
{
    if (get_desktop_resolution(&desktop_width, &desktop_height) != 0 || desktop_width <= 0 || desktop_height <= 0) {
        desktop_width = SCREEN_WIDTH;
        desktop_height = SCREEN_HEIGHT;
    }
    // A window asked for on the command line wins over full screen kept in
    // the settings.
    bool start_full = run_full_screen || (full_screen && run_window_scale == NO_RUN_CHOICE);
    scale_in_use = fitting_window_scale(run_window_scale != NO_RUN_CHOICE ? run_window_scale : window_scale);
    bool opened = (start_full && open_full_screen()) || open_window(scale_in_use) || open_window(1);
    if (!opened) return false;
    start_pointer();
    LOCK_FUNCTION(watch_display_keys);
    start_input_events(watch_display_keys);
    return true;
}

void close_display()
{
    stop_input_events();
    destroy_game_screen();
}

void ask_display_switch() { switch_asked = true; }

bool switch_display_if_asked()
{
    if (!switch_asked.exchange(false)) return false;
    bool switched = filling_screen ? open_window(scale_in_use) : open_full_screen() || open_window(scale_in_use);
    // Not even the window came back: nothing can be shown any more.
    if (!switched && !open_window(1)) leave_with_fatal_error("Can not set SVGA 640x480x256 graphics mode\n");
    full_screen = filling_screen;
    return true;
}

window_setting_text describe_window_setting()
{
    window_setting_text d = {};
    if (full_screen && window_scale != LARGEST_FITTING_SCALE)
        std::snprintf(d.text, sizeof d.text, "full %d", window_scale);
    else if (full_screen)
        std::snprintf(d.text, sizeof d.text, "full");
    else if (window_scale != LARGEST_FITTING_SCALE)
        std::snprintf(d.text, sizeof d.text, "%d", window_scale);
    return d;
}

void take_window_setting(const char *value)
{
    while (std::isspace(static_cast<unsigned char>(*value))) ++value;
    full_screen = strncasecmp(value, "full", 4) == 0;
    if (!full_screen) {
        window_scale = read_window_scale(value);
        return;
    }
    // "full" alone keeps the scale read so far; a scale after it is the
    // window F11 goes back to.
    const char *after = value + 4;
    while (std::isspace(static_cast<unsigned char>(*after))) ++after;
    if (std::isdigit(static_cast<unsigned char>(*after))) window_scale = read_window_scale(after);
}

int read_window_scale(const char *text)
{
    // No desktop holds a picture a thousand times enlarged; the bound also
    // keeps the number far from overflowing.
    long scale = std::strtol(text, nullptr, 10);
    return scale > 0 && scale < 1000 ? static_cast<int>(scale) : LARGEST_FITTING_SCALE;
}

