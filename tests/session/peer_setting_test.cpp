// SPDX-License-Identifier: GPL-3.0-or-later
// The Peer line of kirr.ini: the address last joined, read from among the
// other lines and written after them, the five lines every version of the
// game reads left as they are.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "session/settings.h"

namespace {

std::string peer_read_from(std::string text)
{
    last_peer_address = "before";
    FILE *in = fmemopen(text.data(), text.size(), "r");
    if (!in) return "fmemopen failed";
    read_peer_setting_from(in);
    std::fclose(in);
    return last_peer_address;
}

const std::string FIVE_LINES = "; Automatically Generated file - Will be overwritten\n\nMIDI = 123\nDIGI = 45\n; EOF";

TEST(PeerLine, ReadFromAmongTheOtherLines)
{
    struct row {
        std::string file;
        std::string peer;
    };
    const row rows[] = {
        {FIVE_LINES, "before"},
        {FIVE_LINES + "\nPeer = 192.168.1.20", "192.168.1.20"},
        {FIVE_LINES + "\nComputer = 2\nWindow = full\nPeer = [::1]:27710\n", "[::1]:27710"},
        {"  peer=host.example.org:4000\r\n", "host.example.org:4000"},
        {"Peer = a\nPeer = b\n", "b"},
        {"Peer =    \n", ""},
        {"Peer 1.2.3.4\n", "before"},
        {"Port = 1.2.3.4\nPeers = 5.6.7.8\n", "before"},  // the whole word only
        {"Peer = 1.2.3.4\nPuzzles = 7\n", "1.2.3.4"},     // the puzzles line after it is no address
        {"\tPeer = 1.2.3.4\n", "1.2.3.4"},  // blanks before a name are skipped, tabs too
        // Control bytes never reach the address; a long value is cut.
        {std::string("Peer = 1.2\x01\x1b.3.4\n"), "1.2.3.4"},
        {"Peer = " + std::string(70, 'x') + "\n", std::string(MAX_PEER_ADDRESS_SIZE, 'x')},
    };
    for (const row &r : rows) EXPECT_EQ(peer_read_from(r.file), r.peer) << r.file;
}

TEST(PeerLine, WrittenAfterTheOthersAndReadBackByEveryReader)
{
    std::string text = settings_text(123, 45, 2, "full", "192.168.1.20:27711");
    EXPECT_EQ(text.substr(0, FIVE_LINES.size()), FIVE_LINES);
    EXPECT_EQ(text.substr(FIVE_LINES.size()), "\nComputer = 2\nWindow = full\nPeer = 192.168.1.20:27711");
    EXPECT_EQ(settings_text(123, 45), FIVE_LINES);

    // The volume reader, as every older game has it, still finds only its two.
    FILE *in = fmemopen(text.data(), text.size(), "r");
    ASSERT_NE(in, nullptr);
    FILE *echo = std::fopen("/dev/null", "w");
    int midi = 0, digi = 0, computer = 0;
    read_settings_from(in, midi, digi, echo, &computer);
    std::fclose(echo);
    std::fclose(in);
    EXPECT_EQ(midi, 123);
    EXPECT_EQ(digi, 45);
    EXPECT_EQ(computer, 2);
    EXPECT_EQ(peer_read_from(text), "192.168.1.20:27711");
}

}  // namespace
