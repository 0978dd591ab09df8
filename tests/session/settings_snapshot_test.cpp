// SPDX-License-Identifier: GPL-3.0-or-later
// The settings copy the exit of a lost display writes from Xlib's thread:
// always a whole text the main flow kept, never the settings it is changing.
#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <string>
#include <thread>
#include <unistd.h>

#include "files/folder_files.h"
#include "session/settings.h"
#include "support/scratch_folder.h"

namespace {

struct in_scratch_folder : ::testing::Test {
    std::string folder = make_folder();
    char old[4096] = {};
    std::string old_peer = last_peer_address;
    void SetUp() override
    {
        ASSERT_NE(getcwd(old, sizeof old), nullptr);
        ASSERT_EQ(chdir(folder.c_str()), 0);
        last_peer_address.clear();
        read_settings();  // no kirr.ini: the defaults, which may be written
    }
    void TearDown() override
    {
        last_peer_address = old_peer;
        keep_settings_snapshot();
        EXPECT_EQ(chdir(old), 0);
        remove_folder(folder);
    }
    std::string written()
    {
        std::string text;
        EXPECT_EQ(read_regular_file(SETTINGS_FILE, 4096, text), FILE_READ);
        return text;
    }
};

TEST_F(in_scratch_folder, the_kept_copy_is_written_not_the_settings_since)
{
    last_peer_address = "192.168.1.20:27711";
    keep_settings_snapshot();
    last_peer_address = "10.0.0.1";  // changed after the copy was kept
    write_settings_snapshot();
    std::string text = written();
    EXPECT_NE(text.find("\nPeer = 192.168.1.20:27711"), std::string::npos) << text;
    EXPECT_EQ(text.find("10.0.0.1"), std::string::npos) << text;
    // The main flow's own write takes the settings as they stand.
    write_settings();
    EXPECT_NE(written().find("\nPeer = 10.0.0.1"), std::string::npos);
}

// The main flow changes the address and keeps copies while another thread
// writes the copy over and over, as Xlib's thread would when the display
// goes away: every file written is one whole kept text. Built with
// ThreadSanitizer (tests/sanitize/tsan-settings) this also shows that no
// memory is shared without the lock.
TEST_F(in_scratch_folder, another_thread_writes_only_whole_copies)
{
    const std::string addresses[] = {"192.168.1.20:27711", "[::1]:27710", "host.example.org"};
    write_settings();
    const std::string before = written();  // the settings with no address
    std::set<std::string> whole = {before};
    for (const std::string &a : addresses) whole.insert(before + "\nPeer = " + a);
    std::atomic<bool> done{false};
    std::atomic<int> writes{0};
    std::set<std::string> seen;
    std::thread xlib([&] {
        while (!done) {
            write_settings_snapshot();
            seen.insert(written());
            ++writes;
        }
    });
    // Changes go on until the thread has written a good many times.
    for (int round = 0; round < 300 || writes < 50; ++round) {
        last_peer_address = addresses[round % 3];
        keep_settings_snapshot();
    }
    done = true;
    xlib.join();
    for (const std::string &text : seen) EXPECT_EQ(whole.count(text), 1u) << text;
}

}  // namespace
