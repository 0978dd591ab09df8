// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a PCX picture's header and pixel data through the packfile
// functions before the library's PCX loader sees it. The loader trusts the
// header's sizes and allocates what they say; a picture that is not an
// 8-bit, one-plane PCX of sane size with all its run-length data present is
// refused here, so a broken picture is only ever "cannot be loaded".
#pragma once

constexpr int PICTURE_MAX_SIDE = 4096;

// True when the file at `path` is an 8-bit single-plane PCX picture of
// 1..4096 pixels each way whose encoded rows are all in the file.
bool picture_is_sound(const char *path);
