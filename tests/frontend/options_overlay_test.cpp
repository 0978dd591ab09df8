// SPDX-License-Identifier: GPL-3.0-or-later
// The options overlay's volume steps and their bounds.
#include <gtest/gtest.h>

#include "frontend/options_overlay.h"

namespace {

TEST(options_volume, steps_by_five_within_the_bounds)
{
    const struct {
        int volume, change, after;
    } cases[] = {
        {220, +1, 225}, {220, -1, 215},
        {250, +1, 255}, {255, +1, 255},  // + from 250 is the last step up
        {5, -1, 0},     {0, -1, 0},      // - from 5 is the last step down
        {248, +1, 253}, {253, +1, 253},  // a value from the file that is no multiple of 5
        {7, -1, 2},     {2, -1, 2},
        {251, -1, 246}, {4, +1, 9},
        {300, +1, 300}, {300, -1, 295},  // above the range: only down
        {-5, +1, 0},    {-5, -1, -5},    // below the range: only up
    };
    for (auto &k : cases)
        EXPECT_EQ(step_volume(k.volume, k.change), k.after)
            << k.volume << (k.change > 0 ? " up" : " down");
}

}  // namespace

namespace {

TEST(options_computer, c_steps_the_level_round)
{
    const struct {
        int level, next;
    } cases[] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 0}, {7, 1}, {-2, 1}};  // out of range counts as 0
    for (auto &k : cases) EXPECT_EQ(next_computer_level(k.level), k.next) << k.level;
}

}  // namespace
