// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/game_fixture.h"

#include <cstring>

#include "fighters/fighters.h"
#include "fighters/roster.h"
#include "present/assets.h"
#include "present/layers.h"
#include "session/players.h"
#include "support/test_position.h"

// Copies the roster entry's fields into the per-player globals; the strcpy calls need each
// destination to be large enough for the roster's strings.
void choose_character(int player, int character)
{
    const struct character &c = roster[character];
    chosen_character[player] = character;
    std::strcpy(move_sequence[player], c.move_sequence);
    std::strcpy(height_sequence[player], c.height_sequence);
    knock_down_offset[player] = c.knock_down_offset;
    voice_pitch[player] = c.voice_pitch;
    std::strcpy(display_name[player], c.display_name);
}

void game_test::SetUp()
{
    // images points into images_data's vector, so nothing may be pushed to it while the pointer is
    // in use.
    make_fake_images(images_data);
    images = images_data.data();

    backdrop = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
    // The backdrop is filled with the same pattern backdrop_colour_at returns, so quadrant_shows
    // can compare pixels against it.
    for (int y = 0; y < SCREEN_HEIGHT; ++y)
        for (int x = 0; x < SCREEN_WIDTH; ++x) putpixel(backdrop, x, y, backdrop_colour_at(x, y));
    board_layer = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
    clear_to_color(board_layer, BOARD_LAYER_START_COLOUR);
    composite = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
    clear_to_color(composite, COMPOSITE_START_COLOUR);

    // Players are numbered 1 and 2; character_data[0] is never filled.
    for (int player = 1; player <= 2; ++player) {
        make_fake_character(character_data[player], player, FAKE_CHARACTER_FRAMES);
        character_datafile[player] = character_data[player].data();
        choose_character(player, 0);
    }
    // The board is emptied and computer_level zeroed before the opening poses are set, so each
    // test starts from the same position.
    reset_test_position();
    computer_level = 0;
    set_opening_poses();
}

void game_test::TearDown()
{
    // Each layer pointer is nulled after destruction so a later use shows as a null pointer rather
    // than freed memory.
    for (BITMAP **layer : {&backdrop, &board_layer, &composite}) {
        destroy_bitmap(*layer);
        *layer = nullptr;
    }
    // The fake datafiles themselves are released by the members' destructors; only the pointers
    // into them are cleared here.
    character_datafile[1] = character_datafile[2] = nullptr;
    images = nullptr;
}
