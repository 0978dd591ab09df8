// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/protocol.h"

#include <cstdio>
#include <vector>

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_name_character(char c)
{
    // The same character set usable_name keeps, so any name it builds (nonempty, at most
    // MAX_NAME_SIZE long) also passes is_name on the other side.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || is_digit(c) || c == '.' || c == '_' || c == '-';
}

// The words of a message: split at single spaces. An empty word (two
// spaces, or a space at either end) makes the whole message malformed.
bool split_words(const std::string &text, std::vector<std::string> &words)
{
    std::size_t start = 0;
    for (;;) {
        std::size_t space = text.find(' ', start);
        std::string word = text.substr(start, space == std::string::npos ? std::string::npos : space - start);
        // An empty word means two spaces in a row or a space at either end; for example "a  b"
        // yields "a" and then an empty word at the second space, so the whole text is refused.
        if (word.empty()) return false;
        words.push_back(word);
        if (space == std::string::npos) return true;
        start = space + 1;
    }
}

// A decimal number from `lowest` to `highest`, without sign or leading
// zeros.
bool read_number(const std::string &word, int lowest, int highest, int &value)
{
    // Nine digits at most keeps n below 10^9, so the long long never overflows and the cast to int
    // is exact for any range given; "0" alone passes, "07" does not.
    if (word.empty() || word.size() > 9 || (word.size() > 1 && word[0] == '0')) return false;
    long long n = 0;
    for (char c : word) {
        if (!is_digit(c)) return false;
        n = n * 10 + (c - '0');
    }
    if (n < lowest || n > highest) return false;
    value = static_cast<int>(n);
    return true;
}

bool read_character(const std::string &word, int &character)
{
    return read_number(word, 0, 3, character);
}

// A game version: digits and dots, at most 8 of them, starting and ending
// with a digit.
bool is_version(const std::string &word)
{
    // For example "1.0" passes, while ".1" and "1." fail the first or last digit test.
    if (word.empty() || word.size() > 8 || !is_digit(word.front()) || !is_digit(word.back())) return false;
    for (char c : word)
        if (!is_digit(c) && c != '.') return false;
    return true;
}

bool is_name(const std::string &word)
{
    if (word.empty() || word.size() > MAX_NAME_SIZE) return false;
    for (char c : word)
        if (!is_name_character(c)) return false;
    return true;
}

// A move in the notation's own written form only ("c3", "Wc3"): the
// notation reads other cases and spaces too, the network does not.
bool read_exact_move(const std::string &word, board_move &move)
{
    board_move read;
    // The round trip through move_text accepts only the exact form this side would write, so a
    // word that read_move would accept in another case or spelling is refused here.
    if (!read_move(word, read) || move_text(read) != word) return false;
    move = read;
    return true;
}

bool read_digest(const std::string &word, std::uint64_t &digest)
{
    // Exactly 16 lowercase hex digits, the form move_message's "%016llx" produces; uppercase is
    // refused, and 16 four-bit digits fill the 64 bits exactly.
    if (word.size() != 16) return false;
    std::uint64_t d = 0;
    for (char c : word) {
        int v;
        if (is_digit(c))
            v = c - '0';
        else if (c >= 'a' && c <= 'f')
            v = c - 'a' + 10;
        else
            return false;
        d = d << 4 | static_cast<std::uint64_t>(v);
    }
    digest = d;
    return true;
}

message_reading read_hello(const std::vector<std::string> &words, net_message &m)
{
    // The protocol and the game version come first in every version of the
    // hello, so another version is told as such whatever follows them.
    if (words.size() < 3 || !read_number(words[1], 1, 9999, m.protocol) || !is_version(words[2]))
        return MESSAGE_MALFORMED;
    m.game_version = words[2];
    if (m.protocol != PROTOCOL_VERSION || m.game_version != GAME_VERSION) return MESSAGE_OTHER_VERSION;
    // The count of words is checked only after the version matches, because another version's
    // hello may have a different number of words.
    if (words.size() != 5 || !is_name(words[3])) return MESSAGE_MALFORMED;
    m.name = words[3];
    if (words[4] == "-")
        m.character = NO_CHARACTER;
    else if (!read_character(words[4], m.character))
        return MESSAGE_MALFORMED;
    m.kind = HELLO;
    return MESSAGE_READ;
}

}  // namespace

