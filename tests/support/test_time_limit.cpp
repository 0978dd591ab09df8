// SPDX-License-Identifier: GPL-3.0-or-later
// A time limit on every test of the program it is linked into: a test that
// runs longer (a loop that never ends, a wait for something that never
// comes) fails with its name instead of holding up the run. The limit is
// KIRR_TEST_SECONDS seconds; when that is not set, the program's own limit
// (KIRR_TEST_SECONDS_DEFAULT), a little below the time ctest gives each of
// its tests, so that a hang fails with the test's name.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

char running_test[512];
#ifndef KIRR_TEST_SECONDS_DEFAULT
#define KIRR_TEST_SECONDS_DEFAULT 100
#endif
unsigned limit_seconds = KIRR_TEST_SECONDS_DEFAULT;

void time_is_up(int)
{
    const char before[] = "\nTEST TOOK TOO LONG: ";
    const char after[] = " ran past its time limit (KIRR_TEST_SECONDS)\n";
    ssize_t ignored = write(STDERR_FILENO, before, sizeof before - 1);
    ignored = write(STDERR_FILENO, running_test, std::strlen(running_test));
    ignored = write(STDERR_FILENO, after, sizeof after - 1);
    (void)ignored;
    _exit(1);
}

struct time_limit : ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo &test) override
    {
        std::snprintf(running_test, sizeof running_test, "%s.%s", test.test_suite_name(), test.name());
        alarm(limit_seconds);
    }
    void OnTestEnd(const ::testing::TestInfo &) override { alarm(0); }
};

// Set up before main, so that programs with gtest's own main have it too.
const bool registered = [] {
    if (const char *seconds = std::getenv("KIRR_TEST_SECONDS")) {
        int value = std::atoi(seconds);
        if (value > 0) limit_seconds = static_cast<unsigned>(value);
    }
    std::signal(SIGALRM, time_is_up);
    ::testing::UnitTest::GetInstance()->listeners().Append(new time_limit);
    return true;
}();

}  // namespace
