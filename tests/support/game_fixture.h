// SPDX-License-Identifier: GPL-3.0-or-later
// A match as the rule code sees it, without a window or timer: the fake
// images.dat, both character datafiles, the three layers as memory
// bitmaps, an empty board and both fighters in their opening poses.
#pragma once
#include <gtest/gtest.h>

#include "support/fake_data.h"

// Frames in each fake character datafile: enough for every roster character.
constexpr int FAKE_CHARACTER_FRAMES = 16;
// What the board layer holds before a test draws on it: neither backdrop
// nor picture, so every cell drawing shows.
constexpr int BOARD_LAYER_START_COLOUR = 7;
constexpr int COMPOSITE_START_COLOUR = 3;

class game_test : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    fake_datafile images_data;
    fake_datafile character_data[3];
};

// What loading a character does for a player, without the datafile: the
// roster's sequences, knock-down offset, voice pitch and display name.
void choose_character(int player, int character);
