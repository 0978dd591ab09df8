// SPDX-License-Identifier: GPL-3.0-or-later
// Text from outside (a line of a file, a file name, an argument) as it may
// be printed on a terminal: every control byte, and every byte that is not
// part of printable UTF-8, written as \xNN, so that nothing in it can move
// the cursor, clear the screen or retitle the window; and cut after a few
// dozen characters, so that a huge line cannot flood the terminal.
#pragma once
#include <string>

constexpr std::size_t QUOTED_TEXT_LIMIT = 60;

std::string quoted_text(const std::string &text, std::size_t limit = QUOTED_TEXT_LIMIT);
