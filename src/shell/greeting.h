// SPDX-License-Identifier: GPL-3.0-or-later
// The console greeting: three pages of text, a key press between them.
#pragma once

// Prints the three pages and ends the program with status 0.
[[noreturn]] void greeting_mode();
