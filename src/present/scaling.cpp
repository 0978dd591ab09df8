// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/scaling.h"

#include <algorithm>

#include "present/layers.h"

int largest_window_scale(int desktop_width, int desktop_height)
{
    // On a 1920x1080 desktop: 1728 / 640 = 2 and 972 / 480 = 2, so the scale is 2.
    int by_width = desktop_width * 9 / 10 / SCREEN_WIDTH;
    int by_height = desktop_height * 9 / 10 / SCREEN_HEIGHT;
    return std::max(1, std::min(by_width, by_height));
}

int largest_full_screen_scale(int display_width, int display_height)
{
    // On a 1920x1080 display: 1920 / 640 = 3 but 1080 / 480 = 2, so the height decides and the
    // scale is 2.
    return std::max(1, std::min(display_width / SCREEN_WIDTH, display_height / SCREEN_HEIGHT));
}

picture_place centre_picture(int display_width, int display_height, int scale)
{
    // On 1920x1080 at scale 2 the picture lies at (320, 60); the offsets turn negative when the
    // picture is larger than the display.
    return {scale, (display_width - SCREEN_WIDTH * scale) / 2, (display_height - SCREEN_HEIGHT * scale) / 2};
}

bool display_to_game(const picture_place &place, int display_x, int display_y, int &game_x, int &game_y)
{
    int x = display_x - place.x, y = display_y - place.y;
    if (x < 0 || y < 0 || x >= SCREEN_WIDTH * place.scale || y >= SCREEN_HEIGHT * place.scale) return false;
    // Integer division gives every display pixel of a scaled block the same game pixel: at scale
    // 2, offsets 4 and 5 both give 2.
    game_x = x / place.scale;
    game_y = y / place.scale;
    return true;
}

void scale_row(const uint8_t *row, int width, const uint32_t *colours, int scale, uint32_t *out)
{
    if (scale == 1) {
        for (int x = 0; x < width; ++x) out[x] = colours[row[x]];
        return;
    }
    if (scale == 2) {
        for (int x = 0; x < width; ++x) out[2 * x] = out[2 * x + 1] = colours[row[x]];
        return;
    }
    for (int x = 0; x < width; ++x) std::fill_n(out + x * scale, scale, colours[row[x]]);
}

uint32_t display_colour(int red, int green, int blue)
{
    // Six bits are shifted up by two and their top two bits fill the low end, so 63 becomes 255
    // and 0 stays 0.
    auto level = [](int v) { return uint32_t((v & 0x3f) << 2 | (v & 0x3f) >> 4); };
    return level(red) << 16 | level(green) << 8 | level(blue);
}
