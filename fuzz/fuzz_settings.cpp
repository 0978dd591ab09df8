// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file reader over any bytes: lines cut anywhere, no line
// breaks, NULs, huge numbers, signs and spaces in every place.
#include <cstdint>
#include <cstdio>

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
    int midi = 220, digi = 220;
    read_settings_from(file, midi, digi, echo);
    std::fclose(file);
    return 0;
}
