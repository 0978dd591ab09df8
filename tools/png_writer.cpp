// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a picture in the game palette as an RGBA PNG with libpng; palette
// index 0 becomes fully transparent unless the caller wants it shown.
#include <png.h>

#include <cstdio>

#include "assets.h"
#include "palette.h"

bool write_png(const std::string &path, const image &img, bool index0_transparent)
{
    std::vector<png_byte> row(size_t(img.w) * 4);
    FILE *f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, png_uint_32(img.w), png_uint_32(img.h), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const pal::palette &p = pal::game_palette();
    for (int y = 0; y < img.h; ++y) {
        for (int x = 0; x < img.w; ++x) {
            uint8_t i = img.at(x, y);
            const pal::rgb &c = p[i];
            png_byte *o = &row[size_t(x) * 4];
            // 0..63 to 0..255, so 63 is full brightness.
            o[0] = png_byte(c.r * 255 / 63);
            o[1] = png_byte(c.g * 255 / 63);
            o[2] = png_byte(c.b * 255 / 63);
            o[3] = png_byte(i == 0 && index0_transparent ? 0 : 255);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(f) == 0;
}
