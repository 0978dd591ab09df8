// SPDX-License-Identifier: GPL-3.0-or-later
// Finding the black and the white index in a palette.
#include <gtest/gtest.h>

#include <vector>

#include "present/palette_roles.h"

namespace {

// One palette slot to overwrite before the search, given by its index and the colour put there.
struct entry {
    int index;
    RGB colour;
};

struct roles_case {
    const char *name;
    std::vector<entry> entries;  // over a palette of grey (30, 30, 30)
    // Expected results of the two searches; 0 stands both for no match and for a match at entry 0,
    // as the first and last cases show.
    int black, white;
};

// Lets gtest name a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const roles_case &k, std::ostream *out) { *out << k.name; }

class palette_roles : public ::testing::TestWithParam<roles_case> {};

TEST_P(palette_roles, finds_the_last_match_below_254)
{
    const roles_case &k = GetParam();
    PALETTE p;
    // Grey fills every slot first because it is neither black (every component zero) nor white
    // (every component above 50), so only the listed entries can match.
    for (int i = 0; i < PAL_SIZE; ++i) p[i] = RGB{30, 30, 30, 0};
    for (const entry &e : k.entries) p[e.index] = e.colour;
    EXPECT_EQ(find_black_index(p), k.black);
    EXPECT_EQ(find_white_index(p), k.white);
}

// Colour components are six-bit levels, so 63 is the brightest a component can be.
const RGB black = {0, 0, 0, 0}, white = {63, 63, 63, 0};

// In last_match_wins, black sits at 5 and 200 and white at 9 and 100, and the expected 200 and 100
// show that a later match replaces an earlier one. In entries_254_and_255_never_examined, black at
// 254 and 255 still yields 3, so the search ends at 253.
INSTANTIATE_TEST_SUITE_P(
    palettes, palette_roles,
    ::testing::Values(roles_case{"none_gives_zero", {}, 0, 0},
                      roles_case{"last_match_wins", {{5, black}, {200, black}, {9, white}, {100, white}}, 200, 100},
                      roles_case{"entry_253_is_searched", {{253, black}, {252, white}}, 253, 252},
                      roles_case{"entries_254_and_255_never_examined",
                                 {{3, black}, {254, black}, {255, black}, {7, white}, {254, white}, {255, white}},
                                 3, 7},
                      roles_case{"only_254_and_255_match", {{254, black}, {255, white}}, 0, 0},
                      roles_case{"white_needs_every_component_above_50",
                                 {{10, {51, 51, 51, 0}}, {11, {50, 63, 63, 0}}, {12, {63, 50, 63, 0}},
                                  {13, {63, 63, 50, 0}}},
                                 0, 10},
                      roles_case{"black_needs_every_component_zero",
                                 {{10, {0, 0, 1, 0}}, {11, {1, 0, 0, 0}}, {12, {0, 1, 0, 0}}, {4, black}},
                                 4, 0},
                      roles_case{"entry_0_black_found_as_itself", {{0, black}}, 0, 0}),
    [](const auto &info) { return std::string(info.param.name); });

}  // namespace
