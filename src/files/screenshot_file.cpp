// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/screenshot_file.h"

#include "files/folder_files.h"

namespace {

// A held F1 saves the screen on every pass; a failure is told once per
// press, not once per pass.
bool failure_told = false;

}  // namespace

void screenshot_failed(int error)
{
    if (error && !failure_told) report_unsaved("the screenshot was not saved", SCREENSHOT_FILE, error);
    failure_told = failure_told || error;
}

int store_screenshot(const void *data, std::size_t size)
{
    int error = replace_file(SCREENSHOT_FILE, data, size);
    screenshot_failed(error);
    return error;
}

void screenshot_key_released() { failure_told = false; }
