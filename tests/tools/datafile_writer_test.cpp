// SPDX-License-Identifier: GPL-3.0-or-later
// The datafile writer, read back by Allegro's own loader: every kind of
// object arrives with the exact content that was written.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>

#include "assets.h"
#include "palette.h"
#include "present/allegro.h"

namespace {

// The process id in the name keeps test programs running at the same time from writing over each
// other's files.
std::string scratch_path(const char *name)
{
    return std::string("/tmp/kirr_writer_test_") + std::to_string(getpid()) + "_" + name;
}

// A datafile written to a scratch path and loaded back; removed afterwards.
struct loaded_datafile {
    std::string path;
    DATAFILE *dat = nullptr;
    // A failed write is reported but the load is still tried; dat stays null when loading fails,
    // which every test asserts before use.
    loaded_datafile(const char *name, const std::vector<dat_object> &objects) : path(scratch_path(name))
    {
        EXPECT_TRUE(write_datafile(path, objects));
        dat = load_datafile(path.c_str());
    }
    // Runs even when an ASSERT returns early from the test, so the scratch file is always unloaded
    // and deleted.
    ~loaded_datafile()
    {
        if (dat) unload_datafile(dat);
        std::remove(path.c_str());
    }
};

TEST(datafile_writer, bitmap_pixels_arrive_in_place)
{
    image img(5, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) img.set(x, y, uint8_t(10 * y + x + 1));
    loaded_datafile f("bitmap.dat", {bitmap_object("PICTURE", img)});
    ASSERT_NE(f.dat, nullptr);
    ASSERT_EQ(f.dat[0].type, DAT_BITMAP);
    BITMAP *bmp = (BITMAP *)f.dat[0].dat;
    ASSERT_EQ(bmp->w, 5);
    ASSERT_EQ(bmp->h, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(getpixel(bmp, x, y), 10 * y + x + 1) << x << "," << y;
    // Exactly one object was written, so the end marker must follow it.
    EXPECT_EQ(f.dat[1].type, DAT_END);
}

TEST(datafile_writer, palette_is_the_game_palette)
{
    loaded_datafile f("palette.dat", {palette_object("PALETTE")});
    ASSERT_NE(f.dat, nullptr);
    ASSERT_EQ(f.dat[0].type, DAT_PALETTE);
    const RGB *p = (const RGB *)f.dat[0].dat;
    const pal::palette &game = pal::game_palette();
    // All 256 entries are compared, not only the ones with special roles.
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(p[i].r, game[size_t(i)].r) << i;
        EXPECT_EQ(p[i].g, game[size_t(i)].g) << i;
        EXPECT_EQ(p[i].b, game[size_t(i)].b) << i;
    }
}

// Glyphs of widths 3, 9 and 16 exercise the row padding to whole bytes.
TEST(datafile_writer, font_glyphs_draw_exactly_their_bits)
{
    mono_font font;
    font.first = 65;
    const int widths[] = {3, 9, 16};
    for (int w : widths) {
        font_glyph g;
        g.w = w;
        g.h = 4;
        // An irregular bit pattern: for width 3, i=0 gives 3 % 3 = 0 (set), i=1 gives 10 % 3 = 1
        // (clear), so bits land across byte boundaries for widths 9 and 16.
        for (int i = 0; i < w * 4; ++i) g.bits.push_back(uint8_t((i * 7 + w) % 3 == 0));
        font.glyphs.push_back(g);
    }
    loaded_datafile f("font.dat", {font_object("FONT", font)});
    ASSERT_NE(f.dat, nullptr);
    ASSERT_EQ(f.dat[0].type, DAT_FONT);
    FONT *loaded = (FONT *)f.dat[0].dat;
    EXPECT_EQ(text_height(loaded), 4);
    // Glyphs start at 65, so "ABC" uses the three glyphs in order and its length is their summed
    // width, 28.
    EXPECT_EQ(text_length(loaded, "ABC"), 3 + 9 + 16);
    // 40 columns hold the 28 drawn ones.
    BITMAP *bmp = create_bitmap(40, 4);
    clear_to_color(bmp, 0);
    // Foreground 7 on background 0, so a set bit must read 7 and a clear bit 0.
    textout_ex(bmp, loaded, "ABC", 0, 0, 7, 0);
    int x0 = 0;
    for (const font_glyph &g : font.glyphs) {
        for (int y = 0; y < g.h; ++y)
            for (int x = 0; x < g.w; ++x)
                EXPECT_EQ(getpixel(bmp, x0 + x, y), g.bits[size_t(y * g.w + x)] ? 7 : 0)
                    << "glyph width " << g.w << " at " << x << "," << y;
        x0 += g.w;
    }
    destroy_bitmap(bmp);
}

TEST(datafile_writer, sample_data_becomes_unsigned)
{
    struct sample_case {
        int bits;
        std::vector<int16_t> data;
        std::vector<unsigned> expected;  // as Allegro holds them
    };
    // Signed input is stored offset by half the range: for 16 bits -32768 becomes 0 and 0 becomes
    // 32768; for 8 bits -128 becomes 0 and 0 becomes 128.
    const sample_case cases[] = {
        {16, {-32768, -1, 0, 1, 32767}, {0, 32767, 32768, 32769, 65535}},
        {8, {-128, -1, 0, 1, 127}, {0, 127, 128, 129, 255}},
    };
    for (const sample_case &c : cases) {
        sound_sample s;
        s.bits = c.bits;
        s.frequency = 11025;
        s.data = c.data;
        // Each pass reuses the same scratch name; the previous pass's object is destroyed at the
        // end of its iteration, so its file is gone before this write.
        loaded_datafile f("sample.dat", {sample_object("SOUND", s)});
        ASSERT_NE(f.dat, nullptr);
        ASSERT_EQ(f.dat[0].type, DAT_SAMPLE);
        SAMPLE *loaded = (SAMPLE *)f.dat[0].dat;
        EXPECT_EQ(loaded->bits, c.bits);
        EXPECT_EQ(loaded->freq, 11025);
        ASSERT_EQ(loaded->len, c.data.size());
        for (size_t i = 0; i < c.expected.size(); ++i) {
            // Sample data is read at the width its bit depth gives.
            unsigned v = c.bits == 16 ? ((const uint16_t *)loaded->data)[i] : ((const uint8_t *)loaded->data)[i];
            EXPECT_EQ(v, c.expected[i]) << c.bits << " bits, value " << c.data[i];
        }
    }
}

TEST(datafile_writer, midi_tracks_keep_their_bytes_and_order)
{
    midi_song song;
    song.divisions = 120;
    // Both tracks end with the end-of-track event FF 2F 00; the second also holds a note on and
    // off, so byte order inside a track is checked.
    song.tracks = {{0x00, 0xff, 0x2f, 0x00}, {0x00, 0x90, 0x3c, 0x40, 0x60, 0x80, 0x3c, 0x00, 0x00, 0xff, 0x2f, 0x00}};
    loaded_datafile f("midi.dat", {midi_object("SONG", song)});
    ASSERT_NE(f.dat, nullptr);
    ASSERT_EQ(f.dat[0].type, DAT_MIDI);
    MIDI *m = (MIDI *)f.dat[0].dat;
    EXPECT_EQ(m->divisions, 120);
    // Tracks beyond the two written must load empty.
    for (int t = 0; t < MIDI_TRACKS; ++t) {
        if (t < 2) {
            ASSERT_EQ(size_t(m->track[t].len), song.tracks[size_t(t)].size()) << t;
            EXPECT_EQ(std::vector<uint8_t>(m->track[t].data, m->track[t].data + m->track[t].len), song.tracks[size_t(t)]);
        } else {
            EXPECT_EQ(m->track[t].len, 0) << t;
        }
    }
}

TEST(datafile_writer, objects_keep_their_order_and_names)
{
    image img(2, 2, 5);
    // Repeating a type with a different name checks that the writer keeps both the sequence and
    // each object's own name.
    loaded_datafile f("order.dat", {palette_object("FIRST"), bitmap_object("SECOND", img), palette_object("THIRD")});
    ASSERT_NE(f.dat, nullptr);
    const char *names[] = {"FIRST", "SECOND", "THIRD"};
    const int types[] = {DAT_PALETTE, DAT_BITMAP, DAT_PALETTE};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(f.dat[i].type, types[i]) << i;
        EXPECT_STREQ(get_datafile_property(f.dat + i, DAT_NAME), names[i]);
    }
    EXPECT_EQ(f.dat[3].type, DAT_END);
}

TEST(datafile_writer, pcx_loads_with_the_pixels_and_game_palette)
{
    image img(320, 240);
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) img.set(x, y, uint8_t((x * 3 + y * 7) % 256));
    std::string path = scratch_path("picture.pcx");
    ASSERT_TRUE(write_pcx(path, img));
    PALETTE p;
    BITMAP *bmp = load_pcx(path.c_str(), p);
    // Removed before any assertion so an early return leaves no file behind.
    std::remove(path.c_str());
    ASSERT_NE(bmp, nullptr);
    EXPECT_EQ(bitmap_color_depth(bmp), 8);
    ASSERT_EQ(bmp->w, 320);
    ASSERT_EQ(bmp->h, 240);
    int wrong = 0;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) wrong += getpixel(bmp, x, y) != img.at(x, y);
    EXPECT_EQ(wrong, 0);
    // The palette read back from the PCX must match the game palette, checked on white at the top
    // of Allegro's 0-63 colour range and on the ink entry.
    EXPECT_EQ(p[pal::WHITE].r, 63);
    EXPECT_EQ(p[pal::INK].g, pal::game_palette()[pal::INK].g);
    destroy_bitmap(bmp);
}

}  // namespace
