// SPDX-License-Identifier: GPL-3.0-or-later
// The quit signals: the handler only notes the request, a signal held back
// waits and is noted when let through, and a thread started while they are
// held never takes one. Each case runs in a child process, since a noted
// request stays for the life of the process.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <pthread.h>
#include <thread>

#include "present/quit_signals.h"

namespace {

// Exit codes of the child: 0 when every step held.
enum { ALL_HELD = 0, NOTED_TOO_EARLY = 1, NOT_NOTED = 2, THREAD_TAKES_IT = 3 };

TEST(quit_signals, each_signal_is_noted_and_the_process_goes_on)
{
    for (int number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        EXPECT_EXIT(
            {
                watch_quit_signals();
                if (quit_signal_arrived()) std::_Exit(NOTED_TOO_EARLY);
                raise(number);
                std::_Exit(quit_signal_arrived() ? ALL_HELD : NOT_NOTED);
            },
            ::testing::ExitedWithCode(ALL_HELD), "")
            << "signal " << number;
    }
}

TEST(quit_signals, a_held_signal_is_noted_when_let_through)
{
    EXPECT_EXIT(
        {
            watch_quit_signals();
            hold_quit_signals();
            // A thread made now holds them too, as the library's threads do.
            bool thread_takes_it = true;
            std::thread([&] {
                sigset_t mask;
                pthread_sigmask(SIG_BLOCK, nullptr, &mask);
                thread_takes_it = !sigismember(&mask, SIGINT) || !sigismember(&mask, SIGTERM) ||
                                  !sigismember(&mask, SIGHUP) || !sigismember(&mask, SIGQUIT);
            }).join();
            if (thread_takes_it) std::_Exit(THREAD_TAKES_IT);
            raise(SIGQUIT);
            if (quit_signal_arrived()) std::_Exit(NOTED_TOO_EARLY);
            let_quit_signals_through();
            std::_Exit(quit_signal_arrived() ? ALL_HELD : NOT_NOTED);
        },
        ::testing::ExitedWithCode(ALL_HELD), "");
}

}  // namespace
