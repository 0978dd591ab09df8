// SPDX-License-Identifier: GPL-3.0-or-later
// A scripted other side of a network game for the end-to-end tests: it
// speaks ENet and the game's messages, keeps its own board with the game's
// rules so that its moves carry true digests, and is driven line by line on
// standard input. What happens is printed a line each on standard output.
//
// Commands:
//   host PORT             listen on 127.0.0.1:PORT
//   connect PORT          connect to 127.0.0.1:PORT
//   send TEXT             send TEXT as it stands (\xNN for any byte)
//   send-size N           send N bytes of 'a'
//   play PLAYER MOVE      play MOVE ("c3", "Wc3") for PLAYER on the board
//                         kept here and send it with its number and digest
//   play-bad-digest PLAYER MOVE   the same with a digest that is wrong
//   new-match             the board and the move numbers start again
//   mute / unmute         stop and start answering anything (silence)
//   plan N                print "plan" and N moves of a game nobody wins,
//                         each the nearest cell to a1 that keeps it going
//   disconnect [DATA]     an ENet disconnect carrying DATA (0 by default)
//   quit
// Output:
//   listening PORT | connected | received TEXT | disconnected DATA
//   board DIGEST (after each move, played or received)
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <enet/enet.h>
#include <iostream>
#include <poll.h>
#include <string>
#include <unistd.h>

#include "net/protocol.h"

namespace {

ENetHost *host = nullptr;
ENetPeer *peer = nullptr;
board_state board;
int moves = 0;
bool muted = false;

void say(const std::string &line)
{
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

void send(const std::string &bytes)
{
    if (!peer) return;
    enet_peer_send(peer, 0, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
    enet_host_flush(host);
}

std::string unescaped(const std::string &text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 3 < text.size() && text[i + 1] == 'x') {
            out += static_cast<char>(std::strtol(text.substr(i + 2, 2).c_str(), nullptr, 16));
            i += 3;
        } else {
            out += text[i];
        }
    }
    return out;
}

void play(const std::string &args, bool bad_digest)
{
    int player = std::atoi(args.c_str());
    board_move move;
    if (!read_move(args.substr(args.find(' ') + 1), move)) {
        say("error bad move");
        return;
    }
    play_move(board, player, move);
    ++moves;
    std::uint64_t digest = board_digest(board) ^ (bad_digest ? 1 : 0);
    send(move_message(moves, move, digest));
    say("board " + std::to_string(board_digest(board)));
}

// A move the game sent is played on the board kept here for the player
// who is not the one this side plays: the other one of the pair.
void take_received(const std::string &text)
{
    net_message m;
    if (read_message(text.data(), text.size(), m) == MESSAGE_READ && m.kind == MOVE) {
        int player = moves % 2 == 0 ? 1 : 2;  // player 1 makes the odd moves
        play_move(board, player, m.move);
        ++moves;
        say(board_digest(board) == m.digest ? "digest ok" : "digest wrong");
    }
}

void service()
{
    if (!host || muted) return;
    ENetEvent e;
    while (enet_host_service(host, &e, 0) > 0) {
        if (e.type == ENET_EVENT_TYPE_CONNECT) {
            peer = e.peer;
            enet_peer_timeout(peer, 0, 60000, 60000);
            say("connected");
        } else if (e.type == ENET_EVENT_TYPE_RECEIVE) {
            std::string text(reinterpret_cast<char *>(e.packet->data), e.packet->dataLength);
            enet_packet_destroy(e.packet);
            say("received " + text);
            take_received(text);
        } else if (e.type == ENET_EVENT_TYPE_DISCONNECT) {
            say("disconnected " + std::to_string(e.data));
            peer = nullptr;
        }
    }
}

// Moves for a long match played with few key presses: each is the piece
// nearest to the cursor's start (a1) after which nobody has won.
void print_plan(int count)
{
    board_state b;
    empty_board(b);
    std::string text = "plan";
    for (int n = 0; n < count; ++n) {
        int player = n % 2 == 0 ? 1 : 2;
        int best = -1;
        for (int cell = 0; cell < CELLS; ++cell) {
            if (!may_drop_piece(b, cell)) continue;
            board_state after = b;
            if (play_move(after, player, {cell, false}) == 0) continue;
            if (best < 0 || cell_column(cell) + cell_row(cell) < cell_column(best) + cell_row(best)) best = cell;
        }
        if (best < 0) break;
        play_move(b, player, {best, false});
        text += " " + move_text({best, false});
    }
    say(text);
}

bool run(const std::string &line)
{
    std::string verb = line.substr(0, line.find(' '));
    std::string rest = line.find(' ') == std::string::npos ? "" : line.substr(line.find(' ') + 1);
    if (verb == "host" || verb == "connect") {
        ENetAddress a{};
        enet_address_set_host_ip(&a, "127.0.0.1");
        a.port = static_cast<enet_uint16>(std::atoi(rest.c_str()));
        if (verb == "host") {
            host = enet_host_create(&a, 4, 1, 0, 0);
            say(host ? "listening " + rest : "error cannot listen");
        } else {
            host = enet_host_create(nullptr, 1, 1, 0, 0);
            peer = enet_host_connect(host, &a, 1, 0);
        }
    } else if (verb == "send") {
        send(unescaped(rest));
    } else if (verb == "send-size") {
        send(std::string(std::atoi(rest.c_str()), 'a'));
    } else if (verb == "play" || verb == "play-bad-digest") {
        play(rest, verb == "play-bad-digest");
    } else if (verb == "new-match") {
        empty_board(board);
        moves = 0;
    } else if (verb == "mute") {
        muted = true;
    } else if (verb == "unmute") {
        muted = false;
    } else if (verb == "disconnect") {
        if (peer) enet_peer_disconnect(peer, static_cast<enet_uint32>(std::atoi(rest.c_str())));
    } else if (verb == "plan") {
        print_plan(std::atoi(rest.c_str()));
    } else if (verb == "quit") {
        return false;
    }
    return true;
}

}  // namespace

int main()
{
    if (enet_initialize() != 0) return 1;
    empty_board(board);
    std::string pending;
    for (;;) {
        service();
        pollfd in{STDIN_FILENO, POLLIN, 0};
        if (poll(&in, 1, 5) > 0) {
            char buffer[4096];
            ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
            if (n <= 0) break;
            pending.append(buffer, static_cast<std::size_t>(n));
            std::size_t end;
            while ((end = pending.find('\n')) != std::string::npos) {
                std::string line = pending.substr(0, end);
                pending.erase(0, end + 1);
                if (!run(line)) {
                    if (host) enet_host_destroy(host);
                    return 0;
                }
            }
        }
    }
    if (host) enet_host_destroy(host);
    return 0;
}
