// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file: how lines are read into the two volumes and echoed,
// and how the file is written back.
#include <gtest/gtest.h>

#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "session/settings.h"
#include "support/scratch_folder.h"

namespace {

// One row of the reading table: `name` becomes the test's name and its printed form, `file` is fed
// to the reader whole, and the other fields are the volumes and echo text the reader must produce.
struct read_case {
    const char *name;
    std::string file;
    int midi, digi;
    std::string echo;
};

// GoogleTest calls this to print a parameter in failure messages; printing only the name keeps
// files such as the 5000-character padded line out of the output.
void PrintTo(const read_case &k, std::ostream *out) { *out << k.name; }

// Both volumes start at 220, a value the reader never produces from text (it clamps to 0..255), so
// a 220 after reading shows that no line set that volume, as the empty_file case expects.
struct read_outcome {
    int midi = 220, digi = 220;
    std::string echo;
};

// Runs the text through read_settings_from with both ends in memory: the input comes from a stream
// over a copy of the text, and the echo goes into a buffer that open_memstream grows.
read_outcome read_text(const std::string &text)
{
    read_outcome r;
    std::string copy = text;  // fmemopen wants a writable buffer in some libcs
    // An empty file is read from /dev/null because fmemopen may refuse a buffer of size zero;
    // either way the reader sees end of file at once.
    FILE *in = copy.empty() ? std::fopen("/dev/null", "r") : fmemopen(copy.data(), copy.size(), "r");
    char *echo_text = nullptr;
    size_t echo_size = 0;
    // echo_text and echo_size hold the written bytes only after the stream is flushed or closed,
    // which is why the echo is closed before they are used.
    FILE *echo = open_memstream(&echo_text, &echo_size);
    read_settings_from(in, r.midi, r.digi, echo);
    std::fclose(echo);
    std::fclose(in);
    r.echo.assign(echo_text, echo_size);
    // The buffer from open_memstream belongs to the caller once the stream is closed.
    std::free(echo_text);
    return r;
}

// A line of exactly `length` characters: `start`, padded with `fill`.
std::string padded(const std::string &start, size_t length, char fill = ' ')
{
    // `length` must be at least the size of `start`; otherwise the subtraction wraps around in
    // size_t and the string constructor throws. For example, padded("MIDI = 5", 79) is the 8 given
    // characters followed by 71 spaces.
    return start + std::string(length - start.size(), fill);
}

// The fixture holds no state; each read_case from the instantiation below runs once through
// sets_the_volumes_and_echoes_them.
class settings_read : public ::testing::TestWithParam<read_case> {};

TEST_P(settings_read, sets_the_volumes_and_echoes_them)
{
    const read_case &k = GetParam();
    read_outcome r = read_text(k.file);
    EXPECT_EQ(r.midi, k.midi);
    EXPECT_EQ(r.digi, k.digi);
    EXPECT_EQ(r.echo, k.echo);
}

// The lambda names each instance after its case, so every name must be unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    lines, settings_read,
    ::testing::Values(
        read_case{"empty_file", "", 220, 220, ""},
        read_case{"file_as_written", "; Automatically Generated file - Will be overwritten\n\nMIDI = 120\nDIGI = 35\n; EOF",
                  120, 35, "MIDI volume: 120\nDIGI volume: 35\n"},
        read_case{"leading_spaces_lower_case_no_spaces_around_equals", "    m=40\n   d=7\n", 40, 7,
                  "MIDI volume: 40\nDIGI volume: 7\n"},
        read_case{"tabs_and_spaces_before_the_key", "\tMIDI = 40\n\t DIGI = 41\n", 40, 41,
                  "MIDI volume: 40\nDIGI volume: 41\n"},
        // A byte-order mark is skipped before the first line only.
        read_case{"byte_order_mark_before_the_first_line", "\xEF\xBB\xBFMIDI = 40\n\xEF\xBB\xBF DIGI = 41\n", 40, 220,
                  "MIDI volume: 40\n"},
        read_case{"byte_order_mark_then_blanks", "\xEF\xBB\xBF \tdigi=9\n", 220, 9, "DIGI volume: 9\n"},
        read_case{"other_first_characters_ignore_the_line", "; MIDI = 1\nVolume = 2\n=3\n\n#DIGI=4\n", 220, 220, ""},
        read_case{"any_word_starting_with_m_or_d", "Music = 12\ndrums=34\n", 12, 34,
                  "MIDI volume: 12\nDIGI volume: 34\n"},
        read_case{"key_without_equals_prints_a_bare_label", "MIDI 40\nDIGI = 7\n", 220, 7,
                  "MIDI volume:DIGI volume: 7\n"},
        read_case{"no_digits_give_zero", "MIDI = loud\nDIGI =\n", 0, 0, "MIDI volume: 0\nDIGI volume: 0\n"},
        // Brought into the options' range 0..255.
        read_case{"value_above_255_is_255", "MIDI = 300\nDIGI = 256\n", 255, 255,
                  "MIDI volume: 255\nDIGI volume: 255\n"},
        read_case{"range_ends_kept", "MIDI = 255\nDIGI = 0\n", 255, 0, "MIDI volume: 255\nDIGI volume: 0\n"},
        read_case{"first_key_and_first_equals_count", "MIDI = 10 DIGI = 20\nDIGI = = 6\n", 10, 0,
                  "MIDI volume: 10\nDIGI volume: 0\n"},
        read_case{"last_of_repeated_keys_wins", "MIDI = 1\nDIGI = 2\nmidi = 3\nMIDI = 4\n", 4, 2,
                  "MIDI volume: 1\nDIGI volume: 2\nMIDI volume: 3\nMIDI volume: 4\n"},
        read_case{"atoi_rules", "MIDI =\t +12abc\nDIGI = 7 8\n", 12, 7, "MIDI volume: 12\nDIGI volume: 7\n"},
        read_case{"negative_numbers_are_0", "MIDI = -5\nDIGI=-0\n", 0, 0, "MIDI volume: 0\nDIGI volume: 0\n"},
        read_case{"huge_numbers_are_the_range_ends", "MIDI = 99999999999999999999999\nDIGI = -99999999999999999999999\n",
                  255, 0, "MIDI volume: 255\nDIGI volume: 0\n"},
        read_case{"just_above_int_max", "MIDI = 2147483648\nDIGI = 3000000\n", 255, 255,
                  "MIDI volume: 255\nDIGI volume: 255\n"},
        read_case{"carriage_return_before_line_feed", "MIDI = 40\r\nDIGI = 50\r\n", 40, 50,
                  "MIDI volume: 40\nDIGI volume: 50\n"},
        read_case{"last_line_without_line_break", "DIGI = 9", 220, 9, "DIGI volume: 9\n"},
        read_case{"line_of_79_characters", padded("MIDI = 5", 79) + "\n", 5, 220, "MIDI volume: 5\n"},
        // A line is read whole, however long: the tail of a comment is
        // part of the comment.
        read_case{"long_comment_with_a_key_in_its_tail", padded(";", 79, '-') + "MIDI = 5\n", 220, 220, ""},
        read_case{"long_comment_with_a_key_after_spaces", padded(";", 79, 'x') + "   DIGI = 77\nDIGI = 6\n", 220, 6,
                  "DIGI volume: 6\n"},
        read_case{"key_and_equals_far_apart", padded("MIDI", 5000) + "= 5\n", 5, 220, "MIDI volume: 5\n"},
        read_case{"key_without_equals_on_a_long_line", padded("DIGI", 300, ' ') + "\nMIDI = 4\n", 4, 220,
                  "DIGI volume:MIDI volume: 4\n"}),
    [](const auto &info) { return std::string(info.param.name); });

