// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/link.h"

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <vector>
#include <enet/enet.h>
#include <ifaddrs.h>
#include <memory>
#include <net/if.h>
#include <pwd.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

int network_port = DEFAULT_PORT;

namespace {

// Why a side disconnects, carried in ENet's disconnect data so that the
// other side can say it in plain words.
enum disconnect_reason : enet_uint32 {
    REASON_NONE = 0,
    REASON_FULL = 1,
    REASON_OTHER_VERSION = 2,
    REASON_REFUSED = 3,
    REASON_DISAGREE = 4,
    REASON_LEFT = 5,
};

// A guest gives up connecting after this long without an answer.
constexpr unsigned CONNECT_LIMIT_MS = 5000;
// After the end the host is kept a moment so that the farewell goes out.
constexpr unsigned LINGER_MS = 1000;
// The guest and many more: a slot held by a stranger that never finishes
// connecting, or never says hello, is freed after GUEST_HELLO_LIMIT_MS, so
// that a flood of half-open connections cannot keep a real guest out.
constexpr int MAX_PEERS = 32;
// Differences on ENet's clock never reach a day (it takes larger ones for
// a clock that went back): as a time-out, ENet's own never comes. The game
// watches silence itself, on a clock no setting of the time moves.
constexpr enet_uint32 NEVER_MS = 86400000;
// Every message of the game is one small packet: anything larger is never
// assembled, and the other side may not have more than this waiting.
constexpr std::size_t PACKET_LIMIT = 4 * MAX_MESSAGE_SIZE;
constexpr std::size_t WAITING_DATA_LIMIT = INBOX_LIMIT * PACKET_LIMIT;
// The host's incoming bandwidth, in bytes a second, far more than a game
// sends; it also gives ENet's smallest window of packets in flight.
constexpr enet_uint32 INCOMING_BANDWIDTH = 16384;

using steady_clock = std::chrono::steady_clock;

// Milliseconds since a moment of the steady clock.
long long since(steady_clock::time_point moment)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(steady_clock::now() - moment).count();
}

// Looking up a name runs on its own thread; the job is shared with it, so
// a game that stops waiting simply lets go of its end.
struct name_lookup {
    std::atomic<bool> done{false};
    std::atomic<bool> found{false};
    ENetAddress address{};
};

struct network_link {
    link_state state = LINK_CLOSED;
    link_end ending = END_NONE;
    bool hosting = false;
    bool said_hello = false;  // our hello went out
    ENetHost *host = nullptr;
    ENetPeer *peer = nullptr;  // the guest, or the host we joined
    std::string own_name;
    std::string name;     // the other player's
    std::string address;  // as shown
    steady_clock::time_point stage_start;  // when connecting or the hello began
    steady_clock::time_point ended_at;
    // Silence: when anything was last heard from the other side, and ENet's
    // note of its last packet as it was then (any change is news).
    steady_clock::time_point last_heard;
    enet_uint32 seen_receive_time = 0;
    // Hosting: since when each of the host's peer slots has been taken by
    // someone who is not the guest (the epoch while free).
    std::vector<steady_clock::time_point> slot_taken_since;
    // Hosting: a guest that said hello but has not yet chosen a character
    // is still a stranger; if it breaks the rules now, the host drops it
    // and waits on for another.
    bool guest_on_trial = false;
    std::shared_ptr<name_lookup> lookup;
    int port = 0;
    std::deque<net_message> inbox;
    enet_uint32 farewell = 0;  // the reason this side last gave for leaving
    int peer_protocol = 0;     // the other side's, when its hello was of another version
    std::string shown_name;    // what the player calls the other side, once known
};

network_link current;
bool enet_ready = false;

bool start_enet()
{
    if (!enet_ready && enet_initialize() == 0) {
        enet_ready = true;
        std::atexit(enet_deinitialize);
    }
    return enet_ready;
}

void send_text(ENetPeer *peer, const std::string &text)
{
    ENetPacket *packet = enet_packet_create(text.data(), text.size(), ENET_PACKET_FLAG_RELIABLE);
    if (packet && enet_peer_send(peer, 0, packet) != 0) enet_packet_destroy(packet);
}

