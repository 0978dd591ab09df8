// SPDX-License-Identifier: GPL-3.0-or-later
// The connection of a network game against a scripted other side that
// speaks ENet directly: the hellos, refusals and every way a game ends.
// Everything runs over 127.0.0.1 on ports the system hands out.
#include <gtest/gtest.h>

#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <cstdio>
#include <enet/enet.h>
#include <csignal>
#include <functional>
#include <memory>
#include <sys/wait.h>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "net/link.h"

namespace {

using namespace std::chrono_literals;
using test_clock = std::chrono::steady_clock;

// A UDP port nobody uses right now.
int free_port()
{
    int fd = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a);
    socklen_t size = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr *>(&a), &size);
    close(fd);
    return ntohs(a.sin_port);
}

// The other side, scripted: an ENet host that the test drives by hand.
struct scripted_peer {
    ENetHost *host = nullptr;
    ENetPeer *peer = nullptr;
    bool connected = false;
    bool disconnected = false;
    enet_uint32 disconnect_data = 0;
    std::vector<std::string> received;

    explicit scripted_peer(int listen_port = -1)
    {
        enet_initialize();
        if (listen_port >= 0) {
            ENetAddress a{};
            a.host = ENET_HOST_ANY;
            a.port = static_cast<enet_uint16>(listen_port);
            host = enet_host_create(&a, 4, 1, 0, 0);
        } else {
            host = enet_host_create(nullptr, 1, 1, 0, 0);
        }
    }
    ~scripted_peer()
    {
        if (host) enet_host_destroy(host);
    }
    int port() const { return host->address.port; }

    void connect_to(int port)
    {
        ENetAddress a{};
        enet_address_set_host_ip(&a, "127.0.0.1");
        a.port = static_cast<enet_uint16>(port);
        peer = enet_host_connect(host, &a, 1, 0);
    }
    void send(const std::string &text)
    {
        enet_peer_send(peer, 0, enet_packet_create(text.data(), text.size(), ENET_PACKET_FLAG_RELIABLE));
        enet_host_flush(host);
    }
    void service()
    {
        ENetEvent e;
        while (enet_host_service(host, &e, 0) > 0) {
            if (e.type == ENET_EVENT_TYPE_CONNECT) {
                connected = true;
                peer = e.peer;
            } else if (e.type == ENET_EVENT_TYPE_RECEIVE) {
                received.emplace_back(reinterpret_cast<char *>(e.packet->data), e.packet->dataLength);
                enet_packet_destroy(e.packet);
            } else if (e.type == ENET_EVENT_TYPE_DISCONNECT) {
                disconnected = true;
                disconnect_data = e.data;
            }
        }
    }
};

// This process's resident memory, in kB.
long resident_kb()
{
    std::FILE *status = std::fopen("/proc/self/status", "r");
    if (!status) return 0;
    char line[256];
    long kb = 0;
    while (std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "VmRSS: %ld", &kb) == 1) break;
    std::fclose(status);
    return kb;
}

// Services the game's link and the scripted peers until `done` or the time
// is up; false when the time ran out.
bool run_until(std::function<bool()> done, std::vector<scripted_peer *> peers, std::chrono::milliseconds limit = 3s)
{
    auto end = test_clock::now() + limit;
    while (test_clock::now() < end) {
        poll_link();
        for (scripted_peer *p : peers) p->service();
        if (done()) return true;
        std::this_thread::sleep_for(2ms);
    }
    return false;
}

struct NetLink : ::testing::Test {
    void SetUp() override { network_port = free_port(); }
    void TearDown() override { close_link(); }

    // A scripted guest that has said hello to the game hosting and heard
    // its answer.
    void greet(scripted_peer &guest, const std::string &hello = "hello 2 1.0 guest -")
    {
        guest.connect_to(network_port);
        ASSERT_TRUE(run_until([&] { return guest.connected; }, {&guest}));
        guest.send(hello);
        ASSERT_TRUE(run_until([&] { return !guest.received.empty(); }, {&guest}));
        ASSERT_EQ(link_status(), LINK_OPEN);
    }
};

