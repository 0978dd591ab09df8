// SPDX-License-Identifier: GPL-3.0-or-later
// The F1 screenshot: the whole screen with the game palette, as kirr_pic.pcx
// in the current folder.
#pragma once
#include "files/screenshot_file.h"

// Writes the screenshot in place of the old one. A screenshot that cannot be
// written completely leaves the old file as it was and is reported in one
// line on standard error, once until screenshot_key_released is called.
void save_screenshot();

// F1, the screenshot key, as every screen that takes it looks after it at
// each pass: while it is held (or when `pressed`, a press taken from the
// input since the last pass) the screen is saved; once it is up, the next
// failure is told again.
void look_after_screenshot_key(bool pressed = false);