// ENet's own time-outs follow the wall clock, which a setting of the time
// moves: they are put out of reach, and silence is timed here.
void watch_silence(ENetPeer *peer)
{
    enet_peer_timeout(peer, 0, NEVER_MS, NEVER_MS);
    current.last_heard = steady_clock::now();
    current.seen_receive_time = peer->lastReceiveTime;
}

// Something came from the other side: a packet, or an acknowledgement or
// keep-alive that ENet noted.
void note_heard()
{
    if (!current.peer) return;
    if (current.peer->lastReceiveTime != current.seen_receive_time) {
        current.seen_receive_time = current.peer->lastReceiveTime;
        current.last_heard = steady_clock::now();
    }
}

void finish(link_end why)
{
    if (current.state == LINK_ENDED || current.state == LINK_CLOSED) return;
    current.state = LINK_ENDED;
    current.ending = why;
    current.ended_at = steady_clock::now();
    current.inbox.clear();
    if (current.host) enet_host_flush(current.host);
}

// Sends the reason and ends; the host is kept for a moment so that it goes.
void disconnect_with(ENetPeer *peer, disconnect_reason reason)
{
    if (peer == current.peer) current.farewell = reason;
    enet_peer_disconnect(peer, reason);
    if (current.host) enet_host_flush(current.host);
}

link_end ending_for(enet_uint32 reason)
{
    switch (reason) {
    case REASON_FULL: return END_FULL;
    case REASON_OTHER_VERSION: return END_OTHER_VERSION;
    case REASON_REFUSED: return END_REFUSED;
    case REASON_DISAGREE: return END_DISAGREE;
    case REASON_LEFT: return END_LEFT;
    default: return END_GONE;
    }
}

disconnect_reason reason_for(link_end why)
{
    switch (why) {
    case END_OTHER_VERSION: return REASON_OTHER_VERSION;
    case END_REFUSED: return REASON_REFUSED;
    case END_DISAGREE: return REASON_DISAGREE;
    case END_LEFT: return REASON_LEFT;
    default: return REASON_NONE;
    }
}

// The host drops a stranger (a guest still on trial) and waits for the
// next one.
void refuse_guest(disconnect_reason reason)
{
    disconnect_with(current.peer, reason);
    current.peer = nullptr;
    current.name.clear();
    current.inbox.clear();
    current.guest_on_trial = false;
    current.state = LINK_WAITING;
}

void take_hello(const net_message &m)
{
    current.name = m.name;
    if (current.hosting) {
        send_text(current.peer, hello_message(current.own_name, NO_CHARACTER));
        current.guest_on_trial = true;
        // Anyone else still connecting or saying hello is told the game is
        // full now.
        for (std::size_t i = 0; i < current.host->peerCount; ++i) {
            ENetPeer *other = &current.host->peers[i];
            if (other != current.peer && other->state == ENET_PEER_STATE_CONNECTED)
                disconnect_with(other, REASON_FULL);
        }
    }
    current.state = LINK_OPEN;
}

// A peer that is not the guest said something while the host waits: a
// hello makes it the guest, anything else sends it away.
void take_greeting(ENetPeer *peer, const void *data, std::size_t size)
{
    net_message m;
    message_reading reading = read_message(data, size, m);
    if (reading == MESSAGE_READ && m.kind == HELLO) {
        current.peer = peer;
        watch_silence(peer);
        take_hello(m);
        return;
    }
    disconnect_with(peer, reading == MESSAGE_OTHER_VERSION ? REASON_OTHER_VERSION : REASON_REFUSED);
}

// A packet from the other side, before and after the hellos.
void take_packet(const void *data, std::size_t size)
{
    net_message m;
    message_reading reading = read_message(data, size, m);
    bool greeting = current.state != LINK_OPEN;
    if (reading == MESSAGE_OTHER_VERSION) current.peer_protocol = m.protocol;
    if (greeting) {
        if (reading == MESSAGE_READ && m.kind == HELLO) {
            take_hello(m);
            return;
        }
        disconnect_with(current.peer, reading == MESSAGE_OTHER_VERSION ? REASON_OTHER_VERSION : REASON_REFUSED);
        finish(reading == MESSAGE_OTHER_VERSION ? END_OTHER_VERSION : END_REFUSED);
        return;
    }
    if (reading != MESSAGE_READ || m.kind == HELLO || current.inbox.size() >= INBOX_LIMIT) {
        end_link(END_REFUSED);
        return;
    }
    if (m.kind == LEAVE) {
        finish(END_LEFT);
        return;
    }
    current.inbox.push_back(m);
}

