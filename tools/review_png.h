// SPDX-License-Identifier: GPL-3.0-or-later
// Review sheets drawn with Allegro (contact sheets, attack montages) saved as
// PNG files in the game palette through the builder's writer.
#pragma once
#include <allegro.h>

#include <cstdio>
#include <string>

#include "assets.h"

inline void save_review_png(BITMAP *bmp, const std::string &path)
{
    image img(bmp->w, bmp->h);
    for (int y = 0; y < bmp->h; ++y)
        for (int x = 0; x < bmp->w; ++x) img.set(x, y, uint8_t(getpixel(bmp, x, y)));
    if (!write_png(path, img, false)) std::fprintf(stderr, "cannot write %s\n", path.c_str());
    std::printf("sheet %s\n", path.c_str());
}
