// SPDX-License-Identifier: GPL-3.0-or-later
// The address a player types to join a game: a name or a numeric address,
// with an optional port after a colon; a numeric IPv6 address goes in
// square brackets when a port follows it.
//   192.168.1.20   host.example.org:27711   [::1]:27710   ::1
#pragma once
#include <cstddef>
#include <string>

struct peer_address {
    std::string host;  // without brackets
    int port = 0;
    bool ipv6 = false;  // a numeric IPv6 address
};

// Reads a typed address; surrounding spaces are ignored, a missing port is
// `default_port`. False for anything that is not an address.
bool read_peer_address(const std::string &text, int default_port, peer_address &address);

// The address as it is shown to the player: "host:port", "[::1]:port".
std::string address_text(const peer_address &address);

// The address as a message names it: address_text, but one longer than
// SHOWN_ADDRESS_LIMIT characters keeps only its start and its end (the
// port), so that "Cannot find ..." fits the screen even in the widest
// letters.
constexpr std::size_t SHOWN_ADDRESS_LIMIT = 32;
std::string address_in_message(const peer_address &address);

// A port number as typed on the command line: 1 to 65535, digits only;
// false for anything else.
bool read_port(const std::string &text, int &port);
