// SPDX-License-Identifier: GPL-3.0-or-later
// The network messages: what is read, what is refused, and that what one
// game writes the other reads back the same.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "net/protocol.h"

namespace {

// Passes the string's data and its size rather than a C string, so an embedded NUL byte stays part
// of the text and reaches the reader.
message_reading read_text(const std::string &text, net_message &m) { return read_message(text.data(), text.size(), m); }

// Builds a board from an emptied one by playing each (player, move) pair in the order given.
board_state board_after(std::initializer_list<std::pair<int, board_move>> moves)
{
    board_state b;
    empty_board(b);
    for (auto [player, move] : moves) play_move(b, player, move);
    return b;
}

TEST(NetMessages, EveryWellFormedMessageIsRead)
{
    net_message m;
    // A hello carries the protocol, the game version, the name and the character, with '-' read as
    // NO_CHARACTER.
    ASSERT_EQ(read_text("hello 2 1.0 alice -", m), MESSAGE_READ);
    EXPECT_EQ(m.kind, HELLO);
    EXPECT_EQ(m.protocol, 2);
    EXPECT_EQ(m.game_version, "1.0");
    EXPECT_EQ(m.name, "alice");
    EXPECT_EQ(m.character, NO_CHARACTER);

    // Names may mix letters, digits, '_', '.' and '-', and 3 is the highest character read, since
    // 4 is refused below.
    ASSERT_EQ(read_text("hello 2 1.0 Bob_2.x-y 3", m), MESSAGE_READ);
    EXPECT_EQ(m.name, "Bob_2.x-y");
    EXPECT_EQ(m.character, 3);

    ASSERT_EQ(read_text("choose 2", m), MESSAGE_READ);
    EXPECT_EQ(m.kind, CHOOSE);
    EXPECT_EQ(m.character, 2);

    // Traced: 'W' marks a wall, 'f' is column 5 counting 'a' as 0, '4' is row 3 counting '1' as 0,
    // and the 16 lowercase hex digits become the 64-bit digest.
    ASSERT_EQ(read_text("move 17 Wf4 0123456789abcdef", m), MESSAGE_READ);
    EXPECT_EQ(m.kind, MOVE);
    EXPECT_EQ(m.number, 17);
    EXPECT_EQ(m.move.cell, cell_index(5, 3));
    EXPECT_TRUE(m.move.wall);
    EXPECT_EQ(m.digest, 0x0123456789abcdefull);

    // With no 'W' the move is a plain piece, 'a1' is cell 0, and sixteen 'f' digits fill every bit
    // of the digest.
    ASSERT_EQ(read_text("move 1 a1 ffffffffffffffff", m), MESSAGE_READ);
    EXPECT_EQ(m.move.cell, 0);
    EXPECT_FALSE(m.move.wall);
    EXPECT_EQ(m.digest, ~0ull);

    // A cursor has a number and a cell but no digest.
    ASSERT_EQ(read_text("cursor 3 e2", m), MESSAGE_READ);
    EXPECT_EQ(m.kind, CURSOR);
    EXPECT_EQ(m.number, 3);
    EXPECT_EQ(m.move.cell, cell_index(4, 1));
    EXPECT_FALSE(m.move.wall);

    ASSERT_EQ(read_text("leave", m), MESSAGE_READ);
    EXPECT_EQ(m.kind, LEAVE);
    ASSERT_EQ(read_text("rematch", m), MESSAGE_READ);
    EXPECT_EQ(m.kind, REMATCH);
}

TEST(NetMessages, AnythingElseIsRefusedWhole)
{
    // Spacing must be exact, keywords lowercase, numbers free of leading zeros, characters 0 to 3,
    // columns 'a' to 'f', rows 1 to 4, move numbers from 1 to below 100000, and the digest exactly
    // 16 lowercase hex digits.
    const char *refused[] = {
        "",
        " ",
        "leave ",
        " leave",
        "leave now",
        "LEAVE",
        "rematch 1",
        "hello",
        "hello 2",
        "hello 2 1.0",
        "hello 2 1.0 alice",
        "hello 2 1.0 alice - extra",
        "hello 2 1.0 al ice -",
        "hello 2 1.0 alice 4",
        "hello 2 1.0 alice -1",
        "hello 2 1.0 alice 01",
        "hello 2 1.0 al/ice -",
        "hello 2 1.0 abcdefghijklmnopq -",  // 17 characters
        "hello 02 1.0 alice -",
        "hello 2 .1 alice -",
        "hello x 1.0 alice -",
        "hello  1 1.0 alice -",
        "choose",
        "choose 4",
        "choose -1",
        "choose 1 2",
        "choose a",
        "choose 00",
        "move 1 c3",
        "move 0 c3 0123456789abcdef",
        "move 01 c3 0123456789abcdef",
        "move 100000 c3 0123456789abcdef",
        "move -1 c3 0123456789abcdef",
        "move 1 g1 0123456789abcdef",
        "move 1 a0 0123456789abcdef",
        "move 1 a5 0123456789abcdef",
        "move 1 wc3 0123456789abcdef",
        "move 1 C3 0123456789abcdef",
        "move 1 WWc3 0123456789abcdef",
        "move 1 c3 0123456789ABCDEF",
        "move 1 c3 0123456789abcde",
        "move 1 c3 0123456789abcdef0",
        "move 1 c3 0123456789abcdeg",
        "move 1 c3 0123456789abcdef x",
        "cursor",
        "cursor 1",
        "cursor c3",
        "cursor c3 1",
        "cursor 0 c3",
        "cursor 01 c3",
        "cursor 100000 c3",
        "cursor 1 Wc3",  // a cursor stands on a cell; the wall is the drop's
        "cursor 1 g1",
        "cursor 1 a5",
        "cursor 1 C3",
        "cursor 1 c3 c4",
        "cursor 1  c3",
        "cursor 1 c3 0123456789abcdef",
        "quit",
        "save kirr.ini",
        "set MIDI 0",
    };
    for (const char *text : refused) {
        net_message m;
        // The kind is preset to a value no refused text could hold, so a reader that wrote into
        // the result before refusing shows up as a changed kind.
        m.kind = REMATCH;
        EXPECT_EQ(read_text(text, m), MESSAGE_MALFORMED) << '"' << text << '"';
        EXPECT_EQ(m.kind, REMATCH) << "a refused message changed the result: " << text;
    }
}

TEST(NetMessages, ControlBytesLongMessagesAndBytesAboveAsciiAreRefused)
{
    net_message m;
    // The explicit length keeps the trailing NUL, which a string literal alone would end at.
    const std::string with_nul("leave\0", 6);
    EXPECT_EQ(read_text(with_nul, m), MESSAGE_MALFORMED);
    EXPECT_EQ(read_text("leave\n", m), MESSAGE_MALFORMED);
    EXPECT_EQ(read_text("choose\t1", m), MESSAGE_MALFORMED);
    // Bytes above ASCII and the DEL byte are refused inside a name.
    EXPECT_EQ(read_text("hello 2 1.0 \xc3\xa9mile -", m), MESSAGE_MALFORMED);
    EXPECT_EQ(read_text("hello 2 1.0 \x7f -", m), MESSAGE_MALFORMED);

    // The longest message there may be is read; one byte more is not.
    std::string longest = "hello 2 1.0 " + std::string(MAX_NAME_SIZE, 'n') + " 3";
    // Guards the test itself: if the longest hello ever outgrew MAX_MESSAGE_SIZE, the READ
    // expected next would prove nothing.
    ASSERT_LE(longest.size(), MAX_MESSAGE_SIZE);
    EXPECT_EQ(read_text(longest, m), MESSAGE_READ);
    std::string padded = "move 1 c3 0123456789abcdef";
    // Pads to exactly MAX_MESSAGE_SIZE + 1 bytes, since the padding is the limit minus the current
    // size plus one.
    padded += std::string(MAX_MESSAGE_SIZE - padded.size() + 1, ' ');
    EXPECT_EQ(read_text(padded, m), MESSAGE_MALFORMED);
    // A megabyte of letters must be refused as well, however far past the limit it runs.
    std::string huge(1 << 20, 'a');
    EXPECT_EQ(read_text(huge, m), MESSAGE_MALFORMED);
}

TEST(NetMessages, AnotherVersionIsToldApartFromNonsense)
{
    net_message m;
    // A differing protocol gives OTHER_VERSION rather than MALFORMED, and the protocol number is
    // still stored in the result.
    EXPECT_EQ(read_text("hello 1 1.0 alice -", m), MESSAGE_OTHER_VERSION);
    EXPECT_EQ(m.protocol, 1);  // an older game: its protocol is told
    EXPECT_EQ(read_text("hello 3 1.0 alice -", m), MESSAGE_OTHER_VERSION);
    EXPECT_EQ(m.protocol, 3);
    // A differing game version alone is enough to give OTHER_VERSION.
    EXPECT_EQ(read_text("hello 2 1.1 alice -", m), MESSAGE_OTHER_VERSION);
    // Another version may say more or other things after its versions.
    EXPECT_EQ(read_text("hello 2 2.0 whatever follows in version two", m), MESSAGE_OTHER_VERSION);
    // A hello cut off before its versions, or whose game version is not written as a version, is
    // still nonsense.
    EXPECT_EQ(read_text("hello 2", m), MESSAGE_MALFORMED);
    EXPECT_EQ(read_text("hello 1 one alice -", m), MESSAGE_MALFORMED);
}

TEST(NetMessages, WhatOneGameWritesTheOtherReads)
{
    net_message m;
    ASSERT_EQ(read_text(hello_message("carol", 1), m), MESSAGE_READ);
    EXPECT_EQ(m.name, "carol");
    EXPECT_EQ(m.character, 1);
    // An empty name is written as "Player", the same fallback that usable_name gives.
    ASSERT_EQ(read_text(hello_message("", NO_CHARACTER), m), MESSAGE_READ);
    EXPECT_EQ(m.name, "Player");
    EXPECT_EQ(m.character, NO_CHARACTER);

    for (int k = 0; k < 4; ++k) {
        ASSERT_EQ(read_text(choose_message(k), m), MESSAGE_READ);
        EXPECT_EQ(m.character, k);
    }
    // Every cell, with and without a wall, at the largest move number is the longest move text,
    // and it must fit the message limit and read back unchanged.
    for (int cell = 0; cell < CELLS; ++cell)
        for (bool wall : {false, true}) {
            // Multiplying by cell + 1 gives each cell its own digest.
            std::uint64_t digest = 0x9e3779b97f4a7c15ull * static_cast<unsigned>(cell + 1);
            std::string text = move_message(MAX_MOVE_NUMBER, {cell, wall}, digest);
            ASSERT_LE(text.size(), MAX_MESSAGE_SIZE);
            ASSERT_EQ(read_text(text, m), MESSAGE_READ) << text;
            EXPECT_EQ(m.number, MAX_MOVE_NUMBER);
            EXPECT_EQ(m.move.cell, cell);
            EXPECT_EQ(m.move.wall, wall);
            EXPECT_EQ(m.digest, digest);
        }
    // Cursors carry only a cell, so no wall case is tried.
    for (int cell = 0; cell < CELLS; ++cell) {
        std::string text = cursor_message(MAX_MOVE_NUMBER, cell);
        ASSERT_LE(text.size(), MAX_MESSAGE_SIZE);
        ASSERT_EQ(read_text(text, m), MESSAGE_READ) << text;
        EXPECT_EQ(m.kind, CURSOR);
        EXPECT_EQ(m.number, MAX_MOVE_NUMBER);
        EXPECT_EQ(m.move.cell, cell);
    }
    ASSERT_EQ(read_text(leave_message(), m), MESSAGE_READ);
    EXPECT_EQ(m.kind, LEAVE);
    ASSERT_EQ(read_text(rematch_message(), m), MESSAGE_READ);
    EXPECT_EQ(m.kind, REMATCH);
}

TEST(NetMessages, NamesAreMadeSafeToSend)
{
    EXPECT_EQ(usable_name("alice"), "alice");
    // Space and slashes are dropped while dots stay, so "Jean Luc/../x" becomes "JeanLuc..x".
    EXPECT_EQ(usable_name("Jean Luc/../x"), "JeanLuc..x");
    // A long name is cut to MAX_NAME_SIZE characters.
    EXPECT_EQ(usable_name(std::string(40, 'z')), std::string(MAX_NAME_SIZE, 'z'));
    // When nothing sendable is left, the name falls back to "Player".
    EXPECT_EQ(usable_name("\xc3\xa9\t "), "Player");
}

TEST(BoardDigest, EveryPartOfTheBoardCounts)
{
    // Player 1 holds cell (1,1) and player 2 holds (4,2); each case below changes one field of a
    // copy of this board.
    board_state start = board_after({{1, {cell_index(1, 1), false}}, {2, {cell_index(4, 2), false}}});
    std::uint64_t base = board_digest(start);
    EXPECT_EQ(board_digest(start), base);

    board_state b = start;
    b.board[cell_index(5, 3)] = 1;
    EXPECT_NE(board_digest(b), base);
    b = start;
    b.owned_count[1][cell_index(1, 1)] = 0;
    // The count of pieces on the board stays the same and only the owner changes, so the digest
    // must tell owners apart.
    b.owned_count[2][cell_index(1, 1)] = 1;  // the same pieces, another owner
    EXPECT_NE(board_digest(b), base);
    b = start;
    --b.walls_left[2];
    EXPECT_NE(board_digest(b), base);
    b = start;
    ++b.score[1];
    EXPECT_NE(board_digest(b), base);
    b = start;
    // The scores and wall counts are moved between the players, so the digest must depend on which
    // player holds them.
    std::swap(b.score[1], b.score[2]);
    std::swap(b.walls_left[1], b.walls_left[2]);
    b.walls_left[1] = 2;
    EXPECT_NE(board_digest(b), base);
}

TEST(BoardDigest, TheSameMovesGiveTheSameDigestWhateverTheMemoryHeld)
{
    // Two boards filled from different garbage end equal after the same moves.
    board_state a, b;
    // Different byte patterns under each board mean that equal digests show empty_board and
    // play_move set everything the digest reads.
    std::memset(&a, 0x5a, sizeof a);
    std::memset(&b, 0xa5, sizeof b);
    empty_board(a);
    empty_board(b);
    for (board_state *x : {&a, &b}) {
        play_move(*x, 1, {0, false});
        play_move(*x, 2, {cell_index(5, 3), false});
        play_move(*x, 1, {0, false});  // the corner explodes
        play_move(*x, 1, {cell_index(3, 0), true});
    }
    EXPECT_EQ(board_digest(a), board_digest(b));
    // A digest is not the same for the empty board and the board after a move.
    board_state empty;
    empty_board(empty);
    EXPECT_NE(board_digest(empty), board_digest(a));
}

// The other computer's move is taken only when it is the next by number,
// one the rules allow, and the board it leaves has the digest it came with.
TEST(RemoteMove, TakenOnlyWhenItAgreesWithTheBoardHere)
{
    // Moves 1 and 2 are already played, so the message for player 1 is number 3, and its digest is
    // that of the board after the move.
    board_state board = board_after({{1, {cell_index(1, 1), false}}, {2, {cell_index(4, 2), false}}});
    board_state after = board;
    play_move(after, 1, {cell_index(2, 2), false});
    net_message good;
    good.kind = MOVE;
    good.number = 3;
    good.move = {cell_index(2, 2), false};
    good.digest = board_digest(after);
    EXPECT_TRUE(remote_move_agrees(board, 1, 3, good));

    struct refused {
        const char *why;
        net_message message;
        int player;
    };
    std::vector<refused> cases;
    // Each case copies the good message, applies one change and records the player who is said to
    // send it, player 1 unless given.
    auto with = [&](const char *why, auto change, int player = 1) {
        net_message m = good;
        change(m);
        cases.push_back({why, m, player});
    };
    with("another digest", [](net_message &m) { m.digest ^= 1; });
    with("the digest of the board before the move", [&](net_message &m) { m.digest = board_digest(board); });
    // The same cell played by player 2 leaves a different board, so the digest must depend on who
    // moved.
    with("the digest of the move played by the other side", [&](net_message &m) {
        board_state theirs = board;
        play_move(theirs, 2, m.move);
        m.digest = board_digest(theirs);
    });
    with("a move number skipped", [](net_message &m) { m.number = 4; });
    with("a move number again", [](net_message &m) { m.number = 2; });
    // Cell (4,2) holds player 2's piece, and the rules do not let player 1 put a wall there.
    with("a wall on the opponent's piece", [](net_message &m) { m.move = {cell_index(4, 2), true}; });
    // CELLS is one past the last cell index.
    with("a cell off the board", [](net_message &m) { m.move = {CELLS, false}; });
    with("no move at all", [](net_message &m) { m.kind = CHOOSE; });
    for (const refused &r : cases) EXPECT_FALSE(remote_move_agrees(board, r.player, 3, r.message)) << r.why;
}

}  // namespace