TEST_F(NetLink, AHostAndAGuestSayHelloAndExchangeTheGame)
{
    ASSERT_TRUE(host_game("hoster"));
    EXPECT_EQ(link_status(), LINK_WAITING);
    scripted_peer guest;
    greet(guest);
    EXPECT_EQ(guest.received[0], "hello 2 1.0 hoster -");
    EXPECT_EQ(peer_name(), "guest");

    guest.send("choose 2");
    guest.send("move 1 Wa1 0000000000000000");
    net_message m;
    ASSERT_TRUE(run_until([&] { return take_message(m); }, {&guest}));
    EXPECT_EQ(m.kind, CHOOSE);
    EXPECT_EQ(m.character, 2);
    ASSERT_TRUE(run_until([&] { return take_message(m); }, {&guest}));
    EXPECT_EQ(m.kind, MOVE);
    EXPECT_TRUE(m.move.wall);

    send_to_peer(choose_message(1));
    ASSERT_TRUE(run_until([&] { return guest.received.size() == 2; }, {&guest}));
    EXPECT_EQ(guest.received[1], "choose 1");
    EXPECT_EQ(link_status(), LINK_OPEN);
}

TEST_F(NetLink, ASecondGuestIsToldTheGameIsFull)
{
    ASSERT_TRUE(host_game("hoster"));
    scripted_peer first, second;
    greet(first);
    second.connect_to(network_port);
    ASSERT_TRUE(run_until([&] { return second.disconnected; }, {&first, &second}));
    EXPECT_EQ(second.disconnect_data, 1u);
    EXPECT_EQ(link_status(), LINK_OPEN);
    EXPECT_EQ(peer_name(), "guest");
    // The first guest is still heard.
    first.send("choose 0");
    net_message m;
    ASSERT_TRUE(run_until([&] { return take_message(m); }, {&first, &second}));
    EXPECT_EQ(m.kind, CHOOSE);
}

TEST_F(NetLink, AGuestOfAnotherVersionIsTurnedAwayAndTheHostWaitsOn)
{
    ASSERT_TRUE(host_game("hoster"));
    for (const char *hello : {"hello 1 1.0 old -", "hello 3 1.0 new -", "hello 2 0.9 old -"}) {
        scripted_peer old;
        old.connect_to(network_port);
        ASSERT_TRUE(run_until([&] { return old.connected; }, {&old}));
        old.send(hello);
        ASSERT_TRUE(run_until([&] { return old.disconnected; }, {&old}));
        EXPECT_EQ(old.disconnect_data, 2u) << hello;
        EXPECT_EQ(link_status(), LINK_WAITING);
    }
    // A guest of this version still gets in afterwards.
    scripted_peer guest;
    greet(guest);
}

TEST_F(NetLink, AGuestThatSaysNothingOrNonsenseFirstIsDroppedAndTheHostWaitsOn)
{
    ASSERT_TRUE(host_game("hoster"));
    scripted_peer rude;
    rude.connect_to(network_port);
    ASSERT_TRUE(run_until([&] { return rude.connected; }, {&rude}));
    rude.send("choose 1");
    ASSERT_TRUE(run_until([&] { return rude.disconnected; }, {&rude}));
    EXPECT_EQ(rude.disconnect_data, 3u);
    EXPECT_EQ(link_status(), LINK_WAITING);

    // One that says nothing is sent away after the hello's time.
    scripted_peer mute;
    mute.connect_to(network_port);
    ASSERT_TRUE(run_until([&] { return mute.connected; }, {&mute}));
    auto mute_since = test_clock::now();
    ASSERT_TRUE(run_until([&] { return mute.disconnected; }, {&mute}, 8s));
    EXPECT_GE(test_clock::now() - mute_since, 1900ms);
    EXPECT_EQ(mute.disconnect_data, 3u);
    EXPECT_EQ(link_status(), LINK_WAITING);

    // Meanwhile it keeps nobody out: a guest who says hello gets in, and
    // the silent one is told the game is full.
    scripted_peer silent;
    silent.connect_to(network_port);
    ASSERT_TRUE(run_until([&] { return silent.connected; }, {&silent}));
    scripted_peer guest;
    greet(guest);
    EXPECT_EQ(peer_name(), "guest");
    ASSERT_TRUE(run_until([&] { return silent.disconnected; }, {&silent, &guest}));
    EXPECT_EQ(silent.disconnect_data, 1u);
    EXPECT_EQ(link_status(), LINK_OPEN);
}