void take_event(const ENetEvent &event)
{
    switch (event.type) {
    case ENET_EVENT_TYPE_CONNECT:
        if (current.hosting) {
            // Several may connect while the host waits; the first to say
            // hello is the guest. Once there is one, the game is full.
            if (current.state != LINK_WAITING) disconnect_with(event.peer, REASON_FULL);
            return;
        }
        if (event.peer == current.peer) {
            current.stage_start = steady_clock::now();
            send_text(current.peer, hello_message(current.own_name, NO_CHARACTER));
            current.said_hello = true;
            watch_silence(event.peer);
        }
        break;
    case ENET_EVENT_TYPE_RECEIVE:
        if (event.peer == current.peer && current.state != LINK_ENDED) {
            current.last_heard = steady_clock::now();
            take_packet(event.packet->data, event.packet->dataLength);
        } else if (current.hosting && current.state == LINK_WAITING) {
            take_greeting(event.peer, event.packet->data, event.packet->dataLength);
        }
        enet_packet_destroy(event.packet);
        break;
    case ENET_EVENT_TYPE_DISCONNECT:
        if (event.peer != current.peer) return;
        current.peer = nullptr;
        if (current.state == LINK_ENDED) return;
        if (current.state == LINK_CONNECTING && event.data == REASON_NONE) {
            finish(END_NO_GAME);
        } else {
            finish(ending_for(event.data));
        }
        break;
    default:
        break;
    }
}

void limit_packets(ENetHost *host)
{
    host->maximumPacketSize = PACKET_LIMIT;
    host->maximumWaitingData = WAITING_DATA_LIMIT;
}

void start_connecting(const ENetAddress &address)
{
    current.host = enet_host_create(nullptr, 1, 1, INCOMING_BANDWIDTH, 0);
    if (current.host) {
        limit_packets(current.host);
        current.peer = enet_host_connect(current.host, &address, 1, 0);
    }
    if (!current.peer) {
        finish(END_NO_GAME);
        return;
    }
    enet_peer_timeout(current.peer, 0, CONNECT_LIMIT_MS, CONNECT_LIMIT_MS);
    current.stage_start = steady_clock::now();
}

// Hosting: every slot held by someone who is not the guest (a connection
// never finished, a peer that says nothing, one being sent away) is freed
// once it has been held for the hello's time.
void free_stale_slots()
{
    std::vector<steady_clock::time_point> &since_when = current.slot_taken_since;
    since_when.resize(current.host->peerCount);
    steady_clock::time_point now = steady_clock::now();
    for (std::size_t i = 0; i < current.host->peerCount; ++i) {
        ENetPeer *peer = &current.host->peers[i];
        if (peer->state == ENET_PEER_STATE_DISCONNECTED || peer == current.peer) {
            since_when[i] = steady_clock::time_point();
            continue;
        }
        if (since_when[i] == steady_clock::time_point()) {
            since_when[i] = now;
        } else if (since(since_when[i]) > GUEST_HELLO_LIMIT_MS) {
            // Told why when it is connected; a half-open connection, whose
            // address may be forged, is simply forgotten.
            if (peer->state == ENET_PEER_STATE_CONNECTED)
                enet_peer_disconnect_now(peer, REASON_REFUSED);
            else
                enet_peer_reset(peer);
            since_when[i] = steady_clock::time_point();
        }
    }
}

