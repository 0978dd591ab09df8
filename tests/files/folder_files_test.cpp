// SPDX-License-Identifier: GPL-3.0-or-later
// The files the game keeps in its folder: what stands under a name decides
// whether it is read or replaced, a replacement never writes through a link,
// writes under a name no one can take beforehand, and clears only the
// temporaries a killed game of the same user left.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <set>
#include <string>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include "files/folder_files.h"
#include "support/scratch_folder.h"

namespace {

const std::string NEW_TEXT = "the new text\n";
const std::string OLD_TEXT = "the old text\n";

// The temporary name the game used before it took random ones.
const std::string OLD_FIXED_TEMPORARY = "kirr.ini.new";
// Names of the kind the game gives its temporaries.
const std::string A_TEMPORARY = std::string("kirr.ini") + TEMPORARY_MARK + "Ab3dE9";
const std::string ANOTHER_TEMPORARY = std::string("kirr.ini") + TEMPORARY_MARK + "zz0099";

struct scratch {
    std::string folder = make_folder();
    std::string path = folder + "/kirr.ini";
    std::string outside = make_folder();  // a user's own files
    std::string victim = outside + "/precious";
    ~scratch()
    {
        remove_folder(folder);
        remove_folder(outside);
    }
    std::string in_folder(const std::string &name) const { return folder + "/" + name; }
    int replace() const { return replace_file(path.c_str(), NEW_TEXT.data(), NEW_TEXT.size()); }
};

mode_t mode_of(const std::string &path)
{
    struct stat st;
    return lstat(path.c_str(), &st) == 0 ? st.st_mode : 0;
}

// Sets a file's times back, as if it was last written that long ago.
void age(const std::string &path, int seconds)
{
    struct utimbuf times;
    times.actime = times.modtime = std::time(nullptr) - seconds;
    ASSERT_EQ(utime(path.c_str(), &times), 0) << path;
}

// A file left by a game killed two minutes ago.
void put_stale_file(const std::string &path)
{
    put_file(path, "cut sh");
    age(path, 120);
}

// ---- replacing ----

struct replace_case {
    const char *name;
    std::function<void(const scratch &)> plant;  // what stands under the name and beside it
    std::set<std::string> left_beside;           // what stays beside kirr.ini
};

void PrintTo(const replace_case &k, std::ostream *out) { *out << k.name; }

class replaced : public ::testing::TestWithParam<replace_case> {};

TEST_P(replaced, by_a_regular_file_of_its_own_and_nothing_else_written)
{
    scratch s;
    put_file(s.victim, OLD_TEXT);
    GetParam().plant(s);
    ASSERT_EQ(s.replace(), 0);
    EXPECT_TRUE(S_ISREG(mode_of(s.path)));
    EXPECT_EQ(file_text(s.path), NEW_TEXT);
    EXPECT_EQ(file_text(s.victim), OLD_TEXT);
    std::set<std::string> entries = GetParam().left_beside;
    entries.insert("kirr.ini");
    EXPECT_EQ(folder_entries(s.folder), entries);
    EXPECT_EQ(folder_entries(s.outside), std::set<std::string>{"precious"});
}

INSTANTIATE_TEST_SUITE_P(
    standing_under_the_name, replaced,
    ::testing::Values(
        replace_case{"nothing", [](const scratch &) {}, {}},
        replace_case{"a_longer_regular_file", [](const scratch &s) { put_file(s.path, std::string(5000, 'x')); }, {}},
        replace_case{"a_link_to_a_users_file",
                     [](const scratch &s) { ASSERT_EQ(symlink(s.victim.c_str(), s.path.c_str()), 0); }, {}},
        replace_case{"a_dangling_link",
                     [](const scratch &s) { ASSERT_EQ(symlink((s.outside + "/made").c_str(), s.path.c_str()), 0); },
                     {}},
        replace_case{"a_link_to_a_device", [](const scratch &s) { ASSERT_EQ(symlink("/dev/null", s.path.c_str()), 0); },
                     {}}),
    [](const auto &info) { return std::string(info.param.name); });

// Whatever someone put beside the file, under the old fixed temporary name
// or under names of the kind the game now uses, neither stops the save nor
// is written through; only a stale temporary of our own is cleared.
INSTANTIATE_TEST_SUITE_P(
    planted_beside_the_name, replaced,
    ::testing::Values(
        replace_case{"a_folder_under_the_old_name",
                     [](const scratch &s) { ASSERT_EQ(mkdir(s.in_folder(OLD_FIXED_TEMPORARY).c_str(), 0755), 0); },
                     {OLD_FIXED_TEMPORARY}},
        replace_case{"a_fifo_under_the_old_name",
                     [](const scratch &s) { ASSERT_EQ(mkfifo(s.in_folder(OLD_FIXED_TEMPORARY).c_str(), 0600), 0); },
                     {OLD_FIXED_TEMPORARY}},
        replace_case{"a_link_under_the_old_name",
                     [](const scratch &s) {
                         ASSERT_EQ(symlink(s.victim.c_str(), s.in_folder(OLD_FIXED_TEMPORARY).c_str()), 0);
                     },
                     {OLD_FIXED_TEMPORARY}},
        replace_case{"an_old_file_under_the_old_name",
                     [](const scratch &s) { put_stale_file(s.in_folder(OLD_FIXED_TEMPORARY)); }, {OLD_FIXED_TEMPORARY}},
        replace_case{"old_folders_under_temporary_names",
                     [](const scratch &s) {
                         ASSERT_EQ(mkdir(s.in_folder(A_TEMPORARY).c_str(), 0755), 0);
                         age(s.in_folder(A_TEMPORARY), 120);
                     },
                     {A_TEMPORARY}},
        replace_case{"old_fifos_and_links_under_temporary_names",
                     [](const scratch &s) {
                         ASSERT_EQ(mkfifo(s.in_folder(A_TEMPORARY).c_str(), 0600), 0);
                         age(s.in_folder(A_TEMPORARY), 120);
                         ASSERT_EQ(symlink(s.victim.c_str(), s.in_folder(ANOTHER_TEMPORARY).c_str()), 0);
                     },
                     {A_TEMPORARY, ANOTHER_TEMPORARY}},
        replace_case{"a_temporary_of_ours_written_just_now",
                     [](const scratch &s) { put_file(s.in_folder(A_TEMPORARY), "being writ"); }, {A_TEMPORARY}},
        replace_case{"temporaries_of_ours_left_by_killed_games",
                     [](const scratch &s) {
                         put_stale_file(s.in_folder(A_TEMPORARY));
                         put_stale_file(s.in_folder(ANOTHER_TEMPORARY));
                     },
                     {}},
        replace_case{"names_that_only_look_like_temporaries",
                     [](const scratch &s) {
                         for (const char *tail : {"Ab3dE", "Ab3dE9x", "Ab3d.9"})
                             put_stale_file(s.in_folder(std::string("kirr.ini") + TEMPORARY_MARK + tail));
                         put_stale_file(s.in_folder(std::string("kirr_pic.pcx") + TEMPORARY_MARK + "Ab3dE9"));
                     },
                     {std::string("kirr.ini") + TEMPORARY_MARK + "Ab3dE", std::string("kirr.ini") + TEMPORARY_MARK + "Ab3dE9x",
                      std::string("kirr.ini") + TEMPORARY_MARK + "Ab3d.9",
                      std::string("kirr_pic.pcx") + TEMPORARY_MARK + "Ab3dE9"}}),
    [](const auto &info) { return std::string(info.param.name); });

struct kept_case {
    const char *name;
    std::function<void(const scratch &)> plant;
    int error;
};

void PrintTo(const kept_case &k, std::ostream *out) { *out << k.name; }

class kept : public ::testing::TestWithParam<kept_case> {};

TEST_P(kept, as_it_was_and_nothing_left_beside_it)
{
    scratch s;
    GetParam().plant(s);
    mode_t before = mode_of(s.path);
    std::set<std::string> entries = folder_entries(s.folder);
    EXPECT_EQ(s.replace(), GetParam().error);
    EXPECT_EQ(mode_of(s.path), before);
    EXPECT_EQ(folder_entries(s.folder), entries);
}

INSTANTIATE_TEST_SUITE_P(
    standing_under_the_name, kept,
    ::testing::Values(kept_case{"a_fifo", [](const scratch &s) { ASSERT_EQ(mkfifo(s.path.c_str(), 0600), 0); },
                                NOT_A_REGULAR_FILE},
                      kept_case{"a_folder", [](const scratch &s) { ASSERT_EQ(mkdir(s.path.c_str(), 0755), 0); }, EISDIR}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(replace_file, keeps_the_old_mode)
{
    for (mode_t mode : {0600, 0640, 0604, 0664}) {
        scratch s;
        put_file(s.path, OLD_TEXT);
        ASSERT_EQ(chmod(s.path.c_str(), mode), 0);
        ASSERT_EQ(s.replace(), 0);
        EXPECT_EQ(mode_of(s.path) & 07777, mode) << std::oct << mode;
        EXPECT_EQ(file_text(s.path), NEW_TEXT);
    }
}

// A new file gets the mode the user's umask gives new files.
TEST(replace_file, gives_a_new_file_the_umask_mode)
{
    for (mode_t mask : {022, 077, 002}) {
        scratch s;
        mode_t before = umask(mask);
        int error = s.replace();
        umask(before);
        ASSERT_EQ(error, 0);
        EXPECT_EQ(mode_of(s.path) & 07777, 0666 & ~mask) << std::oct << mask;
    }
}

// Another game writing the same file at this moment holds a lock on its
// temporary: it is neither removed nor taken over, however old, and this
// save goes on under a name of its own.
TEST(replace_file, leaves_a_temporary_another_game_is_writing)
{
    scratch s;
    put_file(s.path, OLD_TEXT);
    std::string temporary = s.in_folder(A_TEMPORARY);
    put_stale_file(temporary);
    int other = open(temporary.c_str(), O_RDONLY);
    ASSERT_GE(other, 0);
    ASSERT_EQ(flock(other, LOCK_EX), 0);
    EXPECT_EQ(s.replace(), 0);
    EXPECT_EQ(file_text(s.path), NEW_TEXT);
    EXPECT_EQ(file_text(temporary), "cut sh");
    close(other);
}

// A stale temporary that belongs to another user stays: only root could
// remove it here, and it is not the game's to remove.
TEST(replace_file, leaves_another_users_temporary)
{
    if (geteuid() != 0) GTEST_SKIP() << "giving a file away needs root";
    scratch s;
    std::string temporary = s.in_folder(A_TEMPORARY);
    put_stale_file(temporary);
    ASSERT_EQ(chown(temporary.c_str(), 65534, 65534), 0);
    age(temporary, 120);
    EXPECT_EQ(s.replace(), 0);
    EXPECT_EQ(folder_entries(s.folder), (std::set<std::string>{"kirr.ini", A_TEMPORARY}));
}

// A save killed while it writes (a file size limit stops it) leaves its
// temporary behind, each time under another name. A later save leaves them
// while they are fresh (they could be saves still running) and clears them
// once nobody wrote them for a minute.
TEST(replace_file, clears_what_killed_saves_left_once_it_is_stale)
{
    scratch s;
    put_file(s.path, OLD_TEXT);
    for (int k = 0; k < 3; ++k) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            rlimit no_core{0, 0}, small{4, 4};
            setrlimit(RLIMIT_CORE, &no_core);
            setrlimit(RLIMIT_FSIZE, &small);
            std::signal(SIGXFSZ, SIG_DFL);
            s.replace();
            std::_Exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "status " << status;
    }
    EXPECT_EQ(file_text(s.path), OLD_TEXT);
    std::set<std::string> left = folder_entries(s.folder);
    left.erase("kirr.ini");
    ASSERT_EQ(left.size(), 3u) << "one temporary under a name of its own for each killed save";
    for (const std::string &name : left) EXPECT_TRUE(is_temporary_name(name, "kirr.ini")) << name;

    ASSERT_EQ(s.replace(), 0);
    std::set<std::string> all = left;
    all.insert("kirr.ini");
    EXPECT_EQ(folder_entries(s.folder), all);

    for (const std::string &name : left) age(s.in_folder(name), 61);
    ASSERT_EQ(s.replace(), 0);
    EXPECT_EQ(folder_entries(s.folder), std::set<std::string>{"kirr.ini"});
    EXPECT_EQ(file_text(s.path), NEW_TEXT);
}

TEST(is_temporary_name, takes_exactly_the_mark_and_six_letters_or_digits)
{
    const std::string base = "kirr.ini", mark = TEMPORARY_MARK;
    const std::pair<std::string, bool> names[] = {
        {base + mark + "Ab3dE9", true},  {base + mark + "000000", true},   {base + mark + "Ab3dE", false},
        {base + mark + "Ab3dE9x", false}, {base + mark + "Ab3d.9", false}, {base + mark + "Ab3d/9", false},
        {base + ".new", false},          {base, false},                    {"kirr_pic.pcx" + mark + "Ab3dE9", false},
        {"x" + base + mark + "Ab3dE9", false}};
    for (const auto &[name, expected] : names) EXPECT_EQ(is_temporary_name(name, base), expected) << name;
}

TEST(saving_failure_text, names_the_failure_in_words)
{
    EXPECT_EQ(saving_failure_text(EROFS), "Read-only file system");
    EXPECT_EQ(saving_failure_text(ENOSPC), "No space left on device");
    EXPECT_EQ(saving_failure_text(NOT_A_REGULAR_FILE), "not a regular file");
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

constexpr std::size_t LIMIT = 100;

TEST_P(read_regular, takes_only_regular_files_without_waiting)
{
    scratch s;
    GetParam().plant(s);
    std::string text = "stale";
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
    ASSERT_EQ(chmod(s.path.c_str(), 0200), 0);
    ASSERT_EQ(chmod(s.folder.c_str(), 0755), 0);
    EXPECT_EXIT(
        {
            if (geteuid() == 0 && setuid(65534) != 0) std::_Exit(3);
            std::string text;
            std::_Exit(read_regular_file(s.path.c_str(), LIMIT, text) == FILE_UNREADABLE && text.empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
