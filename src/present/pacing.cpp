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

void idle_moment()
{
    if (close_request.load()) normal_exit();
    rest(1);
}

void start_step() { retrace_count = 0; }

int step_ticks() { return retrace_count; }

void wait_ticks(int ticks)
{
    while (retrace_count < ticks) idle_moment();
}

void wait_retrace()
{
    int seen = retrace_count;
    while (retrace_count == seen) idle_moment();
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
