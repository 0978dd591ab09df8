// SPDX-License-Identifier: GPL-3.0-or-later
// images.dat as the game reads it: the catalogue's kinds and sizes, the
// palette roles, status lines that fit, and pictures fit for their places
// on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "assets.h"
#include "board_art/cell_ground.h"
#include "match/player_colours.h"
#include "palette.h"
#include "present/allegro.h"
#include "present/assets.h"
#include "present/catalogue.h"

namespace {

class images_dat : public ::testing::Test {
protected:
    static DATAFILE *dat;
    static void SetUpTestSuite() { dat = load_datafile("images.dat"); }
    static void TearDownTestSuite()
    {
        if (dat) unload_datafile(dat);
        dat = nullptr;
    }
    void SetUp() override { ASSERT_NE(dat, nullptr) << "images.dat does not load"; }
    BITMAP *bitmap(int n) { return (BITMAP *)dat[n].dat; }
    FONT *font_object(int n) { return (FONT *)dat[n].dat; }
};
DATAFILE *images_dat::dat = nullptr;

const RGB *palette_of(DATAFILE *dat) { return (const RGB *)dat[8].dat; }

float luminance(const RGB &c) { return 0.299f * float(c.r) + 0.587f * float(c.g) + 0.114f * float(c.b); }

// The nineteen objects of the catalogue in their places, then the fight's
// three sounds and the chain tone appended after them.
TEST_F(images_dat, holds_the_catalogue_objects_then_the_fight_sounds_and_chain_tone)
{
    const int kinds[IMAGES_OBJECT_COUNT] = {
        DAT_SAMPLE, DAT_BITMAP, DAT_FONT,   DAT_FONT,   DAT_MIDI,   DAT_MIDI,   DAT_MIDI,   DAT_SAMPLE,
        DAT_PALETTE, DAT_SAMPLE, DAT_BITMAP, DAT_BITMAP, DAT_BITMAP, DAT_BITMAP, DAT_BITMAP, DAT_SAMPLE,
        DAT_BITMAP, DAT_BITMAP, DAT_MIDI,   DAT_SAMPLE, DAT_SAMPLE, DAT_SAMPLE, DAT_SAMPLE};
    for (int n = 0; n < IMAGES_OBJECT_COUNT; ++n) {
        ASSERT_NE(dat[n].type, DAT_END) << "only " << n << " objects";
        EXPECT_EQ(dat[n].type, kinds[n]) << "object " << n;
    }
    EXPECT_EQ(dat[IMAGES_OBJECT_COUNT].type, DAT_END);
}

TEST_F(images_dat, pictures_have_the_sizes_the_screens_rely_on)
{
    struct size_case { int object, w, h; };
    const size_case cases[] = {{1, 32, 31},  {10, 32, 31}, {11, 32, 31},  {12, 32, 31},
                               {13, 32, 31}, {14, 32, 31}, {16, 640, 363}};
    for (const size_case &c : cases) {
        ASSERT_EQ(dat[c.object].type, DAT_BITMAP) << c.object;
        EXPECT_EQ(bitmap(c.object)->w, c.w) << "object " << c.object;
        EXPECT_EQ(bitmap(c.object)->h, c.h) << "object " << c.object;
    }
    EXPECT_EQ(bitmap(17)->w, 640);
    EXPECT_GE(bitmap(17)->h, 117) << "the help screen shows the menu picture's top 117 rows";
    EXPECT_LE(bitmap(17)->h, 480);
    for (int n : {1, 10, 11, 12, 13, 14, 16, 17}) EXPECT_EQ(bitmap_color_depth(bitmap(n)), 8) << n;
}

TEST_F(images_dat, palette_roles_come_out_as_intended)
{
    const RGB *p = palette_of(dat);
    int black = 0, white = 0;
    for (int i = 0; i <= 253; ++i) {
        if (p[i].r == 0 && p[i].g == 0 && p[i].b == 0) black = i;
        if (p[i].r > 50 && p[i].g > 50 && p[i].b > 50) white = i;
    }
    EXPECT_EQ(black, 1);
    EXPECT_EQ(white, 253);
    // Entry 0 is the ink of the status lines, written on black.
    EXPECT_GT(luminance(p[0]), 40.0f);
}

TEST_F(images_dat, status_lines_fit_the_screen_and_stack_ten_apart)
{
    FONT *status = font_object(2);
    EXPECT_LE(text_height(status), 10);
    // The widest lines: nine-letter names and three-digit scores.
    char line1[80], line2[80];
    std::snprintf(line1, sizeof line1, " %9s:  %d                                    %9s: %d      ", "Zang'kirr", 999,
                  "Zang'kirr", 999);
    std::snprintf(line2, sizeof line2, "     Walls:  %d                                        Walls: %d      ", 3, 3);
    EXPECT_LE(text_length(status, line1), 640) << line1;
    EXPECT_LE(text_length(status, line2), 640) << line2;
    EXPECT_LE(text_length(status, std::string(72, 'W').c_str()), 640);
    // Fixed width: every printable character as wide as a space.
    int space = text_length(status, " ");
    for (int c = 33; c <= 126; ++c) {
        char s[2] = {char(c), 0};
        EXPECT_EQ(text_length(status, s), space) << "character " << char(c);
    }
}

TEST_F(images_dat, main_font_fits_a_menu_row)
{
    FONT *main = font_object(3);
    EXPECT_GE(text_height(main), 16);
    EXPECT_LE(text_height(main), 20);
    EXPECT_LE(text_length(main, "2) Player game"), 330) << "the selection strip is 330 wide";
    EXPECT_LE(text_length(main, "Zang'kirr Wins!"), 640);
}

// Both fonts draw every printable character with some ink.
TEST_F(images_dat, fonts_have_ink_for_every_printable_character)
{
    for (int n : {2, 3}) {
        FONT *f = font_object(n);
        BITMAP *bmp = create_bitmap(40, 40);
        for (int c = 33; c <= 126; ++c) {
            clear_to_color(bmp, 0);
            char s[2] = {char(c), 0};
            textout_ex(bmp, f, s, 0, 0, 1, 0);
            int ink = 0;
            for (int y = 0; y < 40; ++y)
                for (int x = 0; x < 40; ++x) ink += getpixel(bmp, x, y) == 1;
            EXPECT_GT(ink, 0) << "font " << n << " character " << char(c);
        }
        destroy_bitmap(bmp);
    }
}

// Pictures are blitted opaque in the game palette: entry 0 would show as the
// status ink, and 254 and 255 flash with the game's animations.
TEST_F(images_dat, opaque_pictures_avoid_the_ink_and_animated_entries)
{
    for (int n : {1, 10, 11, 12, 13, 14, 16, 17}) {
        BITMAP *b = bitmap(n);
        std::set<int> bad;
        for (int y = 0; y < b->h; ++y)
            for (int x = 0; x < b->w; ++x) {
                int c = getpixel(b, x, y);
                if (c == 0 || c >= 254) bad.insert(c);
            }
        EXPECT_TRUE(bad.empty()) << "object " << n << " uses entry " << *bad.begin();
    }
}

TEST_F(images_dat, menu_picture_blends_into_the_screen_below_and_carries_white_text)
{
    BITMAP *menu = bitmap(17);
    const RGB *p = palette_of(dat);
    int corner = getpixel(menu, 0, 0);
    for (int x = 0; x < menu->w; ++x) EXPECT_EQ(getpixel(menu, x, menu->h - 1), corner) << "bottom row, x " << x;
    // Where menu texts and credit lines stand (below row 117), the picture
    // is dark enough for white text.
    for (int y = 117; y < menu->h; ++y)
        for (int x = 0; x < menu->w; ++x)
            ASSERT_LT(luminance(p[getpixel(menu, x, y)]), 24.0f) << x << "," << y;
    EXPECT_LT(luminance(p[corner]), 12.0f);
}

// Dressed masonry lit from the upper left: the tile's joints are lines of
// near-black pixels, and along every joint the block below or to the right
// shows a lit edge while the block above or to the left shows a shaded one.
// The tile repeats, so the neighbour across its border is its own far side.
TEST_F(images_dat, frame_tile_is_dressed_stone_lit_from_the_upper_left)
{
    BITMAP *t = bitmap(11);
    const RGB *p = palette_of(dat);
    const int w = 32, h = 31;
    auto lum = [&](int x, int y) { return luminance(p[getpixel(t, (x + w) % w, (y + h) % h)]); };
    auto joint = [&](int x, int y) { return lum(x, y) < 9.0f; };
    // Whole rows of joint: the beds between courses, reaching across the
    // tile so the courses run on unbroken from tile to tile.
    std::vector<int> beds;
    for (int y = 0; y < h; ++y) {
        int n = 0;
        for (int x = 0; x < w; ++x) n += joint(x, y);
        if (n == w) beds.push_back(y);
    }
    ASSERT_GE(beds.size(), 2u) << "at least two courses to a tile";
    // The face: pixels off the joints and away from them.
    float face = 0;
    int face_n = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool near_joint = false;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx) near_joint = near_joint || joint(x + dx, y + dy);
            if (!near_joint) face += lum(x, y), ++face_n;
        }
    ASSERT_GT(face_n, 100);
    face /= float(face_n);
    for (int bed : beds) {
        float lit = 0, shaded = 0;
        int lit_n = 0, shaded_n = 0;
        for (int x = 0; x < w; ++x) {
            if (!joint(x, bed + 1)) lit += lum(x, bed + 1), ++lit_n;
            if (!joint(x, bed - 1)) shaded += lum(x, bed - 1), ++shaded_n;
        }
        ASSERT_GT(lit_n, w / 2);
        ASSERT_GT(shaded_n, w / 2);
        EXPECT_GT(lit / float(lit_n), face + 6.0f) << "top edges under the bed joint at row " << bed;
        EXPECT_LT(shaded / float(shaded_n), face - 3.0f) << "bottom edges over the bed joint at row " << bed;
    }
    // Head joints split the courses into blocks; across each one, the
    // left edge of the next block is lit and the right edge of the last
    // one shaded.
    int heads = 0;
    for (size_t k = 0; k < beds.size(); ++k) {
        int top = beds[k] + 1, bottom = (k + 1 < beds.size() ? beds[k + 1] : beds[0] + h) - 1;
        for (int x = 0; x < w; ++x) {
            bool whole = true;
            for (int y = top; y <= bottom; ++y) whole = whole && joint(x, y);
            if (!whole) continue;
            ++heads;
            float lit = 0, shaded = 0;
            for (int y = top + 1; y < bottom; ++y) lit += lum(x + 1, y), shaded += lum(x - 1, y);
            EXPECT_GT(lit, shaded + 8.0f * float(bottom - top - 1)) << "head joint at x " << x << ", rows " << top << ".." << bottom;
        }
    }
    EXPECT_GE(heads, 2) << "the courses are cut into blocks";
}

