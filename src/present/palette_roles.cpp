// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/palette_roles.h"

int black_index = 0;
int white_index = 0;

namespace {
constexpr int LAST_SEARCHED = 253;  // 254 and 255 are animated, never searched
}

int find_black_index(const RGB *palette)
{
    int found = 0;
    for (int i = 0; i <= LAST_SEARCHED; ++i)
        if (palette[i].r == 0 && palette[i].g == 0 && palette[i].b == 0) found = i;
    return found;
}

int find_white_index(const RGB *palette)
{
    int found = 0;
    for (int i = 0; i <= LAST_SEARCHED; ++i)
        if (palette[i].r > 50 && palette[i].g > 50 && palette[i].b > 50) found = i;
    return found;
}

void find_palette_roles()
{
    PALETTE current;
    // Every entry is read, though the searches stop at 253.
    for (int i = 0; i < PAL_SIZE; ++i) get_color(i, &current[i]);
    black_index = find_black_index(current);
    white_index = find_white_index(current);
}
