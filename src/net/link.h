// SPDX-License-Identifier: GPL-3.0-or-later
// The one connection of a network game, over ENet (UDP with ordered,
// reliable delivery and keep-alives). Nothing here ever waits: every call
// returns at once, and poll_link, called from the game's waiting loops,
// moves packets in and out. The handshake (both hellos, the version check,
// the refusal of a second guest) happens in here; the screens then take
// the messages of the game in order with take_message.
#pragma once
#include <string>

#include "net/address.h"
#include "net/protocol.h"

// The port a game is hosted on and joined at when the address names none;
// "-port N" on the command line changes it for one run.
extern int network_port;

enum link_state {
    LINK_CLOSED,      // no network game
    LINK_WAITING,     // hosting, no guest yet (also again after a stranger
                      // was sent away before it chose a character)
    LINK_CONNECTING,  // joining: finding the address, connecting, hello
    LINK_OPEN,        // both hellos exchanged: the game goes on
    LINK_ENDED,       // over; link_ending tells why
};

enum link_end {
    END_NONE,
    END_NO_GAME,        // nobody answered at the address
    END_NOT_FOUND,      // the name could not be resolved
    END_IPV6,           // a numeric IPv6 address: this transport is IPv4 only
    END_PORT_BUSY,      // hosting: the port is taken on this computer
    END_FULL,           // the host has a guest already
    END_OTHER_VERSION,  // the two games differ in version
    END_REFUSED,        // a message broke the rules, ours or theirs
    END_DISAGREE,       // the two boards differ
    END_LEFT,           // the other player left
    END_GONE,           // nothing heard for the time-out
    END_PORT_PRIVILEGED,  // hosting: the port may only be bound with privileges
};

// Nothing heard from the other side for this long ends the game.
constexpr unsigned SILENCE_LIMIT_MS = 10000;
// A joining game waits this long for the host's answer to its hello.
constexpr unsigned HELLO_LIMIT_MS = 5000;
// A host gives whoever connects this long to finish connecting and say
// hello before its slot is freed.
constexpr long long GUEST_HELLO_LIMIT_MS = 2000;
// Validated messages waiting for the screens; more than this is a flood.
constexpr int INBOX_LIMIT = 64;

// Starts hosting on network_port; false (and LINK_ENDED) when it cannot.
bool host_game(const std::string &name);
// Starts joining the address. Resolving a name happens beside the game,
// so this returns at once.
void join_game(const peer_address &address, const std::string &name);
// Moves packets in and out and looks after time-outs; cheap when closed.
void poll_link();

link_state link_status();
// Whether this side hosts the game (player 1 in its first match).
bool link_is_host();
link_end link_ending();
// The other player's name from its hello ("" before it).
const std::string &peer_name();
// Milliseconds since anything at all (a message or ENet's own keep-alive)
// came from the other side; 0 without an open link.
unsigned link_silence_ms();
// The name the messages give the other player from now on: the character
// it plays ("The other player" until it is known; the login name in its
// hello means nothing to the person here).
void name_peer(const std::string &name);
// What the address was, for messages.
const std::string &link_address();
// The plain sentence shown to the player for an ending.
std::string ending_text(link_end why);

// The next message of the game, once the link is open: choose, move or
// rematch (a hello or a leave is handled in here). False when none waits.
bool take_message(net_message &message);
// Sends a message of the game to the other side.
void send_to_peer(const std::string &text);

// Ends the game because of something the other side sent or did: it is
// told why, and the link ends with that reason.
void end_link(link_end why);
// This player leaves: the other side gets a leave and the link ends (with
// nothing to tell this side's player).
void leave_link();
// Forgets the link entirely (after its ending was shown).
void close_link();

// The addresses of this computer that others may reach it at (IPv4, not
// the loopback).
std::string local_addresses();
// The name this player is known by: the login name, made usable.
std::string local_player_name();
