// SPDX-License-Identifier: GPL-3.0-or-later
// Background pictures as match set-up loads them: the input is written
// beside the target as a PCX file and loaded by name.
#include <cstdint>

#include "fuzz_file.h"
#include "present/allegro.h"
#include "present/background_picture.h"

namespace {
volatile int pixel_sum;
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    start_allegro_without_display();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::string name = write_input_beside_program(data, size, ".pcx");
    if (BITMAP *picture = load_background_picture(name.c_str())) {
        // Read every pixel, so a bitmap smaller than its stated size shows
        // up under the address checker.
        int sum = 0;
        for (int y = 0; y < picture->h; ++y)
            for (int x = 0; x < picture->w; ++x) sum += picture->line[y][x];
        pixel_sum = sum;
        destroy_bitmap(picture);
    }
    return 0;
}
