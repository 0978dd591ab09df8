// SPDX-License-Identifier: GPL-3.0-or-later
// The generator the computer's choices draw from: the same seed gives the
// same numbers, each move of a match its own stream, all in random()'s range.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "rules/move_random.h"

namespace {

std::vector<long> numbers(move_random r, int count)
{
    std::vector<long> drawn;
    for (int k = 0; k < count; ++k) drawn.push_back(draw_number(r));
    return drawn;
}

TEST(move_random_test, the_same_seed_gives_the_same_numbers_and_another_seed_others)
{
    EXPECT_EQ(numbers(seeded_move_random(12345), 100), numbers(seeded_move_random(12345), 100));
    EXPECT_NE(numbers(seeded_move_random(12345), 100), numbers(seeded_move_random(12346), 100));
    EXPECT_EQ(numbers(move_random_for(7, 3), 50), numbers(move_random_for(7, 3), 50));
}

// Every move of a match draws from a stream of its own: no two of the
// first moves of a match, nor the same move of two matches, share one.
TEST(move_random_test, each_move_of_a_match_has_its_own_stream)
{
    std::set<std::vector<long>> streams;
    for (std::uint64_t seed : {0ULL, 1ULL, 2ULL, 0xffffffffffffffffULL})
        for (int move = 0; move < 64; ++move) streams.insert(numbers(move_random_for(seed, move), 8));
    EXPECT_EQ(streams.size(), 4u * 64u);
}

// The numbers cover random()'s range evenly enough for the draws the
// levels make (modulo 4, 6 and 10, and shuffles).
TEST(move_random_test, numbers_lie_in_the_range_of_random_and_spread_over_it)
{
    move_random r = seeded_move_random(99);
    int by_six[6] = {}, by_ten[10] = {};
    long highest = 0;
    const int draws = 60000;
    for (int k = 0; k < draws; ++k) {
        long n = draw_number(r);
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 1L << 31);
        if (n > highest) highest = n;
        ++by_six[n % 6];
        ++by_ten[n % 10];
    }
    EXPECT_GT(highest, (1L << 31) - (1L << 20)) << "the top of the range is reached";
    for (int count : by_six) EXPECT_NEAR(count, draws / 6, draws / 60);
    for (int count : by_ten) EXPECT_NEAR(count, draws / 10, draws / 100);
}

}  // namespace
