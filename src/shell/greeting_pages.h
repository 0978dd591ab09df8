// SPDX-License-Identifier: GPL-3.0-or-later
// The three pages of the console greeting.
#pragma once

extern const char *const GREETING_PAGE_1[];
extern const int GREETING_PAGE_1_LINES;
extern const char *const GREETING_PAGE_2[];
extern const int GREETING_PAGE_2_LINES;
extern const char *const GREETING_PAGE_3[];
extern const int GREETING_PAGE_3_LINES;
