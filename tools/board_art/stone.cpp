// SPDX-License-Identifier: GPL-3.0-or-later
#include "board_art/stone.h"

#include <algorithm>

#include "paint/paint.h"

void paint_stone_block(image &img, int x0, int y0, int x1, int y1, float tone, uint32_t seed, pal::ramp_name ramp)
{
    int w = x1 - x0 + 1, h = y1 - y0 + 1;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            int fx = x - x0, fy = y - y0;
            // The face: grain, a broad mottle, and light falling off toward
            // the lower right.
            float grain = hash_unit(x, y, seed) - 0.5f;
            float mottle = value_noise(float(fx) / 5.0f, float(fy) / 4.0f, seed + 1) - 0.5f;
            float falloff = float(fx) / float(w) + float(fy) / float(h);
            float level = STONE_FACE_LEVEL + tone + grain * 1.1f + mottle * 1.6f - falloff * 0.9f;
            float pit = hash_unit(x, y, seed + 2);
            if (pit < 0.035f) level -= 2.5f;        // a pit in the face
            else if (pit > 0.988f) level += 2.5f;   // a glint of mica
            // The dressed edges: two rows of light along the top and the
            // left, two of shadow along the bottom and the right; where a lit
            // edge meets a shaded one the shade wins, as on a real corner.
            bool top = fy == 0, left = fx == 0, bottom = fy == h - 1, right = fx == w - 1;
            if (bottom || right) level = (bottom && right) ? 1.0f : 2.2f + tone * 0.5f;
            else if (top) level = left ? 13.0f : 11.0f + grain;
            else if (left) level = 10.0f + grain;
            else if (fy == 1 || fx == 1) level += 1.6f;
            else if (fy == h - 2 || fx == w - 2) level -= 1.3f;
            img.set(x, y, ramp_dithered(ramp, std::clamp(level, 0.0f, 15.0f), x, y));
        }
}

uint8_t stone_joint(int x, int y)
{
    return hash_unit(x, y, 404) < 0.3f ? uint8_t(pal::SHADOW) : uint8_t(pal::ramp(pal::STONE, 0));
}
