// SPDX-License-Identifier: GPL-3.0-or-later
// An 8-bit picture in the game palette, as the data builder draws it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct image {
    int w = 0, h = 0;
    std::vector<uint8_t> px;  // row-major palette indices, index 0 transparent in sprites

    image() = default;
    image(int width, int height, uint8_t fill = 0)
        : w(width), h(height), px(size_t(width) * size_t(height), fill) {}

    uint8_t at(int x, int y) const { return px[size_t(y) * size_t(w) + size_t(x)]; }
    void set(int x, int y, uint8_t c)
    {
        if (x >= 0 && y >= 0 && x < w && y < h) px[size_t(y) * size_t(w) + size_t(x)] = c;
    }
};
