// SPDX-License-Identifier: GPL-3.0-or-later
// Effects and volumes when no sound driver is installed, as in a game
// started with "!": nothing may fail or crash.
#include <gtest/gtest.h>

#include "present/assets.h"
#include "present/catalogue.h"
#include "present/sound.h"
#include "support/game_fixture.h"

namespace {

using sound_test = game_test;

TEST_F(sound_test, effects_without_a_sound_driver_are_harmless)
{
    ASSERT_TRUE(digi_driver == nullptr || digi_driver->id == DIGI_NONE) << "the tests run without sound";
    for (int object : {PLACE_SOUND, REFUSAL_SOUND, CLICK_SOUND, EXPLOSION_SOUND, WHOOSH_SOUND, IMPACT_SOUND,
                       THUMP_SOUND, CHAIN_TONE})
        for (int frequency : {NORMAL_PITCH, 800, 1200}) play_effect(object, 180, frequency);
    play_sample(image_sample(EXPLOSION_SOUND), 255, 0, 2000, 1);
    stop_sample(image_sample(EXPLOSION_SOUND));
    for (int pass : {1, 5, 40}) play_chain_tone(pass);
    apply_volumes();
    apply_faded_volumes(100);
    // The samples are left as they were made.
    for (int object : {PLACE_SOUND, EXPLOSION_SOUND}) {
        SAMPLE *s = image_sample(object);
        EXPECT_EQ(s->len, 64u);
        for (unsigned i = 0; i < s->len; ++i) ASSERT_EQ(static_cast<unsigned char *>(s->data)[i], 128);
    }
}

TEST(sound_volume, library_gets_the_setting_held_at_255)
{
    const struct {
        int setting, library;
    } cases[] = {{0, 0}, {220, 220}, {255, 255}, {256, 255}, {100000, 255}, {-1, -1}, {-50, -50}};
    for (auto &k : cases) EXPECT_EQ(library_volume(k.setting), k.library) << "setting " << k.setting;
}

// The chain tone climbs D natural minor from its D, a step a pass, two
// octaves up to the fifteenth pass, and stays there; whoever moves.
TEST(chain_tone, climbs_the_match_songs_minor_scale_a_step_every_pass)
{
    const struct {
        int pass, pitch;
    } cases[] = {
        {1, 1000}, {2, 1122}, {3, 1189}, {4, 1335}, {5, 1498}, {6, 1587}, {7, 1782}, {8, 2000},
        {9, 2245}, {15, 4000}, {16, 4000}, {500, 4000}, {0, 1000}, {-3, 1000},
    };
    for (auto &k : cases) EXPECT_EQ(chain_tone_pitch(k.pass), k.pitch) << "pass " << k.pass;
    for (int pass = 2; pass <= CHAIN_TONE_TOP_PASS; ++pass)
        EXPECT_GT(chain_tone_pitch(pass), chain_tone_pitch(pass - 1)) << "pass " << pass;
}

}  // namespace