// The time-outs the game keeps itself: a connection that does not come, a
// hello that does not come, and silence (also ENet's own time-out).
void watch_time()
{
    if (current.state == LINK_CONNECTING && !current.lookup &&
        since(current.stage_start) > (current.said_hello ? HELLO_LIMIT_MS : CONNECT_LIMIT_MS)) {
        // Nobody answers, or something answers that does not say hello.
        if (current.peer) enet_peer_disconnect_now(current.peer, REASON_NONE);
        current.peer = nullptr;
        finish(END_NO_GAME);
        return;
    }
    if (current.hosting) free_stale_slots();
    if (current.state == LINK_OPEN && current.peer) {
        note_heard();
        if (since(current.last_heard) > SILENCE_LIMIT_MS) finish(END_GONE);
    }
}

// Whether the port could not be hosted for want of privileges (a port
// below 1024 for most users) rather than because it is in use: a socket of
// our own tries the same bind and tells which.
bool port_needs_privileges(int port)
{
    int fd = socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0) return false;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_ANY);
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    bool refused = bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0 && (errno == EACCES || errno == EPERM);
    close(fd);
    return refused;
}

}  // namespace

bool host_game(const std::string &name)
{
    close_link();
    current.hosting = true;
    current.own_name = usable_name(name);
    current.address = ":" + std::to_string(network_port);
    current.state = LINK_WAITING;
    ENetAddress address{};
    address.host = ENET_HOST_ANY;
    address.port = static_cast<enet_uint16>(network_port);
    if (start_enet()) current.host = enet_host_create(&address, MAX_PEERS, 1, INCOMING_BANDWIDTH, 0);
    if (!current.host) {
        finish(port_needs_privileges(network_port) ? END_PORT_PRIVILEGED : END_PORT_BUSY);
        return false;
    }
    limit_packets(current.host);
    return true;
}

void join_game(const peer_address &address, const std::string &name)
{
    close_link();
    current.hosting = false;
    current.own_name = usable_name(name);
    current.address = address_in_message(address);
    current.state = LINK_CONNECTING;
    current.stage_start = steady_clock::now();
    if (address.ipv6) {
        finish(END_IPV6);
        return;
    }
    if (!start_enet()) {
        finish(END_NO_GAME);
        return;
    }
    ENetAddress numeric{};
    numeric.port = static_cast<enet_uint16>(address.port);
    if (inet_pton(AF_INET, address.host.c_str(), &numeric.host) == 1) {
        start_connecting(numeric);
        return;
    }
    auto lookup = std::make_shared<name_lookup>();
    lookup->address.port = numeric.port;
    current.lookup = lookup;
    std::thread([lookup, host = address.host] {
        lookup->found = enet_address_set_host(&lookup->address, host.c_str()) == 0;
        lookup->done = true;
    }).detach();
}

void poll_link()
{
    if (current.state == LINK_CLOSED) return;
    if (current.lookup && current.lookup->done) {
        auto lookup = current.lookup;
        current.lookup.reset();
        if (current.state != LINK_CONNECTING) return;
        if (!lookup->found) {
            finish(END_NOT_FOUND);
            return;
        }
        start_connecting(lookup->address);
    }
    if (!current.host) return;
    if (current.state == LINK_ENDED) {
        // Let the farewell go out, then let go of the port.
        ENetEvent event;
        while (current.host && enet_host_service(current.host, &event, 0) > 0)
            if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
        if (since(current.ended_at) > static_cast<long long>(LINGER_MS)) {
            enet_host_destroy(current.host);
            current.host = nullptr;
            current.peer = nullptr;
        }
        return;
    }
    ENetEvent event;
    int serviced;
    while (current.host && current.state != LINK_ENDED && (serviced = enet_host_service(current.host, &event, 0)) > 0)
        take_event(event);
    if (current.state != LINK_ENDED) watch_time();
}

link_state link_status() { return current.state; }
bool link_is_host() { return current.hosting; }
link_end link_ending() { return current.ending; }
const std::string &peer_name() { return current.name; }
const std::string &link_address() { return current.address; }
void name_peer(const std::string &name) { current.shown_name = name; }

unsigned link_silence_ms()
{
    if (current.state != LINK_OPEN || !current.peer) return 0;
    return static_cast<unsigned>(since(current.last_heard));
}

