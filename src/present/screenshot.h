// SPDX-License-Identifier: GPL-3.0-or-later
// The F1 screenshot: the whole screen with the game palette, as kirr_pic.pcx
// in the current folder.
#pragma once

constexpr const char *SCREENSHOT_FILE = "kirr_pic.pcx";

// Writes the screenshot in place of the old one. A screenshot that cannot be
// written completely leaves the old file as it was and is reported in one
// line on standard error, once until screenshot_key_released is called.
void save_screenshot();

// The key that saves screenshots is up: the next failure is reported again.
void screenshot_key_released();