// A stranger that says hello and then breaks the rules before it chose a
// character is sent away, and the host waits on for a real guest.
TEST_F(NetLink, AStrangerThatBreaksTheRulesAfterItsHelloIsSentAwayAndTheHostWaitsOn)
{
    ASSERT_TRUE(host_game("hoster"));
    for (const char *junk : {"\x1b[2J junk", "move 1 a1 0000000000000000"}) {
        scripted_peer stranger;
        greet(stranger, "hello 2 1.0 stranger -");
        stranger.send(junk);
        if (std::string(junk).rfind("move", 0) == 0) {
            // A message of the game out of place, refused by the screens.
            net_message m;
            ASSERT_TRUE(run_until([&] { return take_message(m); }, {&stranger}));
            end_link(END_REFUSED);
        }
        ASSERT_TRUE(run_until([&] { return stranger.disconnected; }, {&stranger}));
        EXPECT_EQ(stranger.disconnect_data, 3u) << junk;
        EXPECT_EQ(link_status(), LINK_WAITING) << junk;
    }
    scripted_peer guest;
    greet(guest);
    EXPECT_EQ(peer_name(), "guest");
    // Once the guest chose, a broken message ends the game as always.
    guest.send("choose 2");
    net_message m;
    ASSERT_TRUE(run_until([&] { return take_message(m); }, {&guest}));
    guest.send("nonsense");
    ASSERT_TRUE(run_until([&] { return link_status() == LINK_ENDED; }, {&guest}));
    EXPECT_EQ(link_ending(), END_REFUSED);
}

// Half-open connections (a CONNECT that is never acknowledged, from an
// address that may be forged) flood the host while a real guest joins.
TEST_F(NetLink, AFloodOfHalfOpenConnectionsKeepsNoGuestOut)
{
    ASSERT_TRUE(host_game("hoster"));
    std::vector<std::unique_ptr<scripted_peer>> flood;
    auto burst = [&](int count) {
        for (int i = 0; i < count; ++i) {
            flood.push_back(std::make_unique<scripted_peer>());
            flood.back()->connect_to(network_port);
            enet_host_flush(flood.back()->host);  // and never serviced again
        }
    };
    burst(40);
    scripted_peer guest;
    guest.connect_to(network_port);
    auto next_burst = test_clock::now() + 1s;
    bool hello_sent = false;
    bool joined = run_until(
        [&] {
            if (test_clock::now() >= next_burst && flood.size() < 120) {
                burst(8);
                next_burst += 1s;
            }
            if (guest.connected && !hello_sent) {
                guest.send("hello 2 1.0 guest -");
                hello_sent = true;
            }
            return link_status() == LINK_OPEN;
        },
        {&guest}, 12s);
    EXPECT_TRUE(joined) << "the guest was kept out by " << flood.size() << " half-open connections";
    EXPECT_EQ(peer_name(), "guest");
}

// A step of the system clock, back or forward, is no silence: ENet's clock
// follows it, the game's watch does not.
TEST_F(NetLink, AStepOfTheClockEndsNothing)
{
    ASSERT_TRUE(host_game("hoster"));
    scripted_peer guest;
    greet(guest);
    // The clock of this whole process steps; the scripted side must not
    // time out by it either.
    enet_peer_timeout(guest.peer, 0, 86400000, 86400000);
    for (long long step : {-1000LL, -60000LL, 3600000LL, -3600000LL, 1000LL}) {
        enet_time_set(static_cast<enet_uint32>(static_cast<long long>(enet_time_get()) + step));
        EXPECT_FALSE(run_until([&] { return link_status() != LINK_OPEN || guest.disconnected; }, {&guest}, 1500ms))
            << "a step of " << step << " ms ended the game";
    }
    EXPECT_EQ(link_status(), LINK_OPEN);
    guest.send("choose 1");
    net_message m;
    ASSERT_TRUE(run_until([&] { return take_message(m); }, {&guest}));
}