// ---- writing ----

TEST(settings_write, writes_exactly_the_five_lines)
{
    // The expected text ends at "; EOF" with no line break after it, so the file must match byte
    // for byte.
    std::string folder = make_folder(), path = folder + "/kirr.ini";
    ASSERT_TRUE(write_settings_file(path.c_str(), 220, 35));
    EXPECT_EQ(file_text(path),
              "; Automatically Generated file - Will be overwritten\n\nMIDI = 220\nDIGI = 35\n; EOF");
    // Whatever the write makes along the way, only kirr.ini may remain in the folder afterwards.
    EXPECT_EQ(folder_entries(folder), std::set<std::string>{"kirr.ini"}) << "no temporary file left";
    remove_folder(folder);
}

TEST(settings_write, reads_back_the_same_values)
{
    std::string folder = make_folder(), path = folder + "/kirr.ini";
    // The pairs cover both ends of the range, 0 and 255, and mixed values, each written and then
    // read back by the same reader the game uses.
    const std::pair<int, int> volumes[] = {{0, 0}, {255, 5}, {7, 248}};
    for (auto [midi, digi] : volumes) {
        ASSERT_TRUE(write_settings_file(path.c_str(), midi, digi));
        read_outcome r = read_text(file_text(path));
        EXPECT_EQ(r.midi, midi);
        EXPECT_EQ(r.digi, digi);
        EXPECT_EQ(r.echo, "MIDI volume: " + std::to_string(midi) + "\nDIGI volume: " + std::to_string(digi) + "\n");
    }
    EXPECT_EQ(folder_entries(folder), std::set<std::string>{"kirr.ini"});
    remove_folder(folder);
}

