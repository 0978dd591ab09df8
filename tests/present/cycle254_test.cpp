// SPDX-License-Identifier: GPL-3.0-or-later
// The colour-254 cycler: its arithmetic, its palette write, and the reset
// from the main flow while the routine runs on another thread.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "present/cycle254.h"
#include "present/palette_roles.h"

namespace {

std::string shown(cycle254_state s)
{
    return "(" + std::to_string(s.red) + ", " + std::to_string(s.blue) + ", " + std::to_string(s.step) + ")";
}

bool keeps_invariant(cycle254_state s)
{
    return s.red + s.blue == 63 && s.red >= 0 && s.red <= 63 && s.blue >= 0 && s.blue <= 63 &&
           (s.step == 1 || s.step == -1);
}

TEST(cycle254, runs_from_blue_to_red_and_back_in_126_calls)
{
    const struct {
        int calls;
        cycle254_state expected;
    } cases[] = {{0, {0, 63, +1}},   {1, {1, 62, +1}},  {62, {62, 1, +1}}, {63, {63, 0, -1}},
                 {64, {62, 1, -1}},  {125, {1, 62, -1}}, {126, {0, 63, +1}}, {127, {1, 62, +1}},
                 {252, {0, 63, +1}}};
    for (auto &k : cases) {
        cycle254_state s = CYCLE254_START;
        for (int i = 0; i < k.calls; ++i) s = next_cycle254_state(s);
        EXPECT_EQ(shown(s), shown(k.expected)) << "after " << k.calls << " calls";
    }
}

TEST(cycle254, keeps_its_levels_in_range_over_many_calls)
{
    cycle254_state s = CYCLE254_START;
    for (int i = 1; i <= 10000; ++i) {
        s = next_cycle254_state(s);
        ASSERT_TRUE(keeps_invariant(s)) << shown(s) << " after " << i << " calls";
        // The step turns only at the ends.
        if (s.red != 0 && s.red != 63) {
            cycle254_state before = s;
            cycle254_state after = next_cycle254_state(s);
            ASSERT_EQ(after.red - before.red, before.step) << shown(before);
        }
    }
}

TEST(cycle254, each_call_writes_colour_254)
{
    reset_cycle254();
    const struct {
        int calls;
        RGB colour;
    } cases[] = {{1, {1, 0, 62, 0}}, {62, {63, 0, 0, 0}}, {63, {0, 0, 63, 0}}};  // calls since the last case
    for (auto &k : cases) {
        for (int i = 0; i < k.calls; ++i) cycle254();
        RGB c;
        get_color(CYCLED_COLOUR, &c);
        EXPECT_EQ(c.r, k.colour.r);
        EXPECT_EQ(c.g, 0);
        EXPECT_EQ(c.b, k.colour.b);
    }
    EXPECT_EQ(shown(current_cycle254_state()), shown(CYCLE254_START));
}

TEST(cycle254, reset_returns_to_pure_blue_rising_red)
{
    for (int i = 0; i < 70; ++i) cycle254();
    reset_cycle254();
    EXPECT_EQ(shown(current_cycle254_state()), shown(CYCLE254_START));
    cycle254();
    EXPECT_EQ(shown(current_cycle254_state()), "(1, 62, 1)");
}

// The routine runs in a tight loop on its own thread while the main flow
// resets and reads the state: no reading may ever see a half-done reset.
TEST(cycle254, reset_while_the_routine_runs_never_breaks_the_levels)
{
    reset_cycle254();
    std::atomic<bool> stop{false};
    std::atomic<long> calls{0};
    std::thread timer([&] {
        while (!stop.load()) {
            cycle254();
            calls.fetch_add(1);
        }
    });
    // Make sure both sides really overlap before counting on it.
    while (calls.load() < 1000) std::this_thread::yield();
    int broken = 0;
    std::string first_broken;
    // A reset that the routine's step straddles leaves the levels one off
    // until the next reset, so resets come every few readings.
    for (int i = 0; i < 4000000; ++i) {
        if (i % 16 == 0) reset_cycle254();
        cycle254_state s = current_cycle254_state();
        if (!keeps_invariant(s) && broken++ == 0) first_broken = shown(s);
    }
    stop = true;
    timer.join();
    EXPECT_EQ(broken, 0) << "first broken state " << first_broken;
    EXPECT_TRUE(keeps_invariant(current_cycle254_state()));
    reset_cycle254();
}

}  // namespace
