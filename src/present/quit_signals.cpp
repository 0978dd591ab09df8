// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/quit_signals.h"

#include <atomic>
#include <csignal>
#include <initializer_list>
#include <pthread.h>

namespace {

// Written in a signal handler, read by the main flow: it must be lock-free
// to be safe there.
std::atomic<bool> quit_request{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the quit request must be lock-free");

// SIGQUIT (Ctrl+\) too: left to the library, its handler would shut the
// library down inside the signal, which can abort or deadlock.
constexpr int QUIT_SIGNALS[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// Does nothing but note the request: anything more (freeing, printing,
// shutting the library down) could meet the main flow halfway through the
// same work.
void on_quit_signal(int) { quit_request.store(true); }

sigset_t quit_signal_set()
{
    sigset_t set;
    sigemptyset(&set);
    for (int signal_number : QUIT_SIGNALS) sigaddset(&set, signal_number);
    return set;
}

}  // namespace

void watch_quit_signals()
{
    struct sigaction action = {};
    action.sa_handler = on_quit_signal;
    // Every quit signal is held while the handler runs; calls it cuts
    // short in the middle are taken up again.
    action.sa_mask = quit_signal_set();
    action.sa_flags = SA_RESTART;
    for (int signal_number : QUIT_SIGNALS) sigaction(signal_number, &action, nullptr);
}

void hold_quit_signals()
{
    sigset_t set = quit_signal_set();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

void let_quit_signals_through()
{
    sigset_t set = quit_signal_set();
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

bool quit_signal_arrived() { return quit_request.load(); }