TEST(settings_write, replaces_an_old_file_in_full)
{
    std::string folder = make_folder(), path = folder + "/kirr.ini";
    // The old file is much longer than the new text, so any tail of x's left behind would show
    // that the file was not replaced in full.
    std::ofstream(path) << std::string(500, 'x') << "\nMIDI = 1\n";
    ASSERT_TRUE(write_settings_file(path.c_str(), 10, 20));
    EXPECT_EQ(file_text(path), "; Automatically Generated file - Will be overwritten\n\nMIDI = 10\nDIGI = 20\n; EOF");
    remove_folder(folder);
}

TEST(settings_write, fails_when_the_target_is_a_folder)
{
    std::string folder = make_folder(), path = folder + "/kirr.ini";
    // A folder stands at the settings path and holds a file; the write must fail and leave both
    // the folder and the file's text untouched.
    ASSERT_EQ(mkdir(path.c_str(), 0755), 0);
    std::ofstream(path + "/inside") << "old";
    EXPECT_FALSE(write_settings_file(path.c_str(), 10, 20));
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(file_text(path + "/inside"), "old");
    EXPECT_EQ(folder_entries(folder), std::set<std::string>{"kirr.ini"}) << "no temporary file left";
    remove_folder(folder);
}

TEST(settings_write, fails_when_the_folder_does_not_exist)
{
    std::string folder = make_folder();
    // The parent folder is missing; the write must fail and must not create anything, not even the
    // missing folder.
    EXPECT_FALSE(write_settings_file((folder + "/missing/kirr.ini").c_str(), 10, 20));
    EXPECT_TRUE(folder_entries(folder).empty());
    remove_folder(folder);
}

// Writes the settings in a child process that gives up root (root writes
// anywhere) and expects the write to be refused.
void expect_refused_without_root(const std::string &path)
{
    // EXPECT_EXIT runs the block in a child process. Exit code 0 means the write was refused, 1
    // means it succeeded, and 3 means the child could not give up root; only 0 passes.
    EXPECT_EXIT(
        {
            if (geteuid() == 0 && setuid(65534) != 0) std::_Exit(3);
            std::_Exit(write_settings_file(path.c_str(), 10, 20) ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

// The folder may not be written: the old file stays as it was and nothing
// is left beside it. Run in a child process that gives up root, since root
// writes anywhere.
TEST(settings_write, fails_in_a_folder_that_cannot_be_written)
{
    std::string folder = make_folder(), path = folder + "/kirr.ini";
    const std::string old = "; my own\nMIDI = 1\nDIGI = 2\n";
    std::ofstream(path) << old;
    // The file itself may be written by anyone, while the folder allows only reading and listing,
    // so the refusal this test expects has to come from the folder's mode.
    ASSERT_EQ(chmod(path.c_str(), 0666), 0);
    ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
    expect_refused_without_root(path);
    EXPECT_EQ(file_text(path), old);
    EXPECT_EQ(folder_entries(folder), std::set<std::string>{"kirr.ini"});
    // The folder's write permission is restored so that remove_folder can delete its entry.
    chmod(folder.c_str(), 0755);
    remove_folder(folder);
}

// A settings file made read-only by its owner cannot be opened for
// writing: it is left as it is, even though its folder may be written.
TEST(settings_write, leaves_a_read_only_file_alone)
{
    std::string folder = make_folder(), path = folder + "/kirr.ini";
    const std::string old = "; kept as it is\nMIDI = 100\nDIGI = 200\n";
    std::ofstream(path) << old;
    // This is the reverse of the case above: the folder is open to everyone and only the file is
    // read-only.
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    ASSERT_EQ(chmod(folder.c_str(), 0777), 0);
    expect_refused_without_root(path);
    EXPECT_EQ(file_text(path), old);
    EXPECT_EQ(folder_entries(folder), std::set<std::string>{"kirr.ini"});
    remove_folder(folder);
}

// The disk fills up while the new file is written (a file size limit
// stands in for it): the old file stays and nothing is left beside it.
TEST(settings_write, fails_when_the_disk_is_full)
{
    std::string folder = make_folder(), path = folder + "/kirr.ini";
    const std::string old = "; my own\nMIDI = 1\nDIGI = 2\n";
    std::ofstream(path) << old;
    // Both the size limit and the ignored signal apply to the child alone. With SIGXFSZ ignored,
    // writing past 20 bytes fails with an error instead of killing the child, and a killed child
    // would not exit with code 0. Since the five lines run longer than 20 bytes, the write cannot
    // finish.
    EXPECT_EXIT(
        {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit;
            limit.rlim_cur = limit.rlim_max = 20;
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) std::_Exit(3);
            std::_Exit(write_settings_file(path.c_str(), 10, 20) ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
    // The parent, which has no size limit, checks that the old text survived the failed write.
    EXPECT_EQ(file_text(path), old);
    EXPECT_EQ(folder_entries(folder), std::set<std::string>{"kirr.ini"});
    remove_folder(folder);
}

}  // namespace
