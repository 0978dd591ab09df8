// SPDX-License-Identifier: GPL-3.0-or-later
// The network screen's messages name an address the player typed; however
// long the address and however wide its letters in the main font, the
// message stays within the 640 pixels it is centred on.
#include <gtest/gtest.h>

#include <string>

#include "assets.h"
#include "net/address.h"

namespace {

int width_in(const mono_font &font, const std::string &text)
{
    int width = 0;
    for (char c : text) width += font.glyphs[size_t(static_cast<unsigned char>(c) - font.first)].w;
    return width;
}

}  // namespace

TEST(network_messages, the_longest_address_in_the_widest_letters_fits_the_screen)
{
    mono_font main = make_main_font();
    // The widest letter a host name can hold.
    const std::string name_letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-.";
    char widest = 'a';
    for (char c : name_letters)
        if (c != '-' && c != '.' && width_in(main, std::string(1, c)) > width_in(main, std::string(1, widest))) widest = c;

    struct typed {
        const char *what;
        std::string text;
    };
    const typed addresses[] = {
        {"a long name", std::string(253, widest) + ":65535"},
        {"a name just over the limit", std::string(SHOWN_ADDRESS_LIMIT, widest)},
        {"a long IPv6 address", "[ffff:ffff:ffff:ffff:ffff:ffff:255.255.255.255]:65535"},
    };
    for (const typed &a : addresses) {
        peer_address address;
        ASSERT_TRUE(read_peer_address(a.text, 27710, address)) << a.what;
        for (const char *opening : {"Cannot find ", "No game at "}) {
            std::string message = opening + address_in_message(address);
            EXPECT_LE(width_in(main, message), 640) << a.what << ": " << message;
        }
    }
}
