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
    for (int object : {PLACE_SOUND, REFUSAL_SOUND, CLICK_SOUND, EXPLOSION_SOUND})
        for (int frequency : {NORMAL_PITCH, 800, 1200}) play_effect(object, 180, frequency);
    play_sample(image_sample(EXPLOSION_SOUND), 255, 0, 2000, 1);
    stop_sample(image_sample(EXPLOSION_SOUND));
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

}  // namespace