// A packet far larger than any message is never put together: a guest in
// another process sends 30 MB, and this process does not grow by it.
TEST_F(NetLink, AnOversizedPacketIsNeverAssembled)
{
    ASSERT_TRUE(host_game("hoster"));
    int port = network_port;
    // The guest tells through a pipe how many bytes it has sent so far, so
    // that the test knows the packet really came at this process.
    int sent_pipe[2];
    ASSERT_EQ(pipe(sent_pipe), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(sent_pipe[0]);
        scripted_peer guest;
        guest.connect_to(port);
        auto end = test_clock::now() + 10s;
        auto next_report = test_clock::now();
        bool sent = false;
        while (test_clock::now() < end) {
            guest.service();
            if (guest.connected && !sent) {
                guest.send("hello 2 1.0 guest -");
                std::string huge(30 * 1024 * 1024, 'm');
                guest.send(huge);
                sent = true;
            }
            if (test_clock::now() >= next_report) {
                std::uint64_t total = guest.host->totalSentData;
                if (write(sent_pipe[1], &total, sizeof total) != sizeof total) break;
                next_report += 100ms;
            }
            if (guest.disconnected) break;
            std::this_thread::sleep_for(2ms);
        }
        std::_Exit(0);
    }
    close(sent_pipe[1]);
    long before = resident_kb();
    long most = before;
    // The link stays open: a packet over the limit is dropped by ENet before
    // it is put together, and the guest's hello stands.
    EXPECT_FALSE(run_until(
        [&] {
            most = std::max(most, resident_kb());
            return link_status() == LINK_ENDED;
        },
        {}, 6s));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    std::uint64_t sent = 0, report = 0;
    while (read(sent_pipe[0], &report, sizeof report) == sizeof report) sent = report;
    close(sent_pipe[0]);
    // Beyond the connection and the hello (a few hundred bytes), fragments
    // of the packet went out: ENet stops sending them once they go
    // unanswered, which is why only a few kB leave.
    EXPECT_GT(sent, 4096u) << "bytes the guest sent at this process";
    EXPECT_EQ(peer_name(), "guest");
    // Assembling the packet would take its whole 30 MB; what ENet keeps of
    // a refused one is a few MB (more under the address checker, whose
    // quarantine holds freed blocks a while).
    EXPECT_LT(most - before, 16 * 1024) << "kB grown while the packet came";
    net_message m;
    EXPECT_FALSE(take_message(m));
}


TEST_F(NetLink, ABrokenMessageEndsTheGameAndNothingOfItIsTaken)
{
    const std::string broken[] = {
        std::string("\xff\x00garbage", 9),
        std::string(MAX_MESSAGE_SIZE + 1, 'a'),
        "hello 2 1.0 again -",
        "move 1 z9 0000000000000000",
    };
    for (const std::string &text : broken) {
        ASSERT_TRUE(host_game("hoster"));
        scripted_peer guest;
        greet(guest);
        // The game is under way: the guest chose its character.
        guest.send("choose 3");
        net_message chosen;
        ASSERT_TRUE(run_until([&] { return take_message(chosen); }, {&guest}));
        guest.send("choose 1");
        guest.send(text);
        ASSERT_TRUE(run_until([&] { return link_status() == LINK_ENDED; }, {&guest}));
        EXPECT_EQ(link_ending(), END_REFUSED);
        net_message m;
        EXPECT_FALSE(take_message(m)) << "a message before the broken one was still handed on";
        ASSERT_TRUE(run_until([&] { return guest.disconnected; }, {&guest}));
        EXPECT_EQ(guest.disconnect_data, 3u);
        close_link();
    }
}

TEST_F(NetLink, AFloodOfMessagesNobodyReadsEndsTheGame)
{
    ASSERT_TRUE(host_game("hoster"));
    scripted_peer guest;
    greet(guest);
    guest.send("choose 0");
    net_message chosen;
    ASSERT_TRUE(run_until([&] { return take_message(chosen); }, {&guest}));
    for (int i = 0; i <= INBOX_LIMIT; ++i) guest.send("rematch");
    ASSERT_TRUE(run_until([&] { return link_status() == LINK_ENDED; }, {&guest}));
    EXPECT_EQ(link_ending(), END_REFUSED);
}

TEST_F(NetLink, LeavingIsToldToTheOtherSideByName)
{
    ASSERT_TRUE(host_game("hoster"));
    scripted_peer guest;
    greet(guest);
    guest.send("leave");
    ASSERT_TRUE(run_until([&] { return link_status() == LINK_ENDED; }, {&guest}));
    EXPECT_EQ(link_ending(), END_LEFT);
    // Not the login name of the hello: the character, once known.
    EXPECT_EQ(ending_text(link_ending()), "The other player has left the game");
    name_peer("Zang'kirr");
    EXPECT_EQ(ending_text(link_ending()), "Zang'kirr has left the game");

    close_link();
    ASSERT_TRUE(host_game("hoster"));
    scripted_peer other;
    greet(other, "hello 2 1.0 other -");
    leave_link();
    ASSERT_TRUE(run_until([&] { return other.disconnected; }, {&other}));
    EXPECT_EQ(other.received.back(), "leave");
    EXPECT_EQ(other.disconnect_data, 5u);
}

