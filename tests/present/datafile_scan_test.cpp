// SPDX-License-Identifier: GPL-3.0-or-later
// The datafile scan: broken files are refused before the library's loader
// sees them, whole files of every kind the game uses pass, packed or not.
#include <gtest/gtest.h>

#include <cstdio>
#include <dirent.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "present/allegro.h"
#include "present/data_path.h"
#include "present/datafile_check.h"
#include "present/datafile_scan.h"

namespace {

// Bytes of a datafile as they lie after the packfile signature.
struct bytes {
    std::vector<unsigned char> b;

    bytes &u8(long v)
    {
        b.push_back(static_cast<unsigned char>(v));
        return *this;
    }
    bytes &u16(long v) { return u8(v >> 8).u8(v); }
    bytes &u32(long v) { return u16(v >> 16).u16(v); }
    bytes &id(const char *four) { return u8(four[0]).u8(four[1]).u8(four[2]).u8(four[3]); }
    bytes &add(const bytes &more)
    {
        b.insert(b.end(), more.b.begin(), more.b.end());
        return *this;
    }
    bytes &fill(long n, int v = 7)
    {
        b.insert(b.end(), size_t(n), static_cast<unsigned char>(v));
        return *this;
    }
};

// An object: its type id, both chunk sizes and its data.
bytes object(long type, const bytes &data)
{
    return bytes().u32(type).u32(long(data.b.size())).u32(long(data.b.size())).add(data);
}

bytes datafile_body(const std::vector<bytes> &objects)
{
    bytes d;
    d.id("ALL.").u32(long(objects.size()));
    for (const bytes &o : objects) d.add(o);
    return d;
}

bytes bitmap_data(long bits, long w, long h, long pixels) { return bytes().u16(bits).u16(w).u16(h).fill(pixels); }
bytes bitmap(long w, long h) { return object(DAT_BITMAP, bitmap_data(8, w, h, w * h)); }

// One range of monochrome glyphs, all w x h.
bytes font_data(long begin, long end, long w, long h)
{
    bytes d;
    d.u16(0).u16(1).u8(1).u32(begin).u32(end);
    for (long c = begin; c <= end; ++c) d.u16(w).u16(h).fill((w + 7) / 8 * h);
    return d;
}

bytes sample_data(long bits, long frequency, long length, long data_bytes)
{
    return bytes().u16(bits).u16(frequency).u32(length).fill(data_bytes, 128);
}

// A song of one track (the rest empty).
bytes midi_data(long divisions, const bytes &track, long stated_length = -1)
{
    bytes d;
    d.u16(divisions).u32(stated_length < 0 ? long(track.b.size()) : stated_length).add(track);
    for (int t = 1; t < 32; ++t) d.u32(0);
    return d;
}

bytes good_track()
{
    // tempo, a note on and off (the off by running status), end of track
    return bytes().u8(0).u8(0xFF).u8(0x51).u8(3).u8(7).u8(0xA1).u8(0x20)
        .u8(0).u8(0x90).u8(60).u8(100).u8(0x30).u8(60).u8(0).u8(0).u8(0xFF).u8(0x2F).u8(0);
}

bytes nested(int depth)
{
    if (depth == 0) return bitmap(2, 2);
    bytes inner;
    inner.u32(1).add(nested(depth - 1));
    return object(DAT_FILE, inner);
}

// Files of this process only: ctest runs test cases in parallel processes.
std::string temp_path(const std::string &name)
{
    return ::testing::TempDir() + "kirr_scan_" + std::to_string(getpid()) + "_" + name;
}

void write_file(const std::string &path, const std::vector<unsigned char> &content)
{
    FILE *f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    if (!content.empty()) {
        ASSERT_EQ(std::fwrite(content.data(), 1, content.size(), f), content.size());
    }
    std::fclose(f);
}

// An unpacked datafile: the "slh." signature, then the body.
std::vector<unsigned char> unpacked(const bytes &body)
{
    bytes f;
    f.id("slh.").add(body);
    return f.b;
}

// The body compressed as a whole ("slh!"), by the library's own packer.
std::vector<unsigned char> packed(const bytes &body)
{
    std::string path = temp_path("packing.dat");
    PACKFILE *f = pack_fopen(path.c_str(), F_WRITE_PACKED);
    EXPECT_NE(f, nullptr);
    pack_fwrite(body.b.data(), long(body.b.size()), f);
    pack_fclose(f);
    std::vector<unsigned char> content;
    FILE *in = std::fopen(path.c_str(), "rb");
    int c;
    while ((c = std::fgetc(in)) != EOF) content.push_back(static_cast<unsigned char>(c));
    std::fclose(in);
    unlink(path.c_str());
    return content;
}

// The scan's verdict; a file it passes must also load in the library.
bool file_is_sound(const std::string &name, const std::vector<unsigned char> &content)
{
    std::string path = temp_path(name);
    write_file(path, content);
    bool sound = datafile_is_sound(path.c_str());
    if (sound) {
        DATAFILE *d = load_datafile(path.c_str());
        EXPECT_NE(d, nullptr) << name << " passes the scan but does not load";
        if (d) unload_datafile(d);
    }
    unlink(path.c_str());
    return sound;
}

struct scan_case {
    const char *name;
    bytes body;  // after the packfile signature
    bool sound;
};

void PrintTo(const scan_case &c, std::ostream *out) { *out << c.name; }

std::vector<scan_case> scan_cases()
{
    const long w = 4, h = 3;
    return {
        {"every_kind_whole", datafile_body({bitmap(w, h), object(DAT_PALETTE, bytes().fill(1024)),
                                            object(DAT_FONT, font_data('A', 'C', 5, 7)),
                                            object(DAT_SAMPLE, sample_data(16, 22050, 10, 20)),
                                            object(DAT_MIDI, midi_data(96, good_track())),
                                            object(DAT_ID('D', 'A', 'T', 'A'), bytes().fill(9))}),
         true},
        {"no_objects", datafile_body({}), true},
        {"properties_before_objects",
         bytes().id("ALL.").u32(1).id("prop").id("NAME").u32(3).fill(3, 'A').add(bitmap(w, h)), true},
        {"stereo_8_bit_sample", datafile_body({object(DAT_SAMPLE, sample_data(-8, 11025, 10, 20))}), true},
        {"empty_midi", datafile_body({object(DAT_MIDI, midi_data(96, bytes()))}), true},
        {"nested_four_deep", datafile_body({nested(4)}), true},

        {"wrong_datafile_magic", bytes().id("ALX.").u32(0), false},
        {"no_count", bytes().id("ALL."), false},
        {"negative_count", bytes().id("ALL.").u32(-1), false},
        {"count_above_the_objects_present", bytes().id("ALL.").u32(3).add(bitmap(w, h)), false},
        {"count_absurd", bytes().id("ALL.").u32(0x7FFFFFFF).add(bitmap(w, h)), false},
        {"object_cut_short",
         bytes().id("ALL.").u32(1).u32(DAT_BITMAP).u32(6 + w * h).u32(6 + w * h).add(bitmap_data(8, w, h, w * h - 1)),
         false},
        {"chunk_larger_than_the_limit", bytes().id("ALL.").u32(1).u32(DAT_ID('D', 'A', 'T', 'A')).u32(0x7FFFFFF0)
                                            .u32(0x7FFFFFF0).fill(16),
         false},
        {"property_of_absurd_size", bytes().id("ALL.").u32(1).id("prop").id("NAME").u32(0x7FFFFFFF).add(bitmap(w, h)),
         false},
        {"property_of_negative_size", bytes().id("ALL.").u32(1).id("prop").id("NAME").u32(-5).add(bitmap(w, h)),
         false},
        // Found by fuzzing: the library stops releasing an object's
        // properties at one of type -1, and its text leaks.
        {"property_of_type_minus_one",
         bytes().id("ALL.").u32(1).id("prop").u32(-1).u32(2).fill(2, 'F').add(bitmap(w, h)), false},
        {"property_cut_short", bytes().id("ALL.").u32(1).id("prop").id("NAME").u32(50).fill(10), false},
        // Found by fuzzing: the loader calls a null reader for type -1.
        {"object_of_type_minus_one", datafile_body({object(-1, bytes())}), false},
        {"object_of_type_zero", datafile_body({object(0, bytes().fill(4))}), false},
        {"rle_sprite", datafile_body({object(DAT_RLE_SPRITE, bitmap_data(8, w, h, w * h))}), false},
        {"compiled_sprite", datafile_body({object(DAT_C_SPRITE, bitmap_data(8, w, h, w * h))}), false},
        {"nested_five_deep", datafile_body({nested(5)}), false},
        {"nested_file_cut_short", datafile_body({object(DAT_FILE, bytes().u32(2).add(bitmap(w, h)))}), false},

        {"bitmap_of_16_bits", datafile_body({object(DAT_BITMAP, bitmap_data(16, w, h, 2 * w * h))}), false},
        {"bitmap_of_32_bits_with_alpha", datafile_body({object(DAT_BITMAP, bitmap_data(-32, w, h, 4 * w * h))}), false},
        {"bitmap_of_no_width", datafile_body({object(DAT_BITMAP, bitmap_data(8, 0, h, 0))}), false},
        {"bitmap_of_no_height", datafile_body({object(DAT_BITMAP, bitmap_data(8, w, 0, 0))}), false},
        {"bitmap_wider_than_4096", datafile_body({object(DAT_BITMAP, bitmap_data(8, 4097, 1, 4097))}), false},
        {"bitmap_4096_wide", datafile_body({object(DAT_BITMAP, bitmap_data(8, 4096, 1, 4096))}), true},
        {"bitmap_missing_pixels", datafile_body({object(DAT_BITMAP, bitmap_data(8, w, h, w * h - 1))}), false},
        {"bitmap_header_cut", datafile_body({object(DAT_BITMAP, bytes().u16(8).u16(w))}), false},
        {"palette_of_255_entries", datafile_body({object(DAT_PALETTE, bytes().fill(1020))}), false},

        {"font_of_old_8x8_layout", datafile_body({object(DAT_FONT, bytes().u16(8).fill(95 * 8))}), false},
        {"font_of_no_ranges", datafile_body({object(DAT_FONT, bytes().u16(0).u16(0))}), false},
        {"font_range_backwards", datafile_body({object(DAT_FONT, bytes().u16(0).u16(1).u8(1).u32('C').u32('A'))}),
         false},
        {"font_range_of_negative_start",
         datafile_body({object(DAT_FONT, bytes().u16(0).u16(1).u8(1).u32(-5).u32(-4).fill(8, 0))}), false},
        {"font_range_of_two_billion_characters",
         datafile_body({object(DAT_FONT, bytes().u16(0).u16(1).u8(1).u32(0).u32(0x7FFFFFFE).fill(64, 0))}), false},
        {"font_of_colour_glyphs", datafile_body({object(DAT_FONT, bytes().u16(0).u16(1).u8(8).u32('A').u32('A')
                                                                   .u16(2).u16(2).fill(4))}),
         false},
        {"font_glyph_missing_rows", datafile_body({object(DAT_FONT, [] {
             bytes d = font_data('A', 'B', 9, 7);
             d.b.pop_back();
             return d;
         }())}),
         false},
        {"font_glyph_of_absurd_height",
         datafile_body({object(DAT_FONT, bytes().u16(0).u16(1).u8(1).u32('A').u32('A').u16(8).u16(60000))}), false},

        {"sample_of_12_bits", datafile_body({object(DAT_SAMPLE, sample_data(12, 8000, 4, 8))}), false},
        {"sample_of_rate_zero", datafile_body({object(DAT_SAMPLE, sample_data(8, 0, 4, 4))}), false},
        {"sample_longer_than_its_data", datafile_body({object(DAT_SAMPLE, sample_data(16, 8000, 10, 19))}), false},
        {"sample_of_negative_length", datafile_body({object(DAT_SAMPLE, sample_data(8, 8000, -1, 0))}), false},
        {"stereo_sample_with_one_channel_of_data",
         datafile_body({object(DAT_SAMPLE, sample_data(-16, 8000, 10, 20))}), false},

        {"midi_of_no_divisions", datafile_body({object(DAT_MIDI, midi_data(0, good_track()))}), false},
        {"midi_of_time_code_divisions", datafile_body({object(DAT_MIDI, midi_data(0xE728, good_track()))}), false},
        {"midi_track_longer_than_the_data",
         datafile_body({object(DAT_MIDI, midi_data(96, good_track(), 500))}), false},
        {"midi_track_without_end", datafile_body({object(DAT_MIDI, midi_data(96, [] {
             bytes t = good_track();
             t.b.resize(t.b.size() - 4);
             return t;
         }()))}),
         false},
        {"midi_running_status_without_a_status",
         datafile_body({object(DAT_MIDI, midi_data(96, bytes().u8(0).u8(60).u8(100).u8(0).u8(0xFF).u8(0x2F).u8(0)))}),
         false},
        {"midi_meta_event_past_the_track",
         datafile_body({object(DAT_MIDI, midi_data(96, bytes().u8(0).u8(0xFF).u8(0x01).u8(0x7F).fill(5)))}), false},
        {"midi_delta_of_five_bytes",
         datafile_body({object(DAT_MIDI, midi_data(96, bytes().fill(5, 0x81).u8(0).u8(0xFF).u8(0x2F).u8(0)))}), false},
        {"midi_tempo_of_zero",
         datafile_body({object(DAT_MIDI, midi_data(96, bytes().u8(0).u8(0xFF).u8(0x51).u8(3).u8(0).u8(0).u8(0)
                                                           .u8(0).u8(0xFF).u8(0x2F).u8(0)))}),
         false},
        {"midi_tempo_of_one_byte",
         datafile_body({object(DAT_MIDI, midi_data(96, bytes().u8(0).u8(0xFF).u8(0x51).u8(1).u8(9).u8(0).u8(0xFF)
                                                           .u8(0x2F).u8(0)))}),
         false},
        {"midi_note_of_a_data_byte_above_127",
         datafile_body({object(DAT_MIDI, midi_data(96, bytes().u8(0).u8(0x90).u8(0xBC).u8(100).u8(0).u8(0xFF)
                                                           .u8(0x2F).u8(0)))}),
         false},
        {"midi_system_common_message",
         datafile_body({object(DAT_MIDI, midi_data(96, bytes().u8(0).u8(0xF2).u8(1).u8(1).u8(0).u8(0xFF).u8(0x2F)
                                                           .u8(0)))}),
         false},
    };
}

class datafile_scan_case : public ::testing::TestWithParam<scan_case> {};

TEST_P(datafile_scan_case, unpacked_and_packed_alike)
{
    const scan_case &c = GetParam();
    EXPECT_EQ(file_is_sound(c.name, unpacked(c.body)), c.sound) << "unpacked";
    EXPECT_EQ(file_is_sound(c.name, packed(c.body)), c.sound) << "packed";
}

INSTANTIATE_TEST_SUITE_P(files, datafile_scan_case, ::testing::ValuesIn(scan_cases()),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(datafile_scan, files_that_are_no_datafile_fail)
{
    bytes body = datafile_body({bitmap(4, 3)});
    std::vector<unsigned char> good = unpacked(body);
    std::vector<unsigned char> without_signature(good.begin() + 4, good.end());
    std::vector<unsigned char> packed_cut = packed(body);
    packed_cut.resize(packed_cut.size() / 2);
    EXPECT_TRUE(file_is_sound("good", good));
    EXPECT_FALSE(file_is_sound("empty", {}));
    EXPECT_FALSE(file_is_sound("without_signature", without_signature));
    EXPECT_FALSE(file_is_sound("packed_cut_in_half", packed_cut));
    EXPECT_FALSE(datafile_is_sound(temp_path("no_such_file").c_str()));
}

// An object compressed on its own, inside an unpacked file, as the grabber
// writes with per-object compression: refused, whole or not.
TEST(datafile_scan, object_packed_on_its_own_is_refused)
{
    for (long pixels : {12L, 11L}) {
        std::string path = temp_path("packed_object.dat");
        PACKFILE *f = pack_fopen(path.c_str(), F_WRITE_NOPACK);
        ASSERT_NE(f, nullptr);
        pack_mputl(DAT_MAGIC, f);
        pack_mputl(1, f);
        pack_mputl(DAT_BITMAP, f);
        PACKFILE *chunk = pack_fopen_chunk(f, TRUE);
        bytes data = bitmap_data(8, 4, 3, pixels);
        pack_fwrite(data.b.data(), long(data.b.size()), chunk);
        pack_fclose_chunk(chunk);
        pack_fclose(f);
        EXPECT_FALSE(datafile_is_sound(path.c_str())) << pixels << " pixels";
        unlink(path.c_str());
    }
}

// Found by fuzzing: a packed stream that copies from the end of the
// decoder's ring before writing there decodes to whatever memory held, so
// the loader may read another object count than the scan did.
TEST(datafile_scan, packed_stream_reading_the_unwritten_ring_is_refused)
{
    // Four literals "ALL.", then a copy of 4 bytes from ring position 4090.
    std::vector<unsigned char> file = {'s', 'l', 'h', '!', 0x0F, 'A', 'L', 'L', '.', 0xFA, 0xF1};
    EXPECT_FALSE(file_is_sound("unwritten_ring", file));
    // The same count copied from the cleared start of the ring is zero:
    // an empty datafile.
    file[9] = 0x00;
    file[10] = 0x01;
    EXPECT_TRUE(file_is_sound("cleared_ring", file));
}

// The seeds of the datafile fuzzer: the small whole datafiles pass and the
// library loads them; the ones named "_cut" (the game's own data cut short)
// or "_refused" are refused.
TEST(datafile_scan, fuzz_seeds)
{
    std::string folder = std::string(__FILE__);
    folder = folder.substr(0, folder.rfind("/tests/")) + "/fuzz/corpus/fuzz_datafile/";
    DIR *dir = opendir(folder.c_str());
    ASSERT_NE(dir, nullptr) << folder;
    int whole = 0, cut = 0;
    while (dirent *e = readdir(dir)) {
        std::string name = e->d_name;
        if (name[0] == '.') continue;
        std::string path = folder + name;
        if (name.find("_cut") != std::string::npos || name.find("_refused") != std::string::npos) {
            EXPECT_FALSE(datafile_is_sound(path.c_str())) << name;
            ++cut;
            continue;
        }
        EXPECT_TRUE(datafile_is_sound(path.c_str())) << name;
        DATAFILE *d = load_datafile(path.c_str());
        EXPECT_NE(d, nullptr) << name;
        if (d) unload_datafile(d);
        ++whole;
    }
    closedir(dir);
    EXPECT_GT(whole, 0);
    EXPECT_GT(cut, 0);
}

// Everything the data builder makes for the game passes, so the scan never
// turns the game's own data away.
TEST(datafile_scan, the_game_data_passes)
{
    std::string game = program_folder() + "../game/";
    if (access((game + "images.dat").c_str(), R_OK) != 0) GTEST_SKIP() << "no game data in " << game;
    for (const char *name : {"images.dat", "select.dat", "kirrli.dat", "kirrli2.dat", "rkirr.dat", "rkirr2.dat",
                             "zangkirr.dat", "zangkir2.dat", "bob.dat", "bob2.dat"})
        EXPECT_TRUE(datafile_is_sound((game + name).c_str())) << name;
}

// The game's loaders never hand a refused file to the library: a file that
// would crash the library's loader loads as nothing, like a missing one.
TEST(datafile_scan, game_loaders_refuse_what_the_scan_refuses)
{
    std::string own = "kirr_scan_type_minus_one_" + std::to_string(getpid()) + ".dat";
    const char *name = own.c_str();
    std::string path = program_folder() + name;
    write_file(path, unpacked(datafile_body({bitmap(4, 3), object(-1, bytes())})));
    EXPECT_EQ(load_checked_datafile(name, check_images_datafile), nullptr);
    EXPECT_EQ(load_checked_datafile(name, check_select_datafile), nullptr);
    EXPECT_EQ(load_character_datafile(name, 0), nullptr);
    unlink(path.c_str());

    // A sound file of one frame still loads as a character.
    write_file(path, unpacked(datafile_body({bitmap(4, 3)})));
    DATAFILE *d = load_character_datafile(name, 0);
    EXPECT_NE(d, nullptr);
    if (d) unload_datafile(d);
    unlink(path.c_str());
}

}  // namespace
