// The board frame tile: polished granite that repeats without a seam both
// across (32 pixels) and down (31 pixels), since bars of it run both ways.
#include <cmath>

#include "board_art/cell_ground.h"
#include "paint/paint.h"

image make_frame_tile()
{
    image img(QUADRANT_W, QUADRANT_H);
    // Noise coordinates run 4 units over the tile, wrapping at 4.
    for (int y = 0; y < QUADRANT_H; ++y)
        for (int x = 0; x < QUADRANT_W; ++x) {
            float u = float(x) * 4.0f / float(QUADRANT_W), v = float(y) * 4.0f / float(QUADRANT_H);
            float n = fractal_noise(u, v, 5, 3, 4, 4);
            float vein = std::fabs(fractal_noise(u, v, 77, 2, 4, 4) - 0.5f);
            float level = 4.0f + n * 6.0f;
            if (vein < 0.03f) level += 3.0f;
            uint8_t c = ramp_dithered(pal::STONE, level, x, y);
            float fleck = hash_unit(x, y, 303);
            if (fleck > 0.985f) c = uint8_t(pal::ramp(pal::STONE, 14));
            else if (fleck < 0.02f) c = uint8_t(pal::ramp(pal::STONE, 1));
            img.set(x, y, c);
        }
    return img;
}
