// SPDX-License-Identifier: GPL-3.0-or-later
// The file matches are recorded into: created or appended to, never written
// through a link, and anything but a regular file refused.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "files/recording_file.h"
#include "support/scratch_folder.h"

namespace {

// The recording module keeps one open file between calls, since open, record and close take no
// handle. The destructor closes it before removing the folders, so the next test starts with none
// open. The outside folder holds the user's file a planted link points at.
struct scratch {
    std::string folder = make_folder();
    std::string path = folder + "/games.kirr";
    std::string outside = make_folder();
    std::string victim = outside + "/precious";
    ~scratch()
    {
        close_recording_file();
        remove_folder(folder);
        remove_folder(outside);
    }
};

TEST(recording_file, a_new_file_gets_each_match_at_its_end)
{
    scratch s;
    std::string why;
    ASSERT_TRUE(open_recording_file(s.path.c_str(), why)) << why;
    EXPECT_TRUE(recording_matches());
    EXPECT_TRUE(record_text("first\n"));
    EXPECT_TRUE(record_text("second\n"));
    close_recording_file();
    EXPECT_FALSE(recording_matches());
    EXPECT_EQ(file_text(s.path), "first\nsecond\n");
    struct stat st;
    ASSERT_EQ(stat(s.path.c_str(), &st), 0);
    // The owner can read and write the recording, and neither group nor others may write it.
    EXPECT_EQ(st.st_mode & 0600, 0600u);
    EXPECT_EQ(st.st_mode & 0022, 0u) << "nobody else may write the recording";

    // The next run appends after what is there.
    ASSERT_TRUE(open_recording_file(s.path.c_str(), why)) << why;
    EXPECT_TRUE(record_text("third\n"));
    close_recording_file();
    EXPECT_EQ(file_text(s.path), "first\nsecond\nthird\n");
    // A folder that is not there.
    EXPECT_FALSE(open_recording_file((s.folder + "/missing/games.kirr").c_str(), why));
    // The reason holds the system's text for a missing path.
    EXPECT_NE(why.find("No such file"), std::string::npos) << why;
    // With no file open nothing is written anywhere.
    EXPECT_TRUE(record_text("lost\n"));
    // record_text still reports success with nothing open, and the file keeps only the three
    // lines.
    EXPECT_EQ(file_text(s.path), "first\nsecond\nthird\n");
}

// plant puts something under the recording's name before the open; why is a fragment the refusal's
// reason must contain.
struct refused_case {
    const char *name;
    std::function<void(const scratch &)> plant;
    const char *why;
};

void PrintTo(const refused_case &k, std::ostream *out) { *out << k.name; }

class refused : public ::testing::TestWithParam<refused_case> {};

// The user's file is written first, so any write through a link would change its text. After the
// refusal nothing is open, and a record goes nowhere.
TEST_P(refused, with_a_reason_and_nothing_written)
{
    scratch s;
    put_file(s.victim, "precious\n");
    GetParam().plant(s);
    std::string why;
    EXPECT_FALSE(open_recording_file(s.path.c_str(), why));
    EXPECT_FALSE(recording_matches());
    EXPECT_NE(why.find(GetParam().why), std::string::npos) << why;
    EXPECT_TRUE(record_text("a match\n"));
    EXPECT_EQ(file_text(s.victim), "precious\n");
}

// Both links are refused as links, even the dangling one, so what decides is what stands under the
// name, not what it points at. A fifo is refused as not a regular file, and a folder as a
// directory.
INSTANTIATE_TEST_SUITE_P(
    names, refused,
    ::testing::Values(
        refused_case{"link_to_a_file", [](const scratch &s) { ASSERT_EQ(symlink(s.victim.c_str(), s.path.c_str()), 0); },
                     "symbolic link"},
        refused_case{"dangling_link",
                     [](const scratch &s) {
                         // The target does not exist, so this case checks the refusal where
                         // following the link would create a new file outside.
                         ASSERT_EQ(symlink((s.outside + "/new").c_str(), s.path.c_str()), 0);
                     },
                     "symbolic link"},
        refused_case{"fifo", [](const scratch &s) { ASSERT_EQ(mkfifo(s.path.c_str(), 0600), 0); }, "not a regular file"},
        refused_case{"folder", [](const scratch &s) { ASSERT_EQ(mkdir(s.path.c_str(), 0700), 0); }, "directory"}),
    [](const ::testing::TestParamInfo<refused_case> &info) { return std::string(info.param.name); });

}  // namespace