message_reading read_message(const void *data, std::size_t size, net_message &message)
{
    // Because char may be signed, bytes 0x80 and above come out negative and fail the first test,
    // or fail the second when char is unsigned, so they are refused either way.
    if (size == 0 || size > MAX_MESSAGE_SIZE) return MESSAGE_MALFORMED;
    const char *bytes = static_cast<const char *>(data);
    for (std::size_t i = 0; i < size; ++i)
        if (bytes[i] < 0x20 || bytes[i] > 0x7e) return MESSAGE_MALFORMED;
    std::vector<std::string> words;
    if (!split_words(std::string(bytes, size), words)) return MESSAGE_MALFORMED;

    // The fields are read into this local and copied out only on success, so a malformed packet
    // leaves the caller's message unchanged, apart from the protocol of another version's hello.
    net_message m;
    const std::string &verb = words[0];
    if (verb == "hello") {
        message_reading r = read_hello(words, m);
        // Another version's hello tells which protocol it speaks.
        if (r == MESSAGE_OTHER_VERSION) message.protocol = m.protocol;
        if (r != MESSAGE_READ) return r;
    } else if (verb == "choose") {
        if (words.size() != 2 || !read_character(words[1], m.character)) return MESSAGE_MALFORMED;
        m.kind = CHOOSE;
    } else if (verb == "move") {
        if (words.size() != 4 || !read_number(words[1], 1, MAX_MOVE_NUMBER, m.number) ||
            !read_exact_move(words[2], m.move) || !read_digest(words[3], m.digest))
            return MESSAGE_MALFORMED;
        m.kind = MOVE;
    } else if (verb == "cursor") {
        if (words.size() != 3 || !read_number(words[1], 1, MAX_MOVE_NUMBER, m.number) ||
            !read_exact_move(words[2], m.move) || m.move.wall)
            return MESSAGE_MALFORMED;
        m.kind = CURSOR;
    } else if (verb == "leave" && words.size() == 1) {
        m.kind = LEAVE;
    } else if (verb == "rematch" && words.size() == 1) {
        m.kind = REMATCH;
    } else {
        return MESSAGE_MALFORMED;
    }
    message = m;
    return MESSAGE_READ;
}

std::string hello_message(const std::string &name, int character)
{
    return "hello " + std::to_string(PROTOCOL_VERSION) + " " + GAME_VERSION + " " + usable_name(name) + " " +
           (character == NO_CHARACTER ? std::string("-") : std::to_string(character));
}

std::string choose_message(int character) { return "choose " + std::to_string(character); }

std::string move_message(int number, board_move move, std::uint64_t digest)
{
    char hex[17];
    // Seventeen bytes hold the 16 zero-padded hex digits and the terminator, so the digest always
    // has the fixed length read_digest demands.
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(digest));
    return "move " + std::to_string(number) + " " + move_text(move) + " " + hex;
}

std::string cursor_message(int number, int cell)
{
    // The cell is written as a non-wall move, giving the plain "c3" form that the reader requires
    // of a cursor.
    return "cursor " + std::to_string(number) + " " + move_text({cell, false});
}

std::string leave_message() { return "leave"; }
std::string rematch_message() { return "rematch"; }

std::uint64_t board_digest(const board_state &b)
{
    std::uint64_t h = 14695981039346656037ull;
    auto mix = [&h](int value) {
        std::uint32_t v = static_cast<std::uint32_t>(value);
        // Each value goes in as four bytes, lowest first, taken by shifts, so both machines feed
        // the same bytes whatever the int layout.
        for (int byte = 0; byte < 4; ++byte) {
            h ^= (v >> (8 * byte)) & 0xff;
            h *= 1099511628211ull;
        }
    };
    // The order is the board cells, then for player 1 and then player 2 the owned counts, score
    // and walls left; any change to this order changes every digest both games compare.
    for (int cell = 0; cell < CELLS; ++cell) mix(b.board[cell]);
    for (int player = 1; player <= 2; ++player) {
        for (int cell = 0; cell < CELLS; ++cell) mix(b.owned_count[player][cell]);
        mix(b.score[player]);
        mix(b.walls_left[player]);
    }
    return h;
}

std::string usable_name(const std::string &wanted)
{
    std::string name;
    for (char c : wanted)
        if (is_name_character(c) && name.size() < MAX_NAME_SIZE) name += c;
    return name.empty() ? "Player" : name;
}

bool remote_move_agrees(const board_state &board, int player, int next_number, const net_message &message)
{
    if (message.kind != MOVE || message.number != next_number || !may_play(board, player, message.move))
        return false;
    // The move is played on a copy, so checking a remote move never alters the caller's board.
    board_state after = board;
    play_move(after, player, message.move);
    return board_digest(after) == message.digest;
}
