// SPDX-License-Identifier: GPL-3.0-or-later
// The messages two games exchange over the network: short lines of text,
// one a packet. Reading is strict: a message is at most MAX_MESSAGE_SIZE
// bytes of printable ASCII, its words are separated by single spaces, and
// every word must have exactly the form its place asks for; anything else
// is refused whole.
//
//   hello <protocol> <game version> <name> <character or ->
//   choose <character 0..3>
//   move <number from 1> <move: c3 or Wc3> <board digest, 16 hex digits>
//   cursor <number of the move being chosen> <cell: c3>
//   leave
//   rematch
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "rules/notation.h"
#include "rules/rules.h"

// 2: the cursor message, so that the other screen follows the mover's
// cursor as it moves.
constexpr int PROTOCOL_VERSION = 2;
constexpr const char *GAME_VERSION = "1.0";
constexpr int DEFAULT_PORT = 27710;
constexpr std::size_t MAX_MESSAGE_SIZE = 64;
constexpr std::size_t MAX_NAME_SIZE = 16;
constexpr int MAX_MOVE_NUMBER = 99999;
constexpr int NO_CHARACTER = -1;

enum message_kind { HELLO, CHOOSE, MOVE, LEAVE, REMATCH, CURSOR };

struct net_message {
    message_kind kind = LEAVE;
    int protocol = 0;           // hello
    std::string game_version;   // hello
    std::string name;           // hello
    int character = NO_CHARACTER;  // hello (NO_CHARACTER for "-"), choose
    int number = 0;             // move, cursor
    board_move move{0, false};  // move; cursor (its cell, never a wall)
    std::uint64_t digest = 0;   // move
};

enum message_reading {
    MESSAGE_READ,
    MESSAGE_MALFORMED,
    // A hello whose protocol or game version is not ours: the rest of it
    // may follow other rules, so it is not read further; only its protocol
    // is kept in the message.
    MESSAGE_OTHER_VERSION,
};

// Reads one message from the bytes of a packet.
message_reading read_message(const void *data, std::size_t size, net_message &message);

// The text of each message, ready to send.
std::string hello_message(const std::string &name, int character);
std::string choose_message(int character);
std::string move_message(int number, board_move move, std::uint64_t digest);
std::string leave_message();
std::string rematch_message();
// Where the mover's cursor stands while it chooses move `number`.
std::string cursor_message(int number, int cell);

// A digest of everything the rules keep about a board: both games compute
// it after each move and the mover sends it with the move, so any
// difference between the two boards is noticed at the move that made it.
// FNV-1a over the values in a fixed order, independent of the machine's
// byte order and of the struct's layout.
std::uint64_t board_digest(const board_state &b);

// Whether the other computer's move message fits the match as it stands
// here: the next move by number (`next_number`), one the rules allow
// `player` on `board`, and leaving a board with the digest it came with.
bool remote_move_agrees(const board_state &board, int player, int next_number, const net_message &message);

// A player's name as it may travel in a hello: letters, digits, ".", "_"
// and "-", at most MAX_NAME_SIZE of them; anything else is dropped, and an
// empty result becomes "Player".
std::string usable_name(const std::string &wanted);