TEST_F(NetLink, ADisagreementIsToldToTheOtherSide)
{
    ASSERT_TRUE(host_game("hoster"));
    scripted_peer guest;
    greet(guest);
    end_link(END_DISAGREE);
    EXPECT_EQ(link_status(), LINK_ENDED);
    ASSERT_TRUE(run_until([&] { return guest.disconnected; }, {&guest}));
    EXPECT_EQ(guest.disconnect_data, 4u);
    EXPECT_EQ(ending_text(END_DISAGREE), "The two games disagree; the match is stopped");
}

TEST_F(NetLink, APeerSilentForTheTimeOutIsGone)
{
    ASSERT_TRUE(host_game("hoster"));
    scripted_peer guest;
    greet(guest);
    // The guest stops answering: no acknowledgements, no keep-alives.
    auto silent_since = test_clock::now();
    ASSERT_TRUE(run_until([&] { return link_status() == LINK_ENDED; }, {}, 15s));
    auto waited = test_clock::now() - silent_since;
    EXPECT_EQ(link_ending(), END_GONE);
    name_peer("Bob");
    EXPECT_EQ(ending_text(END_GONE), "Bob is gone");
    EXPECT_GE(waited, 9s);
}

TEST_F(NetLink, AGuestJoinsAScriptedHost)
{
    scripted_peer host(0);
    peer_address a;
    ASSERT_TRUE(read_peer_address("127.0.0.1:" + std::to_string(host.port()), DEFAULT_PORT, a));
    join_game(a, "joiner");
    EXPECT_EQ(link_status(), LINK_CONNECTING);
    ASSERT_TRUE(run_until([&] { return !host.received.empty(); }, {&host}));
    EXPECT_EQ(host.received[0], "hello 2 1.0 joiner -");
    EXPECT_EQ(link_status(), LINK_CONNECTING);
    host.send("hello 2 1.0 hostess 2");
    ASSERT_TRUE(run_until([&] { return link_status() == LINK_OPEN; }, {&host}));
    EXPECT_EQ(peer_name(), "hostess");
}

TEST_F(NetLink, AGuestHearsWhyItCannotJoin)
{
    struct refusal {
        std::function<void(scripted_peer &)> answer;
        link_end ending;
        std::string text;
    };
    const refusal refusals[] = {
        {[](scripted_peer &h) { enet_peer_disconnect(h.peer, 1); }, END_FULL, "That game is already full"},
        {[](scripted_peer &h) { h.send("hello 7 3.0 future -"); }, END_OTHER_VERSION,
         "That computer runs a newer version of Kirr!"},
        {[](scripted_peer &h) { h.send("hello 1 1.0 past -"); }, END_OTHER_VERSION,
         "That computer runs an older version of Kirr!"},
        {[](scripted_peer &h) { enet_peer_disconnect(h.peer, 2); }, END_OTHER_VERSION,
         "That computer runs another version of Kirr!"},
        {[](scripted_peer &h) { h.send("hello there"); }, END_REFUSED,
         "A message was refused; the network game is closed"},
    };
    for (const refusal &r : refusals) {
        scripted_peer host(0);
        peer_address a;
        ASSERT_TRUE(read_peer_address("127.0.0.1:" + std::to_string(host.port()), DEFAULT_PORT, a));
        join_game(a, "joiner");
        ASSERT_TRUE(run_until([&] { return !host.received.empty(); }, {&host}));
        r.answer(host);
        ASSERT_TRUE(run_until([&] { return link_status() == LINK_ENDED; }, {&host}));
        EXPECT_EQ(link_ending(), r.ending);
        EXPECT_EQ(ending_text(link_ending()), r.text);
        close_link();
    }
}

TEST_F(NetLink, NobodyAtTheAddressIsToldPlainly)
{
    peer_address a;
    int port = free_port();
    ASSERT_TRUE(read_peer_address("127.0.0.1:" + std::to_string(port), DEFAULT_PORT, a));
    join_game(a, "joiner");
    ASSERT_TRUE(run_until([&] { return link_status() == LINK_ENDED; }, {}, 10s));
    EXPECT_EQ(link_ending(), END_NO_GAME);
    EXPECT_EQ(ending_text(END_NO_GAME), "No game at 127.0.0.1:" + std::to_string(port));

    close_link();
    ASSERT_TRUE(read_peer_address("[::1]:27710", DEFAULT_PORT, a));
    join_game(a, "joiner");
    EXPECT_EQ(link_status(), LINK_ENDED);
    EXPECT_EQ(link_ending(), END_IPV6);
}

