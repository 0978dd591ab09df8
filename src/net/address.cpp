// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/address.h"

namespace {

// 253 characters is the longest a DNS name can be written.
constexpr std::size_t MAX_HOST_SIZE = 253;

bool is_host_character(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

bool is_ipv6_character(char c)
{
    return (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || (c >= '0' && c <= '9') || c == ':' || c == '.';
}

// Only the first character is checked specially (no leading dot or hyphen). Beyond that, any mix
// of letters, digits, dots and hyphens passes.
bool is_host_name(const std::string &host)
{
    if (host.empty() || host.size() > MAX_HOST_SIZE || host.front() == '.' || host.front() == '-') return false;
    for (char c : host)
        if (!is_host_character(c)) return false;
    return true;
}

bool is_ipv6_address(const std::string &host)
{
    // 45 characters is the longest textual IPv6 address, including one with a dotted IPv4 tail. At
    // least one colon is required.
    if (host.size() < 2 || host.size() > 45 || host.find(':') == std::string::npos) return false;
    for (char c : host)
        if (!is_ipv6_character(c)) return false;
    return true;
}

std::string trimmed(const std::string &text)
{
    // Only spaces are trimmed; tabs or other blanks stay and then fail the character checks.
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

}  // namespace

bool read_port(const std::string &text, int &port)
{
    // A leading zero fails, so "0" and "080" are refused. At most five digits keeps the value
    // below 100000, well within int.
    if (text.empty() || text.size() > 5 || text[0] == '0') return false;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    if (value > 65535) return false;
    port = value;
    return true;
}

bool read_peer_address(const std::string &typed, int default_port, peer_address &address)
{
    std::string text = trimmed(typed);
    peer_address a;
    a.port = default_port;
    // "[::1]:27710" gives host "::1" and rest ":27710"; an empty rest keeps the default port.
    if (!text.empty() && text[0] == '[') {
        std::size_t close = text.find(']');
        if (close == std::string::npos) return false;
        a.host = text.substr(1, close - 1);
        std::string rest = text.substr(close + 1);
        if (!is_ipv6_address(a.host)) return false;
        if (!rest.empty() && (rest[0] != ':' || !read_port(rest.substr(1), a.port))) return false;
        a.ipv6 = true;
    } else if (text.find(':') != text.rfind(':')) {
        // Two colons or more without brackets: an IPv6 address with no port.
        if (!is_ipv6_address(text)) return false;
        a.host = text;
        a.ipv6 = true;
    } else {
        // Without a colon, colon is npos and substr takes the whole text as the host.
        std::size_t colon = text.find(':');
        a.host = text.substr(0, colon);
        if (!is_host_name(a.host)) return false;
        if (colon != std::string::npos && !read_port(text.substr(colon + 1), a.port)) return false;
    }
    // The output is only written on success, so a failed read leaves the caller's address
    // unchanged.
    address = a;
    return true;
}

std::string address_text(const peer_address &address)
{
    std::string host = address.ipv6 ? "[" + address.host + "]" : address.host;
    return host + ":" + std::to_string(address.port);
}

std::string address_in_message(const peer_address &address)
{
    std::string text = address_text(address);
    if (text.size() <= SHOWN_ADDRESS_LIMIT) return text;
    // With a limit of 32, tail = 29 / 2 + 1 = 15 and head = 29 - 15 = 14. That gives 14 + 3 + 15 =
    // 32 characters, with the end favoured so the port stays whole.
    std::size_t tail = (SHOWN_ADDRESS_LIMIT - 3) / 2 + 1, head = SHOWN_ADDRESS_LIMIT - 3 - tail;
    return text.substr(0, head) + "..." + text.substr(text.size() - tail);
}
