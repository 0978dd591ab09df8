// SPDX-License-Identifier: GPL-3.0-or-later
// Large smooth lettering for titles, rasterised with FreeType from DejaVu
// Sans Bold (Debian's fonts-dejavu-core) as coverage values 0..255.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct coverage_map {
    int w = 0, h = 0;
    std::vector<uint8_t> value;  // row-major, 0 outside the letters, 255 fully inside
    int at(int x, int y) const
    {
        return (x < 0 || y < 0 || x >= w || y >= h) ? 0 : value[size_t(y * w + x)];
    }
};

extern const char *const DEJAVU_SANS_BOLD_PATH;

// The text at the given pixel size, tightly cropped to its ink.
coverage_map render_lettering(const std::string &text, int pixel_size);