TEST_F(NetLink, APortInUseCannotBeHosted)
{
    scripted_peer squatter(network_port);
    ASSERT_NE(squatter.host, nullptr);
    EXPECT_FALSE(host_game("hoster"));
    EXPECT_EQ(link_status(), LINK_ENDED);
    EXPECT_EQ(ending_text(link_ending()), "Port " + std::to_string(network_port) + " is taken on this computer");
}

// A user who may not bind a low port hears that, not that it is taken.
// The game runs as such a user in a child process.
TEST(NetLinkPrivileges, ALowPortNeedsPrivilegesRatherThanBeingTaken)
{
    std::FILE *limit = std::fopen("/proc/sys/net/ipv4/ip_unprivileged_port_start", "r");
    int first_free = 1024;
    if (limit) {
        if (std::fscanf(limit, "%d", &first_free) != 1) first_free = 1024;
        std::fclose(limit);
    }
    if (first_free <= 1) GTEST_SKIP() << "every port may be bound here without privileges";
    EXPECT_EXIT(
        {
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) std::_Exit(3);
            network_port = first_free - 1;
            bool hosted = host_game("hoster");
            bool told = ending_text(link_ending()) ==
                        "Port " + std::to_string(network_port) + " needs privileges on this computer";
            std::_Exit(!hosted && told ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(PeerAddress, TypedAddressesAreReadWithTheirPorts)
{
    struct row {
        const char *typed;
        const char *host;
        int port;
        bool ipv6;
        const char *shown;
    };
    const row rows[] = {
        {"192.168.1.20", "192.168.1.20", 27710, false, "192.168.1.20:27710"},
        {"  192.168.1.20:4000 ", "192.168.1.20", 4000, false, "192.168.1.20:4000"},
        {"host.example.org", "host.example.org", 27710, false, "host.example.org:27710"},
        {"host-2.example.org:65535", "host-2.example.org", 65535, false, "host-2.example.org:65535"},
        {"[::1]:27710", "::1", 27710, true, "[::1]:27710"},
        {"[fe80::1]", "fe80::1", 27710, true, "[fe80::1]:27710"},
        {"::1", "::1", 27710, true, "[::1]:27710"},
    };
    for (const row &r : rows) {
        peer_address a;
        ASSERT_TRUE(read_peer_address(r.typed, DEFAULT_PORT, a)) << r.typed;
        EXPECT_EQ(a.host, r.host);
        EXPECT_EQ(a.port, r.port);
        EXPECT_EQ(a.ipv6, r.ipv6);
        EXPECT_EQ(address_text(a), r.shown);
    }
    const char *refused[] = {"", "   ", "host:", "host:0", "host:65536", "host:12a", "host:-1", "host:01",
                             "[::1", "[::1]x", "[::1]:", "[zz::1]", "bad host", "a/b", "-host", ".host",
                             "host:1:2:x", "ho_st", "ħost"};
    for (const char *typed : refused) {
        peer_address a;
        EXPECT_FALSE(read_peer_address(typed, DEFAULT_PORT, a)) << typed;
    }
}

// A long address is shortened in messages, keeping its start and its
// port: 64 letters of name would run past both edges of the screen.
TEST(PeerAddress, ALongAddressIsShortenedInMessages)
{
    peer_address a;
    ASSERT_TRUE(read_peer_address(std::string(64, 'a') + ".example", DEFAULT_PORT, a));
    EXPECT_EQ(address_in_message(a), "aaaaaaaaaaaaaa...a.example:27710");
    EXPECT_EQ(address_in_message(a).size(), SHOWN_ADDRESS_LIMIT);
    ASSERT_TRUE(read_peer_address("192.168.100.200:65535", DEFAULT_PORT, a));
    EXPECT_EQ(address_in_message(a), "192.168.100.200:65535");
}

TEST(PeerAddress, APortOnTheCommandLineIsANumberInRange)
{
    int port = 0;
    EXPECT_TRUE(read_port("1", port));
    EXPECT_EQ(port, 1);
    EXPECT_TRUE(read_port("65535", port));
    EXPECT_EQ(port, 65535);
    for (const char *bad : {"", "0", "65536", "-5", "27710x", "0x10", "999999"}) {
        port = 42;
        EXPECT_FALSE(read_port(bad, port)) << bad;
        EXPECT_EQ(port, 42);
    }
}

}  // namespace
