// SPDX-License-Identifier: GPL-3.0-or-later
// The PCX scan: only 8-bit one-plane pictures of sane size whose rows are
// all in the file reach the library's loader; background pictures that fail
// load as nothing, which match set-up shows as the black backdrop.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

#include "present/allegro.h"
#include "present/background_picture.h"
#include "present/data_path.h"
#include "present/picture_scan.h"

namespace {

using picture_bytes = std::vector<unsigned char>;

// Writes a 16-bit little-endian word, low byte first: 4095 becomes 0xFF then 0x0F, and 0xFFFF
// becomes 0xFF 0xFF.
void put_word(picture_bytes &p, size_t at, int v)
{
    p[at] = static_cast<unsigned char>(v & 0xFF);
    p[at + 1] = static_cast<unsigned char>(v >> 8);
}

// A w x h picture: the 128-byte header, then each row of `bytes_per_line`
// bytes as runs of one colour (a run byte 0xC0 | count, then the colour).
picture_bytes pcx(int w, int h, int bytes_per_line = -1)
{
    // By default a row is the width rounded up to even, so a width of 7 gives 8 bytes a row, which
    // the odd_width_padded_row case relies on.
    if (bytes_per_line < 0) bytes_per_line = w + (w & 1);
    picture_bytes p(128, 0);
    // PCX header bytes: manufacturer 10, version 5, encoding 1 for run-length coding, and 8 bits
    // per pixel; the refusing cases each alter one of these.
    p[0] = 10;
    p[1] = 5;
    p[2] = 1;
    p[3] = 8;
    put_word(p, 4, 0);
    put_word(p, 6, 0);
    // The picture window is inclusive, so the right and bottom edges are the width and height less
    // one.
    put_word(p, 8, w - 1);
    put_word(p, 10, h - 1);
    // The plane count is at byte 65 and the bytes per row are at 66.
    p[65] = 1;
    put_word(p, 66, bytes_per_line);
    for (int y = 0; y < h; ++y) {
        for (int left = bytes_per_line; left > 0;) {
            // A run holds at most 63 bytes because its count sits in the low six bits of a byte
            // whose top two bits are set; 320 bytes a row become five runs of 63 and one of 5.
            int run = left < 63 ? left : 63;
            p.push_back(static_cast<unsigned char>(0xC0 | run));
            // Each row gets one colour taken from its row number, so the loader test can check the
            // last row's pixel.
            p.push_back(static_cast<unsigned char>(y % 200));
            left -= run;
        }
    }
    return p;
}

// Files of this process only: ctest runs test cases in parallel processes.
std::string own_name(const char *name) { return std::to_string(getpid()) + "_" + name; }

std::string write_beside_program(const std::string &name, const picture_bytes &p)
{
    std::string path = program_folder() + name;
    FILE *f = std::fopen(path.c_str(), "wb");
    EXPECT_NE(f, nullptr);
    // An empty picture still leaves a zero-length file for the scan to refuse.
    if (!p.empty()) std::fwrite(p.data(), 1, p.size(), f);
    std::fclose(f);
    return path;
}

bool picture_file_is_sound(const picture_bytes &p)
{
    std::string path = write_beside_program(own_name("kirr_scan_picture.pcx"), p);
    bool sound = picture_is_sound(path.c_str());
    // The file is removed whatever the scan answered, before the result is returned.
    unlink(path.c_str());
    return sound;
}

struct picture_case {
    const char *name;
    // A maker rather than bytes, so each test builds its own fresh copy of the picture.
    std::function<picture_bytes()> make;
    bool sound;
};

void PrintTo(const picture_case &c, std::ostream *out) { *out << c.name; }

const picture_case picture_cases[] = {
    {"small", [] { return pcx(8, 6); }, true},
    {"odd_width_padded_row", [] { return pcx(7, 5); }, true},
    {"backdrop_size", [] { return pcx(320, 240); }, true},
    {"one_pixel", [] { return pcx(1, 1); }, true},
    {"4096_square", [] { return pcx(4096, 4096); }, true},
    {"with_palette_trailer",
     [] {
         // A 768-byte palette trailer after marker byte 12, placed after the last row: bytes past
         // the rows must not make a picture fail.
         picture_bytes p = pcx(8, 6);
         p.push_back(12);
         p.insert(p.end(), 768, 0);
         return p;
     },
     true},
    {"origin_not_at_zero",
     [] {
         picture_bytes p = pcx(8, 6);
         // Left edge 100 and right edge 107 still give a width of 107 − 100 + 1 = 8.
         put_word(p, 4, 100);
         put_word(p, 8, 107);
         return p;
     },
     true},

    {"empty_file", [] { return picture_bytes(); }, false},
    {"header_only_half", [] { auto p = pcx(8, 6); p.resize(64); return p; }, false},
    {"not_a_pcx", [] { auto p = pcx(8, 6); p[0] = 'B'; return p; }, false},
    {"not_run_length_coded", [] { auto p = pcx(8, 6); p[2] = 0; return p; }, false},
    {"4_bits_per_pixel", [] { auto p = pcx(8, 6); p[3] = 4; return p; }, false},
    {"three_planes", [] { auto p = pcx(8, 6); p[65] = 3; return p; }, false},
    {"no_planes", [] { auto p = pcx(8, 6); p[65] = 0; return p; }, false},
    {"right_edge_before_left_edge",
     [] {
         auto p = pcx(8, 6);
         // The left edge is set to 20, past the right edge of 7.
         put_word(p, 4, 20);
         return p;
     },
     false},
    {"bottom_edge_before_top_edge",
     [] {
         auto p = pcx(8, 6);
         // The top edge is set to 9, below the bottom edge of 5.
         put_word(p, 6, 9);
         return p;
     },
     false},
    {"wider_than_4096", [] { return pcx(4097, 1); }, false},
    {"taller_than_4096", [] { return pcx(1, 4097); }, false},
    {"65536_wide_from_the_edges",
     [] {
         auto p = pcx(8, 6);
         // Right edge 0xFFFF from left edge 0 gives 65536 columns, far over the 4096 limit.
         put_word(p, 8, 0xFFFF);
         return p;
     },
     false},
    {"rows_shorter_than_the_width", [] { return pcx(8, 6, 6); }, false},
    {"last_row_cut_short",
     [] {
         auto p = pcx(8, 6);
         // Dropping the last colour byte leaves the final run of the last row unfinished.
         p.pop_back();
         return p;
     },
     false},
    {"rows_missing", [] { auto p = pcx(8, 6); p.resize(128 + 4); return p; }, false},
};

class picture_scan_case : public ::testing::TestWithParam<picture_case> {};

TEST_P(picture_scan_case, scan)
{
    EXPECT_EQ(picture_file_is_sound(GetParam().make()), GetParam().sound);
}

// What the scan passes the library loads at its stated size; what it
// refuses the background loader gives as nothing.
TEST_P(picture_scan_case, background_picture_loads_exactly_what_passes)
{
    // The loader gets the bare name while the file is written in the program folder, so this test
    // expects the loader to look there.
    std::string name = own_name("kirr_scan_background.pcx");
    picture_bytes p = GetParam().make();
    std::string path = write_beside_program(name, p);
    BITMAP *picture = load_background_picture(name.c_str());
    // The file is removed before any check, so a failed assertion below cannot leave it behind.
    unlink(path.c_str());
    if (!GetParam().sound) {
        EXPECT_EQ(picture, nullptr);
        return;
    }
    ASSERT_NE(picture, nullptr);
    // Width and height are read back from the header as right minus left plus one; for
    // origin_not_at_zero that is 107 − 100 + 1 = 8.
    int w = (p[8] | p[9] << 8) - (p[4] | p[5] << 8) + 1;
    int h = (p[10] | p[11] << 8) - (p[6] | p[7] << 8) + 1;
    EXPECT_EQ(picture->w, w);
    EXPECT_EQ(picture->h, h);
    // The bottom-left pixel carries the last row's colour: row 5 for a 6-row picture, and 4095 %
    // 200 = 95 for the 4096 square.
    EXPECT_EQ(getpixel(picture, 0, h - 1), (h - 1) % 200);
    destroy_bitmap(picture);
}

INSTANTIATE_TEST_SUITE_P(pictures, picture_scan_case, ::testing::ValuesIn(picture_cases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(picture_scan, the_game_backgrounds_pass)
{
    std::string game = program_folder() + "../game/";
    // Skipped when the game's pictures are not beside the build.
    if (access((game + "back1.pcx").c_str(), R_OK) != 0) GTEST_SKIP() << "no game data in " << game;
    for (int n = 1; n <= 6; ++n) {
        std::string path = game + "back" + std::to_string(n) + ".pcx";
        EXPECT_TRUE(picture_is_sound(path.c_str())) << path;
    }
}

TEST(picture_scan, missing_picture_loads_as_nothing)
{
    EXPECT_FALSE(picture_is_sound("no_such_picture_here.pcx"));
    EXPECT_EQ(load_background_picture("no_such_picture_here.pcx"), nullptr);
}

}  // namespace
