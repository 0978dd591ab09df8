// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file readers over any bytes: lines cut anywhere, no line
// breaks, NULs, huge numbers, signs, blanks and byte-order marks in every
// place. Whatever they read, the volumes stay in the options' range.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "present/sound.h"
#include "session/settings.h"

namespace {
FILE *echo;
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    echo = std::fopen("/dev/null", "w");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0) return 0;  // fmemopen wants at least one byte
    FILE *file = fmemopen(const_cast<uint8_t *>(data), size, "r");
    if (!file) return 0;
    int midi = 220, digi = 220, computer = 0;
    read_settings_from(file, midi, digi, echo, &computer);
    std::rewind(file);
    read_window_setting_from(file);
    std::fclose(file);
    if (midi < LOWEST_VOLUME || midi > LOUDEST_VOLUME || digi < LOWEST_VOLUME || digi > LOUDEST_VOLUME) std::abort();
    return 0;
}