std::string ending_text(link_end why)
{
    // The player knows the other side by the character it plays, not by
    // the login name in its hello.
    const std::string name = current.shown_name.empty() ? std::string("The other player") : current.shown_name;
    switch (why) {
    case END_NO_GAME: return "No game at " + current.address;
    case END_NOT_FOUND: return "Cannot find " + current.address;
    case END_IPV6: return "Kirr! reaches other computers over IPv4 only";
    case END_PORT_BUSY: return "Port " + std::to_string(network_port) + " is taken on this computer";
    case END_PORT_PRIVILEGED: return "Port " + std::to_string(network_port) + " needs privileges on this computer";
    case END_FULL: return "That game is already full";
    case END_OTHER_VERSION:
        if (current.peer_protocol > 0 && current.peer_protocol < PROTOCOL_VERSION)
            return "That computer runs an older version of Kirr!";
        if (current.peer_protocol > PROTOCOL_VERSION) return "That computer runs a newer version of Kirr!";
        return "That computer runs another version of Kirr!";
    case END_REFUSED: return "A message was refused; the network game is closed";
    case END_DISAGREE: return "The two games disagree; the match is stopped";
    case END_LEFT: return name + " has left the game";
    case END_GONE: return name + " is gone";
    default: return "";
    }
}

bool take_message(net_message &message)
{
    if (current.state != LINK_OPEN || current.inbox.empty()) return false;
    message = current.inbox.front();
    current.inbox.pop_front();
    // The guest's first choice of a character shows a game, not a stranger.
    if (message.kind == CHOOSE) current.guest_on_trial = false;
    return true;
}

void send_to_peer(const std::string &text)
{
    if (current.state != LINK_OPEN || !current.peer) return;
    send_text(current.peer, text);
    enet_host_flush(current.host);
}

void end_link(link_end why)
{
    if (current.state == LINK_ENDED || current.state == LINK_CLOSED) return;
    // A stranger that broke the rules before it chose a character is sent
    // away, and the host waits on for a real guest.
    if (current.hosting && current.guest_on_trial && why == END_REFUSED && current.peer) {
        refuse_guest(REASON_REFUSED);
        return;
    }
    if (current.peer) disconnect_with(current.peer, reason_for(why));
    finish(why);
}

void leave_link()
{
    if (current.state == LINK_ENDED || current.state == LINK_CLOSED) return;
    current.farewell = REASON_LEFT;
    if (current.peer && current.state == LINK_OPEN) {
        send_text(current.peer, leave_message());
        enet_peer_disconnect_later(current.peer, REASON_LEFT);
    } else if (current.peer) {
        enet_peer_disconnect(current.peer, REASON_LEFT);
    }
    // This side knows why it left: there is nothing to tell its player.
    finish(END_NONE);
}

void close_link()
{
    if (current.host) {
        // A farewell still on its way is sent once more, at once.
        if (current.peer && current.peer->state != ENET_PEER_STATE_DISCONNECTED)
            enet_peer_disconnect_now(current.peer, current.state == LINK_ENDED ? current.farewell : REASON_LEFT);
        enet_host_flush(current.host);
        enet_host_destroy(current.host);
    }
    current = network_link();
}

std::string local_addresses()
{
    std::string text;
    ifaddrs *list = nullptr;
    if (getifaddrs(&list) != 0) return text;
    for (ifaddrs *a = list; a; a = a->ifa_next) {
        if (!a->ifa_addr || a->ifa_addr->sa_family != AF_INET) continue;
        if ((a->ifa_flags & IFF_LOOPBACK) || !(a->ifa_flags & IFF_UP)) continue;
        char buffer[INET_ADDRSTRLEN];
        auto *in = reinterpret_cast<sockaddr_in *>(a->ifa_addr);
        if (!inet_ntop(AF_INET, &in->sin_addr, buffer, sizeof buffer)) continue;
        if (!text.empty()) text += "  ";
        text += buffer;
    }
    freeifaddrs(list);
    return text;
}

std::string local_player_name()
{
    const char *name = std::getenv("USER");
    if (!name || !*name) name = std::getenv("LOGNAME");
    if ((!name || !*name) && getpwuid(getuid())) name = getpwuid(getuid())->pw_name;
    return usable_name(name ? name : "");
}
