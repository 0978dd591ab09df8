// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own folder for a run from the desktop menu: where it lies for
// each state of XDG_DATA_HOME and HOME, and how it is made.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <sys/stat.h>

#include "files/home_folder.h"
#include "support/scratch_folder.h"

namespace {

// One row of the table. The two environment values go to choose_home_folder as they are, with
// nullptr standing for an unset variable, and the row gives the path and message expected back. An
// empty path means no folder is chosen, so the files stay where the game runs.
struct choice_case {
    const char *name;
    const char *xdg_data_home;
    const char *home;
    std::string path;
    std::string message;
};

// Lets a failing check print the case's name rather than the bytes of the whole struct.
void PrintTo(const choice_case &k, std::ostream *out) { *out << k.name; }

class home_folder : public ::testing::TestWithParam<choice_case> {};

// Only the two values are handed over and no environment variable is set, so the cases do not
// depend on one another or on the machine's real HOME.
TEST_P(home_folder, is_chosen_from_the_environment)
{
    home_folder_choice choice = choose_home_folder(GetParam().xdg_data_home, GetParam().home);
    EXPECT_EQ(choice.path, GetParam().path);
    EXPECT_EQ(choice.message, GetParam().message);
}

// Every case that chooses no folder begins its message with this; the reasons follow, joined by "
// and " when both variables fail.
const std::string STAYING = "the files stay in the current folder: ";

// An absolute XDG_DATA_HOME wins even without HOME: "/data/me" gives "/data/me/kirr". An unset or
// empty one falls back to HOME plus "/.local/share/kirr". A relative one falls back too, with a
// message that quotes the value. An empty HOME counts as not set.
INSTANTIATE_TEST_SUITE_P(
    cases, home_folder,
    ::testing::Values(
        choice_case{"xdg_data_home_set", "/data/me", "/home/me", "/data/me/kirr", ""},
        choice_case{"xdg_data_home_set_without_home", "/data/me", nullptr, "/data/me/kirr", ""},
        choice_case{"xdg_data_home_unset", nullptr, "/home/me", "/home/me/.local/share/kirr", ""},
        choice_case{"xdg_data_home_empty", "", "/home/me", "/home/me/.local/share/kirr", ""},
        choice_case{"xdg_data_home_relative", "data", "/home/me", "/home/me/.local/share/kirr",
                    "XDG_DATA_HOME is not an absolute path (data), so the files go to /home/me/.local/share/kirr"},
        choice_case{"no_home", nullptr, nullptr, "", STAYING + "HOME is not set"},
        choice_case{"empty_home", "", "", "", STAYING + "HOME is not set"},
        choice_case{"relative_home", nullptr, "me", "", STAYING + "HOME is not an absolute path (me)"},
        choice_case{"relative_xdg_data_home_and_no_home", "data", nullptr, "",
                    STAYING + "XDG_DATA_HOME is not an absolute path (data) and HOME is not set"}),
    [](const auto &info) { return std::string(info.param.name); });

// Follows links with stat and gives 0 when the path cannot be looked at, so the S_ISDIR checks
// below fail on a missing folder.
mode_t mode_of(const std::string &path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? st.st_mode : 0;
}

// The umask of 022 would turn a 0777 request into 0755, so seeing 0700 shows make_folders asks for
// owner-only folders itself. The top folder is set to 0755 first so the check after the loop can
// tell it was left alone.
TEST(make_folders, makes_the_missing_parents_for_the_user_alone)
{
    std::string top = make_folder();
    ASSERT_EQ(chmod(top.c_str(), 0755), 0);
    mode_t before = umask(022);
    std::string failed_at;
    int error = make_folders(top + "/.local/share/kirr", failed_at);
    // Restores the old mask at once, so later tests and the checks below run under the usual mask.
    umask(before);
    EXPECT_EQ(error, 0) << failed_at;
    for (const char *below : {"/.local", "/.local/share", "/.local/share/kirr"}) {
        EXPECT_TRUE(S_ISDIR(mode_of(top + below))) << below;
        EXPECT_EQ(mode_of(top + below) & 07777, 0700u) << below;
    }
    EXPECT_EQ(mode_of(top) & 07777, 0755u) << "a folder that was there is left as it was";
    // Made once, the same folders serve again.
    EXPECT_EQ(make_folders(top + "/.local/share/kirr", failed_at), 0);
    remove_folder(top);
}

// A file blocks the way twice: once as a parent (data) and once as the target itself. Both give
// ENOTDIR, failed_at names the full target path both times and not the file's own path, and the
// file in the way keeps its text.
TEST(make_folders, says_where_a_file_is_in_the_way)
{
    std::string top = make_folder();
    put_file(top + "/data", "a file, not a folder");
    put_file(top + "/kirr_is_a_file", "");
    std::string failed_at;
    EXPECT_EQ(make_folders(top + "/data/kirr", failed_at), ENOTDIR);
    EXPECT_EQ(failed_at, top + "/data/kirr");
    EXPECT_EQ(make_folders(top + "/kirr_is_a_file", failed_at), ENOTDIR);
    EXPECT_EQ(failed_at, top + "/kirr_is_a_file");
    EXPECT_EQ(file_text(top + "/data"), "a file, not a folder");
    remove_folder(top);
}

}  // namespace
