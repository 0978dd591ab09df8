// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/quoted_text.h"

#include <cstdio>

namespace {

// The length of the printable UTF-8 character that starts at i: 1 for
// printable ASCII, 2 to 4 for a well-formed sequence of a character past
// the C1 controls (U+00A0 on), 0 for anything else.
std::size_t printable_length(const std::string &text, std::size_t i)
{
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x7f) return 1;
    std::size_t length = c >= 0xc2 && c <= 0xdf ? 2 : c >= 0xe0 && c <= 0xef ? 3 : c >= 0xf0 && c <= 0xf4 ? 4 : 0;
    if (length == 0 || i + length > text.size()) return 0;
    unsigned long code = c & (0x7f >> length);
    for (std::size_t k = 1; k < length; ++k) {
        unsigned char next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xc0) != 0x80) return 0;
        code = code << 6 | (next & 0x3f);
    }
    // Overlong forms, surrogates, the C1 controls and beyond Unicode.
    static const unsigned long smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < smallest[length] || code < 0xa0 || (code >= 0xd800 && code <= 0xdfff) || code > 0x10ffff)
        return 0;
    return length;
}

}  // namespace

std::string quoted_text(const std::string &text, std::size_t limit)
{
    std::string quoted;
    std::size_t shown = 0, i = 0;
    while (i < text.size() && shown < limit) {
        std::size_t length = printable_length(text, i);
        if (length > 0) {
            quoted.append(text, i, length);
            i += length;
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(text[i]));
            quoted += escaped;
            ++i;
        }
        ++shown;
    }
    if (i < text.size()) quoted += "...";
    return quoted;
}
