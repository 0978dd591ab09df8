// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/pacing.h"

#include <atomic>
#include <chrono>
#include <thread>

#include "present/allegro.h"
#include "present/display.h"
#include "present/exit_hooks.h"
#include "present/frame_log.h"
#include "present/input_events.h"
#include "present/quit_signals.h"

namespace {

using game_clock = std::chrono::steady_clock;

// A retrace tick is 1/70 s. Allegro's own counter on this platform is fed
// by a timer thread that runs late and unevenly (seven ticks take 97 to 118
// ms), so steps are timed in ticks of the system's steady clock instead.
constexpr auto TICK = std::chrono::duration_cast<game_clock::duration>(std::chrono::duration<double>(1.0 / 70));

// Waiting for a key sleeps in naps that a player's key press, held for
// tens of milliseconds at least, never notices.
constexpr int KEY_NAP_MS = 4;
constexpr auto LONGEST_TICK_NAP = std::chrono::milliseconds(4);

// Set from Allegro's own thread; acted on by the main flow at its next wait.
std::atomic<bool> close_request{false};

game_clock::time_point step_start = game_clock::now();
const game_clock::time_point program_start = game_clock::now();

void (*waiting_hook)() = nullptr;

void on_close_button()
{
    close_request.store(true);
    log_moment("close button");
}

// Sleeps until the given moment, a few milliseconds at a time so that a
// close request is noticed; what was drawn reaches the display at once and
// palette changes as they come.
void sleep_until(game_clock::time_point moment)
{
    update_display();
    for (;;) {
        check_close_request();
        keep_display_up();
        auto now = game_clock::now();
        if (now >= moment) return;
        auto nap = moment - now;
        if (nap > LONGEST_TICK_NAP) nap = LONGEST_TICK_NAP;
        std::this_thread::sleep_for(nap);
    }
}

}  // namespace

void set_waiting_hook(void (*hook)()) { waiting_hook = hook; }

void watch_close_button() { set_close_button_callback(on_close_button); }

void check_close_request()
{
    if (close_request.load() || quit_signal_arrived()) leave_normally();
    if (waiting_hook) waiting_hook();
}

void idle_moment()
{
    check_close_request();
    keep_display_up();
    rest(KEY_NAP_MS);
}

void start_step() { step_start = game_clock::now(); }

int step_ticks() { return static_cast<int>((game_clock::now() - step_start) / TICK); }

void wait_ticks(int ticks) { sleep_until(step_start + ticks * TICK); }

void wait_milliseconds(int milliseconds) { sleep_until(game_clock::now() + std::chrono::milliseconds(milliseconds)); }

void wait_retrace()
{
    auto ticks_so_far = (game_clock::now() - program_start) / TICK;
    sleep_until(program_start + (ticks_so_far + 1) * TICK);
}

void wait_key_released(int key_code)
{
    while (key_held(key_code)) idle_moment();
}

void wait_keys_released(int key_code_a, int key_code_b)
{
    while (key_held(key_code_a) || key_held(key_code_b)) idle_moment();
}
