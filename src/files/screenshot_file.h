// SPDX-License-Identifier: GPL-3.0-or-later
// The F1 screenshot's file: kirr_pic.pcx in the current folder, written
// whole or not at all, with a failure told once per press of the key.
#pragma once
#include <cstddef>

constexpr const char *SCREENSHOT_FILE = "kirr_pic.pcx";

// Puts the picture's bytes in place of the old screenshot (replace_file).
// Returns 0 when it was written, else why not, as screenshot_failed takes it.
int store_screenshot(const void *data, std::size_t size);

// A screenshot was not saved for `error` (an errno value, 0 for none): told
// in one line on standard error, once until screenshot_key_released is called.
void screenshot_failed(int error);

// The key that saves screenshots is up: the next failure is reported again.
void screenshot_key_released();