// Pieces on the same ground: the gems differ in outline as well as in
// colour, so a colour-blind player tells them apart.
TEST_F(images_dat, the_two_pieces_differ_in_shape)
{
    BITMAP *red = bitmap(10), *blue = bitmap(1);
    EXPECT_EQ(getpixel(red, 1, 1), getpixel(blue, 1, 1)) << "both pieces stand on the same cell ground";
    auto in_ramp = [](int c, pal::ramp_name r) { return pal::ramp(r, 0) <= c && c <= pal::ramp(r, 15); };
    int red_gem = 0, blue_gem = 0, outline_differs = 0;
    for (int y = 0; y < 31; ++y)
        for (int x = 0; x < 32; ++x) {
            int a = getpixel(red, x, y), b = getpixel(blue, x, y);
            bool on_a = in_ramp(a, pal::RED) || a == pal::DEEP_RED || a == pal::WHITE;
            bool on_b = in_ramp(b, pal::BLUE) || b == pal::WHITE;
            red_gem += on_a;
            blue_gem += on_b;
            outline_differs += on_a != on_b;
        }
    EXPECT_GT(red_gem, 300);
    EXPECT_GT(blue_gem, 300);
    EXPECT_GT(outline_differs, 80);
}

// The wall wears visibly: each stage has more dark damage than the last.
TEST_F(images_dat, walls_wear_down_stage_by_stage)
{
    const RGB *p = palette_of(dat);
    int damage[3];
    for (int i = 0; i < 3; ++i) {
        BITMAP *w = bitmap(12 + i);
        damage[i] = 0;
        for (int y = 0; y < 31; ++y)
            for (int x = 0; x < 32; ++x) damage[i] += luminance(p[getpixel(w, x, y)]) < 9.0f;
    }
    EXPECT_LT(damage[0], damage[1]);
    EXPECT_LT(damage[1], damage[2]);
    EXPECT_GT(damage[2] - damage[0], 40) << "missing bricks show";
}

