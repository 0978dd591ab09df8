// SPDX-License-Identifier: GPL-3.0-or-later
// select.dat as the character-select screen reads it: sixteen pictures in
// pairs of portrait and chosen picture, then the four voices.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "assets.h"
#include "fighters/roster.h"
#include "palette.h"
#include "present/allegro.h"
#include "present/catalogue.h"

namespace {

// Loads select.dat once for the whole suite and shares it across tests; SetUp then fails each test
// before its body runs if the load returned null, so the bodies index `dat` without checking it.
class select_dat : public ::testing::Test {
protected:
    static DATAFILE *dat;
    static void SetUpTestSuite() { dat = load_datafile("select.dat"); }
    static void TearDownTestSuite()
    {
        if (dat) unload_datafile(dat);
        dat = nullptr;
    }
    void SetUp() override { ASSERT_NE(dat, nullptr) << "select.dat does not load"; }
    // Both accessors cast without looking at the object's type. Callers rely on the order the
    // first test checks: bitmaps below character_voice(0), samples from there on.
    static BITMAP *bitmap(int n) { return (BITMAP *)dat[n].dat; }
    static SAMPLE *sample(int n) { return (SAMPLE *)dat[n].dat; }
};
DATAFILE *select_dat::dat = nullptr;

// Averages r+g+b of each pixel's game-palette entry over the whole picture. For example, a 40×60
// card has 2400 pixels, so the sum is divided by 2400.
float mean_brightness(BITMAP *b)
{
    const pal::palette &p = pal::game_palette();
    double sum = 0;
    for (int y = 0; y < b->h; ++y)
        for (int x = 0; x < b->w; ++x) {
            const pal::rgb &c = p[getpixel(b, x, y)];
            sum += c.r + c.g + c.b;
        }
    return float(sum / (b->w * b->h));
}

TEST_F(select_dat, holds_sixteen_pictures_then_four_voices)
{
    for (int n = 0; n < SELECT_OBJECT_COUNT; ++n) {
        // Asserting here stops the loop at an early DAT_END, so no later index reads past the end
        // of the datafile.
        ASSERT_NE(dat[n].type, DAT_END) << "only " << n << " objects";
        EXPECT_EQ(dat[n].type, n < character_voice(0) ? DAT_BITMAP : DAT_SAMPLE) << "object " << n;
    }
    // The terminator must follow directly, so select.dat holds no extra objects either.
    EXPECT_EQ(dat[SELECT_OBJECT_COUNT].type, DAT_END);
}

TEST_F(select_dat, each_picture_has_the_size_of_its_left_portrait)
{
    for (int i = 0; i < ROSTER_SIZE; ++i) {
        BITMAP *portrait = bitmap(left_portrait(i));
        for (int n : {left_chosen_picture(i), right_portrait(i), right_chosen_picture(i)}) {
            EXPECT_EQ(bitmap(n)->w, portrait->w) << "object " << n;
            EXPECT_EQ(bitmap(n)->h, portrait->h) << "object " << n;
        }
    }
}

// Traced for a 40-pixel-wide first portrait: x goes from 32 to 72, the box edge at 77 stays under
// 320, and the next portrait starts at 92. The caption check `290 - h - 5 > 74` limits each
// portrait's height to under 211.
TEST_F(select_dat, portraits_and_cursor_boxes_fit_their_half_below_the_caption)
{
    // x(0) = 32, 20 pixels between portraits; the cursor box reaches 5
    // pixels beyond a portrait; every picture stands on y 290.
    int x = 32;
    for (int i = 0; i < ROSTER_SIZE; ++i) {
        BITMAP *p = bitmap(left_portrait(i));
        int top = 290 - p->h;
        EXPECT_GE(p->w, 40) << "portrait " << i;
        EXPECT_GT(top - 5, 50 + 24) << "portrait " << i << " reaches the caption";
        x += p->w;
        EXPECT_LT(x + 5, 320) << "cursor box " << i << " crosses into the right half";
        x += 20;
    }
}

TEST_F(select_dat, pictures_keep_clear_of_the_animated_colours)
{
    // Colour 254 cycles while the screen runs and 255 is the banner's: a
    // picture using them would flicker.
    for (int n = 0; n < character_voice(0); ++n) {
        BITMAP *b = bitmap(n);
        int animated = 0;
        for (int y = 0; y < b->h; ++y)
            for (int x = 0; x < b->w; ++x) animated += getpixel(b, x, y) >= pal::CYCLED;
        EXPECT_EQ(animated, 0) << "object " << n;
    }
}

TEST_F(select_dat, chosen_pictures_are_lit_up)
{
    for (int i = 0; i < ROSTER_SIZE; ++i) {
        // A chosen picture's mean brightness must exceed one and a half times that of its calm
        // portrait, on both sides.
        EXPECT_GT(mean_brightness(bitmap(left_chosen_picture(i))),
                  1.5f * mean_brightness(bitmap(left_portrait(i))))
            << roster[i].display_name;
        EXPECT_GT(mean_brightness(bitmap(right_chosen_picture(i))),
                  1.5f * mean_brightness(bitmap(right_portrait(i))))
            << roster[i].display_name;
    }
}

// Pixels of a card inside its frame for which `is` holds.
template <class F> int count_inside(BITMAP *b, F is)
{
    int n = 0;
    // Skips a 3-pixel border on every side, so the frame's own colours never count.
    for (int y = 3; y < b->h - 3; ++y)
        for (int x = 3; x < b->w - 3; ++x) n += is(getpixel(b, x, y), y);
    return n;
}

TEST_F(select_dat, cards_are_close_ups_of_a_face_that_shouts_or_grins_once_chosen)
{
    // Head and shoulders: skin fills a good part of the card, the face in
    // its upper half. Once chosen the mouth opens on teeth: more white than
    // the eye alone shows on the calm portrait.
    auto skin = [](int p, int) { return p >= pal::ramp(pal::SKIN, 0) && p <= pal::ramp(pal::SKIN, 15); };
    auto white = [](int p, int) { return p == pal::WHITE; };
    for (int i = 0; i < ROSTER_SIZE; ++i)
        for (int n : {left_portrait(i), left_chosen_picture(i), right_portrait(i), right_chosen_picture(i)}) {
            BITMAP *b = bitmap(n);
            SCOPED_TRACE(std::string(roster[i].display_name) + " object " + std::to_string(n));
            // The threshold is 6% of the full card area, even though only the inside of the frame
            // is counted.
            EXPECT_GT(count_inside(b, skin), b->w * b->h * 6 / 100);
            EXPECT_GT(count_inside(b, [&](int p, int y) { return skin(p, y) && y < b->h / 2; }), 0)
                << "no face in the upper half";
        }
    for (int i = 0; i < ROSTER_SIZE; ++i) {
        // The chosen picture must show at least six more white pixels than the portrait, the teeth
        // on top of the eye.
        EXPECT_GE(count_inside(bitmap(left_chosen_picture(i)), white),
                  count_inside(bitmap(left_portrait(i)), white) + 6)
            << roster[i].display_name << " on the left";
        EXPECT_GE(count_inside(bitmap(right_chosen_picture(i)), white),
                  count_inside(bitmap(right_portrait(i)), white) + 6)
            << roster[i].display_name << " on the right";
    }
}

TEST_F(select_dat, voices_are_short_loud_mono_calls_of_their_own)
{
    for (int i = 0; i < ROSTER_SIZE; ++i) {
        SAMPLE *s = sample(character_voice(i));
        SCOPED_TRACE(roster[i].display_name);
        EXPECT_EQ(s->bits, 16);
        EXPECT_EQ(s->stereo, 0);
        EXPECT_EQ(s->freq, 22050);
        EXPECT_GT(s->len, 22050UL / 4) << "too short to hear a name";
        EXPECT_LT(s->len, 22050UL * 3 / 2);
        // Allegro stores 16-bit samples unsigned, so 32768 is silence and the peak is the distance
        // from it. The lower bound works out to 19660 in integer arithmetic.
        const uint16_t *data = (const uint16_t *)s->data;
        int peak = 0;
        for (unsigned long k = 0; k < s->len; ++k) peak = std::max(peak, std::abs(int(data[k]) - 32768));
        // Set to one loudness, not to one peak: each still peaks high.
        EXPECT_GT(peak, 32767 * 6 / 10) << "far under full scale";
        // A stored 0 gives a distance of 32768 and 65535 gives 32767; both fail this check.
        EXPECT_LT(peak, 32767) << "clipped";
        for (int j = 0; j < i; ++j) {
            SAMPLE *other = sample(character_voice(j));
            // A voice fails only if it matches an earlier one in both length and every sample.
            EXPECT_FALSE(other->len == s->len && std::equal(data, data + s->len, (const uint16_t *)other->data))
                << "sounds like " << roster[j].display_name;
        }
    }
}

TEST(voices, come_out_the_same_on_every_build)
{
    // Builds each voice twice in one run; any randomness or uninitialised data in make_voice would
    // make the two differ.
    for (int i = 0; i < ROSTER_SIZE; ++i) EXPECT_EQ(make_voice(i).data, make_voice(i).data) << roster[i].display_name;
}

}  // namespace
