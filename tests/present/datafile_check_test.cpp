// SPDX-License-Identifier: GPL-3.0-or-later
// The checks a loaded datafile must pass before the game uses its objects
// by number.
#include <gtest/gtest.h>

#include <functional>

#include "fighters/roster.h"
#include "present/catalogue.h"
#include "present/datafile_check.h"
#include "support/fake_data.h"

namespace {

// Pairs a name shown in test output with a change that spoils an otherwise passing fake datafile.
struct fault {
    const char *name;
    std::function<void(fake_datafile &)> make;
};

// Lets gtest print a parameter by its name instead of dumping its bytes.
void PrintTo(const fault &k, std::ostream *out) { *out << k.name; }

// Replaces object n in place, so the list keeps its length and only the type or shape at that
// index changes.
void put(fake_datafile &d, int n, DATAFILE object) { d.objects[n] = object; }

TEST(datafile_check, the_fake_images_datafile_passes)
{
    fake_datafile d;
    make_fake_images(d);
    EXPECT_TRUE(check_images_datafile(d.data()));
}

TEST(datafile_check, nothing_at_all_fails)
{
    // With no datafile at all, every check gives false.
    EXPECT_FALSE(check_images_datafile(nullptr));
    EXPECT_FALSE(check_select_datafile(nullptr));
    EXPECT_FALSE(check_character_datafile(nullptr, 5));
}

// The design's nineteen objects are a whole images.dat: the fight sounds
// and the chain tone after them are optional, one by one from the end.
TEST(datafile_check, the_sounds_past_the_first_nineteen_objects_may_be_missing)
{
    // Every length from the required count up to the full count must pass, so the optional sounds
    // can be missing one by one from the end.
    for (int count = IMAGES_REQUIRED_COUNT; count <= IMAGES_OBJECT_COUNT; ++count) {
        fake_datafile d;
        make_fake_images(d);
        cut_fake_datafile(d, count);
        EXPECT_TRUE(check_images_datafile(d.data())) << count << " objects";
    }
}

TEST(datafile_check, more_objects_than_needed_pass)
{
    fake_datafile d;
    make_fake_images(d);
    // The last entry becomes an extra sample and the list is closed again, so a datafile with an
    // object past the known ones must still pass.
    d.objects.back() = fake_sample(d);
    close_fake_datafile(d);
    EXPECT_TRUE(check_images_datafile(d.data()));
}

class images_fault : public ::testing::TestWithParam<fault> {};

TEST_P(images_fault, fails_the_check)
{
    fake_datafile d;
    make_fake_images(d);
    // Each fault is applied to a fresh, valid fake, so a failed check comes from that one change.
    GetParam().make(d);
    EXPECT_FALSE(check_images_datafile(d.data()));
}

INSTANTIATE_TEST_SUITE_P(
    faults, images_fault,
    ::testing::Values(
        fault{"one_object_short", [](fake_datafile &d) { cut_fake_datafile(d, IMAGES_REQUIRED_COUNT - 1); }},
        fault{"bitmap_where_the_chain_tone_should_be", [](fake_datafile &d) { put(d, CHAIN_TONE, fake_bitmap(d, 32, 31, 1)); }},
        fault{"midi_where_the_impact_should_be", [](fake_datafile &d) { put(d, IMPACT_SOUND, fake_midi(d)); }},
        fault{"font_where_the_whoosh_should_be_in_a_shorter_file",
              [](fake_datafile &d) {
                  // The file is cut so that the whoosh is its last object; a wrong type there must
                  // still fail even in a shortened file.
                  cut_fake_datafile(d, WHOOSH_SOUND + 1);
                  put(d, WHOOSH_SOUND, fake_font());
              }},
        fault{"empty", [](fake_datafile &d) { cut_fake_datafile(d, 0); }},
        fault{"font_where_a_sample_should_be", [](fake_datafile &d) { put(d, PLACE_SOUND, fake_font()); }},
        fault{"sample_where_a_piece_should_be", [](fake_datafile &d) { put(d, PIECE_PICTURE_2, fake_sample(d)); }},
        fault{"bitmap_where_the_palette_should_be",
              [](fake_datafile &d) { put(d, GAME_PALETTE, fake_bitmap(d, 32, 31, 1)); }},
        fault{"sample_where_music_should_be", [](fake_datafile &d) { put(d, SELECT_MUSIC, fake_sample(d)); }},
        fault{"midi_where_the_font_should_be", [](fake_datafile &d) { put(d, MAIN_FONT, fake_midi(d)); }},
        fault{"piece_one_pixel_too_narrow", [](fake_datafile &d) { put(d, PIECE_PICTURE_1, fake_bitmap(d, 31, 31, 1)); }},
        fault{"wall_one_pixel_too_low", [](fake_datafile &d) { put(d, WALL_PICTURE_1, fake_bitmap(d, 32, 30, 1)); }},
        fault{"frame_tile_too_small", [](fake_datafile &d) { put(d, FRAME_TILE, fake_bitmap(d, 16, 16, 1)); }},
        fault{"help_picture_too_small", [](fake_datafile &d) { put(d, HELP_PICTURE, fake_bitmap(d, 640, 362, 1)); }},
        fault{"menu_picture_too_narrow", [](fake_datafile &d) { put(d, MENU_PICTURE, fake_bitmap(d, 639, 117, 1)); }},
        fault{"palette_of_too_few_entries", [](fake_datafile &d) { d.objects[GAME_PALETTE].size = 16 * sizeof(RGB); }},
        fault{"object_without_data", [](fake_datafile &d) { d.objects[EXPLOSION_SOUND].dat = nullptr; }},
        fault{"piece_of_another_colour_depth",
              [](fake_datafile &d) {
                  // Right size, other colour depth; the bitmap is kept in d.made so it lives as
                  // long as the fake datafile.
                  BITMAP *b = create_bitmap_ex(16, 32, 31);
                  d.made.push_back(DATAFILE{b, DAT_BITMAP, 0, nullptr});
                  put(d, PIECE_PICTURE_1, d.made.back());
              }}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(datafile_check, select_datafile)
{
    {
        fake_datafile d;
        make_fake_select(d);
        EXPECT_TRUE(check_select_datafile(d.data()));
    }
    const fault faults[] = {
        {"sample_where_a_portrait_should_be", [](fake_datafile &d) { put(d, left_portrait(2), fake_sample(d)); }},
        {"sample_where_a_chosen_picture_should_be",
         [](fake_datafile &d) { put(d, right_chosen_picture(3), fake_sample(d)); }},
        {"bitmap_where_a_voice_should_be",
         [](fake_datafile &d) { put(d, character_voice(1), fake_bitmap(d, 8, 8, 1)); }},
        {"one_object_short", [](fake_datafile &d) { cut_fake_datafile(d, SELECT_OBJECT_COUNT - 1); }},
    };
    // Each select fault also starts from a fresh fake select datafile.
    for (const fault &f : faults) {
        fake_datafile d;
        make_fake_select(d);
        f.make(d);
        EXPECT_FALSE(check_select_datafile(d.data())) << f.name;
    }
}

// Every roster character needs a bitmap for each frame up to the highest
// its attack reaches.
TEST(datafile_check, character_datafile_needs_every_frame_up_to_the_highest)
{
    for (const character &c : roster) {
        fake_datafile enough, short_by_one, sample_among_frames;
        // Frames are numbered from 0, so a highest frame of 7 needs 8 objects; one fewer fails,
        // and so does a sample in place of the highest frame.
        make_fake_character(enough, 1, c.highest_frame + 1);
        make_fake_character(short_by_one, 2, c.highest_frame);
        make_fake_character(sample_among_frames, 1, c.highest_frame + 1);
        put(sample_among_frames, c.highest_frame, fake_sample(sample_among_frames));
        EXPECT_TRUE(check_character_datafile(enough.data(), c.highest_frame)) << c.display_name;
        EXPECT_FALSE(check_character_datafile(short_by_one.data(), c.highest_frame)) << c.display_name;
        EXPECT_FALSE(check_character_datafile(sample_among_frames.data(), c.highest_frame)) << c.display_name;
    }
}

TEST(datafile_check, missing_file_loads_as_nothing)
{
    // A missing file loads as a null pointer for both the plain and the character loader.
    EXPECT_EQ(load_checked_datafile("no_such_file_here.dat", check_images_datafile), nullptr);
    EXPECT_EQ(load_character_datafile("no_such_file_here.dat", 5), nullptr);
}

}  // namespace
