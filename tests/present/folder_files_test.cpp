// SPDX-License-Identifier: GPL-3.0-or-later
// The files the game keeps in its folder: what stands under a name decides
// whether it is read or replaced, a replacement never writes through a link
// and never leaves more than its one temporary behind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <set>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "present/folder_files.h"
#include "support/scratch_folder.h"

namespace {

// The two texts differ, so a file that ends up holding NEW_TEXT proves the replacement happened,
// and one still holding OLD_TEXT proves it was left untouched.
const std::string NEW_TEXT = "the new text\n";
const std::string OLD_TEXT = "the old text\n";

// Each scratch makes two fresh folders and its destructor removes both, so every test, and every
// round of the mode loop below, starts from empty folders.
struct scratch {
    std::string folder = make_folder();
    std::string path = folder + "/kirr.ini";
    // The second folder lies outside the game's folder, so a link planted under the name can point
    // there and the test can check that no write followed the link.
    std::string outside = make_folder();  // a user's own files
    std::string victim = outside + "/precious";
    ~scratch()
    {
        remove_folder(folder);
        remove_folder(outside);
    }
    // Writes NEW_TEXT under path with its exact length and no terminating zero, and passes on
    // replace_file's verdict.
    bool replace() const { return replace_file(path.c_str(), NEW_TEXT.data(), NEW_TEXT.size()); }
};

// lstat reports a link as a link rather than as its target, and 0 stands for nothing under the
// name, so comparisons of the before and after states hold even when nothing was ever there.
mode_t mode_of(const std::string &path)
{
    struct stat st;
    return lstat(path.c_str(), &st) == 0 ? st.st_mode : 0;
}

// ---- replacing ----

struct replace_case {
    const char *name;
    // Runs after the scratch folders exist and before the call under test; a failed ASSERT in it
    // leaves only the lambda but still fails the test.
    std::function<void(const scratch &)> plant;  // what stands under the name
};

void PrintTo(const replace_case &k, std::ostream *out) { *out << k.name; }

class replaced : public ::testing::TestWithParam<replace_case> {};

TEST_P(replaced, by_a_regular_file_of_its_own_and_nothing_else_written)
{
    scratch s;
    // The victim exists before planting, so the link cases point at a real file whose OLD_TEXT
    // must survive.
    put_file(s.victim, OLD_TEXT);
    GetParam().plant(s);
    ASSERT_TRUE(s.replace());
    EXPECT_TRUE(S_ISREG(mode_of(s.path)));
    EXPECT_EQ(file_text(s.path), NEW_TEXT);
    EXPECT_EQ(file_text(s.victim), OLD_TEXT);
    // Only the one name is left: the temporary, including one planted beforehand, is gone once the
    // replacement succeeds.
    EXPECT_EQ(folder_entries(s.folder), std::set<std::string>{"kirr.ini"});
    // For the dangling link, this also shows that the link's target "made" was never created.
    EXPECT_EQ(folder_entries(s.outside), std::set<std::string>{"precious"});
}

INSTANTIATE_TEST_SUITE_P(
    standing_under_the_name, replaced,
    ::testing::Values(
        replace_case{"nothing", [](const scratch &) {}},
        replace_case{"a_longer_regular_file", [](const scratch &s) { put_file(s.path, std::string(5000, 'x')); }},
        replace_case{"a_link_to_a_users_file", [](const scratch &s) { ASSERT_EQ(symlink(s.victim.c_str(), s.path.c_str()), 0); }},
        replace_case{"a_dangling_link",
                     [](const scratch &s) { ASSERT_EQ(symlink((s.outside + "/made").c_str(), s.path.c_str()), 0); }},
        replace_case{"a_link_to_a_device", [](const scratch &s) { ASSERT_EQ(symlink("/dev/null", s.path.c_str()), 0); }},
        replace_case{"a_temporary_left_behind", [](const scratch &s) { put_file(temporary_name(s.path.c_str()), "cut sh"); }},
        replace_case{"a_link_as_temporary",
                     [](const scratch &s) { ASSERT_EQ(symlink(s.victim.c_str(), temporary_name(s.path.c_str()).c_str()), 0); }},
        replace_case{"a_fifo_as_temporary", [](const scratch &s) { ASSERT_EQ(mkfifo(temporary_name(s.path.c_str()).c_str(), 0600), 0); }}),
    [](const auto &info) { return std::string(info.param.name); });

// Cases where replace_file must return false and leave the folder exactly as planted.
class kept : public ::testing::TestWithParam<replace_case> {};

TEST_P(kept, as_it_was_and_nothing_left_beside_it)
{
    scratch s;
    GetParam().plant(s);
    // Taken after planting, so the comparisons show that the refusal changed neither the name's
    // type nor the folder's contents.
    mode_t before = mode_of(s.path);
    std::set<std::string> entries = folder_entries(s.folder);
    EXPECT_FALSE(s.replace());
    EXPECT_EQ(mode_of(s.path), before);
    EXPECT_EQ(folder_entries(s.folder), entries);
}

INSTANTIATE_TEST_SUITE_P(
    standing_under_the_name, kept,
    ::testing::Values(replace_case{"a_fifo", [](const scratch &s) { ASSERT_EQ(mkfifo(s.path.c_str(), 0600), 0); }},
                      replace_case{"a_folder", [](const scratch &s) { ASSERT_EQ(mkdir(s.path.c_str(), 0755), 0); }},
                      replace_case{"a_folder_as_temporary",
                                   [](const scratch &s) {
                                       // A real file stands under the name, so the refusal here
                                       // can come only from the folder in the temporary's place.
                                       put_file(s.path, OLD_TEXT);
                                       ASSERT_EQ(mkdir(temporary_name(s.path.c_str()).c_str(), 0755), 0);
                                   }}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(replace_file, keeps_the_old_mode)
{
    // The modes differ in their group and other bits; the & 07777 below drops the file type bits
    // from st_mode before comparing.
    for (mode_t mode : {0600, 0640, 0604, 0664}) {
        scratch s;
        put_file(s.path, OLD_TEXT);
        ASSERT_EQ(chmod(s.path.c_str(), mode), 0);
        ASSERT_TRUE(s.replace());
        EXPECT_EQ(mode_of(s.path) & 07777, mode) << std::oct << mode;
        EXPECT_EQ(file_text(s.path), NEW_TEXT);
    }
}

// Another game writing the same file at this moment holds a lock on the
// temporary: it is neither removed nor taken over.
TEST(replace_file, leaves_a_temporary_another_game_is_writing)
{
    scratch s;
    put_file(s.path, OLD_TEXT);
    std::string temporary = temporary_name(s.path.c_str());
    put_file(temporary, "half writ");
    // The lock is held through this separate descriptor until close(other), standing in for
    // another game in the middle of writing.
    int other = open(temporary.c_str(), O_RDONLY);
    ASSERT_GE(other, 0);
    ASSERT_EQ(flock(other, LOCK_EX), 0);
    EXPECT_FALSE(s.replace());
    EXPECT_EQ(file_text(s.path), OLD_TEXT);
    EXPECT_EQ(file_text(temporary), "half writ");
    close(other);
}

// ---- reading ----

struct read_case {
    const char *name;
    std::function<void(const scratch &)> plant;
    file_reading found;
    std::string text;
};

void PrintTo(const read_case &k, std::ostream *out) { *out << k.name; }

class read_regular : public ::testing::TestWithParam<read_case> {};

// The long-file case writes 100 'a' plus "beyond" and expects exactly the first 100 bytes back.
constexpr std::size_t LIMIT = 100;

TEST_P(read_regular, takes_only_regular_files_without_waiting)
{
    scratch s;
    GetParam().plant(s);
    // Starts non-empty, so an expected "" in a refused case shows that read_regular_file empties
    // the text instead of leaving it as it was.
    std::string text = "stale";
    // The fifo and /dev/zero cases would block or never end under a plain read; the test returning
    // at all shows they are refused without waiting.
    EXPECT_EQ(read_regular_file(s.path.c_str(), LIMIT, text), GetParam().found);
    EXPECT_EQ(text, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    standing_under_the_name, read_regular,
    ::testing::Values(
        read_case{"nothing", [](const scratch &) {}, NO_REGULAR_FILE, ""},
        read_case{"a_file", [](const scratch &s) { put_file(s.path, OLD_TEXT); }, FILE_READ, OLD_TEXT},
        read_case{"an_empty_file", [](const scratch &s) { put_file(s.path, ""); }, FILE_READ, ""},
        read_case{"a_long_file_up_to_the_limit",
                  [](const scratch &s) { put_file(s.path, std::string(LIMIT, 'a') + "beyond"); }, FILE_READ,
                  std::string(LIMIT, 'a')},
        read_case{"a_link_to_a_file",
                  [](const scratch &s) {
                      // A link to a regular file is followed and read, whereas replacing puts a
                      // file of its own in the link's place.
                      put_file(s.victim, OLD_TEXT);
                      ASSERT_EQ(symlink(s.victim.c_str(), s.path.c_str()), 0);
                  },
                  FILE_READ, OLD_TEXT},
        read_case{"a_fifo", [](const scratch &s) { ASSERT_EQ(mkfifo(s.path.c_str(), 0600), 0); }, NO_REGULAR_FILE, ""},
        read_case{"a_folder", [](const scratch &s) { ASSERT_EQ(mkdir(s.path.c_str(), 0755), 0); }, NO_REGULAR_FILE, ""},
        read_case{"a_link_to_an_endless_device",
                  [](const scratch &s) { ASSERT_EQ(symlink("/dev/zero", s.path.c_str()), 0); }, NO_REGULAR_FILE, ""},
        read_case{"a_dangling_link",
                  [](const scratch &s) { ASSERT_EQ(symlink((s.outside + "/none").c_str(), s.path.c_str()), 0); },
                  NO_REGULAR_FILE, ""}),
    [](const auto &info) { return std::string(info.param.name); });

// A file the process may not read (root reads anything, so the child gives
// root up) is told apart from no file at all.
TEST(read_regular_file, tells_an_unreadable_file_apart)
{
    scratch s;
    put_file(s.path, OLD_TEXT);
    // 0200 leaves the owner only write permission: the file exists but cannot be read.
    ASSERT_EQ(chmod(s.path.c_str(), 0200), 0);
    // The folder stays searchable for an unprivileged user, so only the file's own mode keeps the
    // child from reading it.
    ASSERT_EQ(chmod(s.folder.c_str(), 0755), 0);
    // The block runs in a child process, so giving up root affects only the child; exit code 3
    // means setuid failed, 1 means a wrong verdict or non-empty text.
    EXPECT_EXIT(
        {
            if (geteuid() == 0 && setuid(65534) != 0) std::_Exit(3);
            std::string text;
            std::_Exit(read_regular_file(s.path.c_str(), LIMIT, text) == FILE_UNREADABLE && text.empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