// The red gem's highlight is a soft round spot: a white core several
// pixels across, ringed by the red's light shades before the body.
TEST_F(images_dat, red_gem_has_a_soft_round_highlight)
{
    BITMAP *red = bitmap(10);
    int white = 0, x0 = 32, y0 = 31, x1 = -1, y1 = -1;
    for (int y = 0; y < 31; ++y)
        for (int x = 0; x < 32; ++x)
            if (getpixel(red, x, y) == pal::WHITE) {
                ++white;
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
    ASSERT_GE(white, 6) << "a spot, not a glint";
    EXPECT_GE(x1 - x0, 2);
    EXPECT_GE(y1 - y0, 2);
    EXPECT_LE(std::abs((x1 - x0) - (y1 - y0)), 1) << "round";
    std::set<int> ring;
    for (int y = y0 - 3; y <= y1 + 3; ++y)
        for (int x = x0 - 3; x <= x1 + 3; ++x) {
            int c = getpixel(red, x, y);
            if (c >= pal::ramp(pal::RED, 11) && c <= pal::ramp(pal::RED, 15)) ring.insert(c);
        }
    EXPECT_GE(ring.size(), 3u) << "the spot fades through the red's light shades";
}

// The marks the match draws for each player (last drop, whose turn) take
// the hue of that player's gem: player 1 a red the red gem itself shows,
// never the orange of fire; player 2 a blue. Both bright enough to read
// on a dark backdrop.
TEST_F(images_dat, players_marks_wear_their_gems_colours)
{
    DATAFILE *held = images;
    images = dat;
    int red = player_colour(1), blue = player_colour(2);
    images = held;
    const RGB *p = palette_of(dat);
    EXPECT_GE(p[red].r, 40);
    EXPECT_GE(p[red].r, 3 * p[red].g) << "orange, not red";
    EXPECT_GE(p[red].r, 3 * p[red].b) << "pink, not red";
    bool on_the_gem = false;
    for (int y = 0; y < bitmap(10)->h; ++y)
        for (int x = 0; x < bitmap(10)->w; ++x) on_the_gem = on_the_gem || getpixel(bitmap(10), x, y) == red;
    EXPECT_TRUE(on_the_gem) << "entry " << red;
    EXPECT_GE(p[blue].b, 40);
    EXPECT_GE(2 * p[blue].b, 3 * p[blue].r);
    EXPECT_GT(p[blue].b, p[blue].g);
}

// The blue diamond's shaded lower right facet stays lighter than what lies
// right around it there (its shadow in the socket), so the gem keeps its
// outline.
TEST_F(images_dat, blue_diamond_shaded_facet_stands_off_the_ground)
{
    BITMAP *blue = bitmap(1);
    const RGB *p = palette_of(dat);
    auto in_blue = [](int c) { return pal::ramp(pal::BLUE, 0) <= c && c <= pal::ramp(pal::BLUE, 15); };
    float facet = 0, ground = 0;
    int facet_n = 0, ground_n = 0;
    for (int y = 1; y < 30; ++y)
        for (int x = 1; x < 31; ++x) {
            int c = getpixel(blue, x, y);
            float dx = float(x) + 0.5f - 16.0f, dy = float(y) + 0.5f - 15.5f;
            if (!(dx > 2 && dy > 2)) continue;
            if (in_blue(c)) facet += luminance(p[c]), ++facet_n;
            bool by_the_gem = in_blue(getpixel(blue, x - 1, y)) || in_blue(getpixel(blue, x, y - 1)) ||
                              in_blue(getpixel(blue, x + 1, y)) || in_blue(getpixel(blue, x, y + 1));
            if (!in_blue(c) && c != pal::WHITE && by_the_gem) ground += luminance(p[c]), ++ground_n;
        }
    ASSERT_GT(facet_n, 20);
    ASSERT_GT(ground_n, 3);
    EXPECT_GT(facet / float(facet_n), ground / float(ground_n) + 3.0f);
}

// The pieces sit in a round socket sunk into a block of the frame's stone:
// its floor darker than the block's face, its rim lit where it faces the
// light (lower right, the far wall of the hollow) and dark where it does
// not.
TEST(cell_ground, is_a_socket_sunk_into_a_stone_block)
{
    image ground = make_cell_ground();
    const pal::palette &gp = pal::game_palette();
    auto lum = [&](int x, int y) {
        const pal::rgb &c = gp[ground.at(x, y)];
        return 0.299f * float(c.r) + 0.587f * float(c.g) + 0.114f * float(c.b);
    };
    float corners = (lum(4, 3) + lum(27, 3) + lum(4, 27) + lum(26, 26)) / 4.0f;
    float floor = 0;
    for (int y = 13; y <= 17; ++y)
        for (int x = 14; x <= 18; ++x) floor += lum(x, y) / 25.0f;
    EXPECT_LT(floor, corners - 6.0f) << "the socket is a hollow";
    float d = SOCKET_R * 0.707f - 0.5f;
    float lower_right = lum(int(SOCKET_X + d), int(SOCKET_Y + d)), upper_left = lum(int(SOCKET_X - d), int(SOCKET_Y - d));
    EXPECT_GT(lower_right, upper_left + 12.0f) << "the far wall of the hollow catches the light";
    for (int y = 0; y < ground.h; ++y)
        for (int x = 0; x < ground.w; ++x) {
            int c = ground.at(x, y);
            EXPECT_TRUE((c >= pal::ramp(pal::STONE, 0) && c <= pal::ramp(pal::STONE, 15)) || c == pal::SHADOW)
                << "the stone's own colours only, at " << x << "," << y;
        }
}

// The wall crumbles: cracks show a dark split with a lit lip below it, and
// at the last stage dust lies along its foot.
TEST_F(images_dat, walls_crack_in_two_tones_and_leave_dust_at_the_last_stage)
{
    const RGB *p = palette_of(dat);
    auto foot = [&](int object) {
        float sum = 0;
        for (int y = 29; y < 31; ++y)
            for (int x = 0; x < 32; ++x) sum += luminance(p[getpixel(bitmap(object), x, y)]);
        return sum / 64.0f;
    };
    EXPECT_GT(foot(14), foot(12) + 8.0f) << "dust at the foot of the last stage";
    EXPECT_LT(foot(13), foot(12) + 4.0f) << "no dust before the last stage";
    BITMAP *cracked = bitmap(13);
    int lit_lips = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 32; ++x)
            if (getpixel(cracked, x, y) == pal::SHADOW && luminance(p[getpixel(cracked, x, y + 1)]) > 20.0f) ++lit_lips;
    EXPECT_GE(lit_lips, 10);
}

}  // namespace
