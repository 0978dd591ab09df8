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
    for (int pass : {1, 5, 40}) play_chain_tone(pass, 800);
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

// The chain tone climbs a major scale from the player's pitch, a step a
// pass, and stays at the octave from the eighth pass on.
TEST(chain_tone, climbs_a_major_scale_to_the_octave_and_stays_there)
{
    const struct {
        int pass, voice_pitch, pitch;
    } cases[] = {
        {1, 1000, 1000}, {2, 1000, 1122}, {3, 1000, 1260}, {4, 1000, 1335}, {5, 1000, 1498},
        {6, 1000, 1682}, {7, 1000, 1888}, {8, 1000, 2000}, {9, 1000, 2000}, {500, 1000, 2000},
        {0, 1000, 1000}, {-3, 1000, 1000}, {1, 800, 800},   {2, 800, 898},   {8, 1200, 2400},
    };
    for (auto &k : cases)
        EXPECT_EQ(chain_tone_pitch(k.pass, k.voice_pitch), k.pitch) << "pass " << k.pass << " at " << k.voice_pitch;
    for (int pass = 2; pass <= CHAIN_TONE_TOP_PASS; ++pass)
        EXPECT_GT(chain_tone_pitch(pass, 900), chain_tone_pitch(pass - 1, 900)) << "pass " << pass;
}

}  // namespace
