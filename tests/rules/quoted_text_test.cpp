// SPDX-License-Identifier: GPL-3.0-or-later
// Outside text made safe to print on a terminal: control bytes and broken
// UTF-8 escaped, printable UTF-8 kept, and the whole cut short.
#include <gtest/gtest.h>

#include <string>

#include "rules/quoted_text.h"

namespace {

TEST(quoted_text, escapes_what_a_terminal_would_obey_and_cuts_what_is_long)
{
    const struct {
        std::string text, quoted;
    } cases[] = {
        {"games.kirr", "games.kirr"},
        {"", ""},
        {"name\nwith a newline", "name\\x0awith a newline"},
        {"\x1b]0;title\x07\x1b[2J", "\\x1b]0;title\\x07\\x1b[2J"},
        {"tab\there\x7f", "tab\\x09here\\x7f"},
        {"caf\xc3\xa9 \xc4\xa7", "caf\xc3\xa9 \xc4\xa7"},              // printable UTF-8 stays
        {"\xc2\x9b" "31m", "\\xc2\\x9b31m"},                          // the C1 CSI, as UTF-8
        {"\x9b" "2J", "\\x9b2J"},                                     // and as a lone byte
        {"\xc3", "\\xc3"},                                            // a sequence cut short
        {"\xc0\xaf", "\\xc0\\xaf"},                                   // an overlong form
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},                          // a surrogate
        {std::string(60, 'a'), std::string(60, 'a')},
        {std::string(61, 'a'), std::string(60, 'a') + "..."},
        {std::string(1000000, '\x1b'), [] {
             std::string q;
             for (int i = 0; i < 60; ++i) q += "\\x1b";
             return q + "...";
         }()},
    };
    for (const auto &c : cases) EXPECT_EQ(quoted_text(c.text), c.quoted) << c.quoted;
    EXPECT_EQ(quoted_text("abcdef", 3), "abc...");
}

}  // namespace
