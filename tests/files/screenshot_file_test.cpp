// SPDX-License-Identifier: GPL-3.0-or-later
// The screenshot's file: written whole in the current folder, and a failure
// told once per press of the key, however many passes the key is held.
#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "files/screenshot_file.h"
#include "support/scratch_folder.h"

namespace {

// Runs in a throw-away current folder, the one screenshots are written to.
struct in_scratch_folder : ::testing::Test {
    std::string folder = make_folder();
    char old[4096] = {};
    void SetUp() override
    {
        ASSERT_NE(getcwd(old, sizeof old), nullptr);
        ASSERT_EQ(chdir(folder.c_str()), 0);
    }
    void TearDown() override
    {
        screenshot_key_released();
        EXPECT_EQ(chdir(old), 0);
        remove_folder(folder);
    }
};

TEST_F(in_scratch_folder, the_picture_replaces_the_old_screenshot)
{
    put_file(SCREENSHOT_FILE, "old picture");
    const std::string picture = "new picture bytes";
    EXPECT_EQ(store_screenshot(picture.data(), picture.size()), 0);
    EXPECT_EQ(file_text(SCREENSHOT_FILE), picture);
    EXPECT_EQ(folder_entries("."), std::set<std::string>{SCREENSHOT_FILE});
}

TEST_F(in_scratch_folder, a_failure_is_told_once_until_the_key_is_released)
{
    // A folder under the name is never replaced.
    ASSERT_EQ(mkdir(SCREENSHOT_FILE, 0700), 0);
    const std::string picture = "picture";
    ::testing::internal::CaptureStderr();
    EXPECT_NE(store_screenshot(picture.data(), picture.size()), 0);
    EXPECT_NE(store_screenshot(picture.data(), picture.size()), 0);
    screenshot_failed(ENOMEM);
    std::string held = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(held.find("Kirr!: the screenshot was not saved: kirr_pic.pcx"), 0u) << held;
    EXPECT_EQ(held.find('\n'), held.size() - 1) << "one line while the key is held:\n" << held;

    screenshot_key_released();
    ::testing::internal::CaptureStderr();
    screenshot_failed(ENOMEM);
    std::string again = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(again.find("kirr_pic.pcx: Cannot allocate memory"), std::string::npos) << again;
    // A save that worked tells nothing.
    ::testing::internal::CaptureStderr();
    screenshot_key_released();
    screenshot_failed(0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

}  // namespace
