#include "present/pacing.h"

#include <atomic>

#include "present/allegro.h"
#include "shell/exits.h"

namespace {

// Set from Allegro's own thread; acted on by the main flow at its next wait.
std::atomic<bool> close_request{false};

void on_close_button() { close_request.store(true); }

}  // namespace

void watch_close_button() { set_close_button_callback(on_close_button); }

bool close_requested() { return close_request.load(); }

namespace {

// Waiting for a tick sleeps in short naps to stay on time; waiting for a
// key sleeps longer, which a player's key press, held for tens of
// milliseconds at least, never notices.
constexpr int TICK_NAP_MS = 1;
constexpr int KEY_NAP_MS = 4;

void nap(int ms)
{
    if (close_request.load()) normal_exit();
    rest(ms);
}

}  // namespace

void idle_moment() { nap(KEY_NAP_MS); }

void start_step() { retrace_count = 0; }

int step_ticks() { return retrace_count; }

void wait_ticks(int ticks)
{
    while (retrace_count < ticks) nap(TICK_NAP_MS);
}

void wait_retrace()
{
    int seen = retrace_count;
    while (retrace_count == seen) nap(TICK_NAP_MS);
}

void wait_key_released(int key_code)
{
    while (key[key_code]) idle_moment();
}

void wait_keys_released(int key_code_a, int key_code_b)
{
    while (key[key_code_a] || key[key_code_b]) idle_moment();
}

void wait_key_pressed(int key_code)
{
    while (!key[key_code]) idle_moment();
}
