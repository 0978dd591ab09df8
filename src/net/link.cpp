// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/link.h"

#include <arpa/inet.h>
#include <atomic>
#include <cstdlib>
#include <deque>
#include <enet/enet.h>
#include <ifaddrs.h>
#include <memory>
#include <net/if.h>
#include <pwd.h>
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
constexpr int MAX_PEERS = 4;  // the guest and a few to refuse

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
    enet_uint32 stage_start = 0;  // when connecting or the hello began
    enet_uint32 ended_at = 0;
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

// Milliseconds since a moment of ENet's clock, which wraps around.
enet_uint32 since(enet_uint32 moment) { return enet_time_get() - moment; }

void send_text(ENetPeer *peer, const std::string &text)
{
    ENetPacket *packet = enet_packet_create(text.data(), text.size(), ENET_PACKET_FLAG_RELIABLE);
    if (packet && enet_peer_send(peer, 0, packet) != 0) enet_packet_destroy(packet);
}

void watch_silence(ENetPeer *peer) { enet_peer_timeout(peer, 0, SILENCE_LIMIT_MS, SILENCE_LIMIT_MS); }

void finish(link_end why)
{
    if (current.state == LINK_ENDED || current.state == LINK_CLOSED) return;
    current.state = LINK_ENDED;
    current.ending = why;
    current.ended_at = enet_time_get();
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

// The host drops a guest that did not finish its hello and waits for the
// next one.
void refuse_guest(disconnect_reason reason)
{
    disconnect_with(current.peer, reason);
    current.peer = nullptr;
    current.name.clear();
    current.state = LINK_WAITING;
}

void take_hello(const net_message &m)
{
    current.name = m.name;
    if (current.hosting) send_text(current.peer, hello_message(current.own_name, NO_CHARACTER));
    current.state = LINK_OPEN;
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
        disconnect_reason reason = reading == MESSAGE_OTHER_VERSION ? REASON_OTHER_VERSION : REASON_REFUSED;
        link_end why = reading == MESSAGE_OTHER_VERSION ? END_OTHER_VERSION : END_REFUSED;
        if (current.hosting) {
            refuse_guest(reason);
        } else {
            disconnect_with(current.peer, reason);
            finish(why);
        }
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
            if (current.peer || current.state != LINK_WAITING) {
                disconnect_with(event.peer, REASON_FULL);
                return;
            }
            current.peer = event.peer;
            current.stage_start = enet_time_get();
        } else if (event.peer == current.peer) {
            current.stage_start = enet_time_get();
            send_text(current.peer, hello_message(current.own_name, NO_CHARACTER));
            current.said_hello = true;
        }
        watch_silence(event.peer);
        break;
    case ENET_EVENT_TYPE_RECEIVE:
        if (event.peer == current.peer && current.state != LINK_ENDED)
            take_packet(event.packet->data, event.packet->dataLength);
        enet_packet_destroy(event.packet);
        break;
    case ENET_EVENT_TYPE_DISCONNECT:
        if (event.peer != current.peer) return;
        current.peer = nullptr;
        if (current.state == LINK_ENDED) return;
        if (current.hosting && current.state == LINK_WAITING) {
            current.name.clear();  // a guest that left during its hello
        } else if (current.state == LINK_CONNECTING && event.data == REASON_NONE) {
            finish(END_NO_GAME);
        } else {
            finish(ending_for(event.data));
        }
        break;
    default:
        break;
    }
}

void start_connecting(const ENetAddress &address)
{
    current.host = enet_host_create(nullptr, 1, 1, 0, 0);
    if (current.host) current.peer = enet_host_connect(current.host, &address, 1, 0);
    if (!current.peer) {
        finish(END_NO_GAME);
        return;
    }
    enet_peer_timeout(current.peer, 0, CONNECT_LIMIT_MS, CONNECT_LIMIT_MS);
    current.stage_start = enet_time_get();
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
    if (current.state == LINK_WAITING && current.peer && since(current.stage_start) > HELLO_LIMIT_MS) {
        refuse_guest(REASON_REFUSED);
        return;
    }
    if (current.state == LINK_OPEN && current.peer && since(current.peer->lastReceiveTime) > SILENCE_LIMIT_MS)
        finish(END_GONE);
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
    if (start_enet()) current.host = enet_host_create(&address, MAX_PEERS, 1, 0, 0);
    if (!current.host) {
        finish(END_PORT_BUSY);
        return false;
    }
    return true;
}

void join_game(const peer_address &address, const std::string &name)
{
    close_link();
    current.hosting = false;
    current.own_name = usable_name(name);
    current.address = address_text(address);
    current.state = LINK_CONNECTING;
    current.stage_start = enet_time_get();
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
        if (since(current.ended_at) > LINGER_MS) {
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
    return since(current.peer->lastReceiveTime);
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
