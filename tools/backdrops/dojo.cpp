// SPDX-License-Identifier: GPL-3.0-or-later
// A dojo: paper screens in a dark wooden lattice lit from outside, a
// wooden wainscot and a polished plank floor.
#include <cmath>

#include "backdrops/scene.h"
#include "paint/paint.h"

namespace {

void paper_screens(image &img)
{
    for (int y = 14; y < 150; ++y)
        for (int x = 0; x < SCENE_W; ++x) {
            // Warm light through the paper, brighter towards the middle.
            float glow = 1.0f - std::fabs(float(x) - 160.0f) / 220.0f;
            float fibre = fractal_noise(float(x) / 3.0f, float(y) / 9.0f, 41, 2) - 0.5f;
            rgb_f c = mix({36, 30, 20}, {52, 45, 32}, glow);
            c.r += fibre * 3; c.g += fibre * 3; c.b += fibre * 2;
            img.set(x, y, colour_dithered(c.r, c.g, c.b, x, y, 1.5f));
        }
    // The lattice of thin battens.
    const uint8_t batten = uint8_t(pal::ramp(pal::WOOD, 3));
    for (int x = 0; x < SCENE_W; x += 20) fill_rect(img, x, 14, x + 1, 149, batten);
    for (int y = 14; y < 150; y += 27) fill_rect(img, 0, y, SCENE_W - 1, y + 1, batten);
    // Heavy posts between the screens.
    for (int x = 0; x <= SCENE_W; x += 80) {
        fill_rect(img, x - 4, 0, x + 3, 200, uint8_t(pal::ramp(pal::WOOD, 2)));
        fill_rect(img, x - 4, 0, x - 3, 200, uint8_t(pal::ramp(pal::WOOD, 5)));
    }
    // The beam above.
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < SCENE_W; ++x)
            img.set(x, y, ramp_dithered(pal::WOOD, 2.0f + float(y) * 0.15f + hash_unit(x / 7, y, 5), x, y));
}

void wainscot(image &img)
{
    for (int y = 150; y < FLOOR_TOP; ++y)
        for (int x = 0; x < SCENE_W; ++x) {
            float grain = fractal_noise(float(x) / 30.0f, float(y) / 1.5f, 61, 3);
            img.set(x, y, ramp_dithered(pal::WOOD, 3.0f + grain * 2.5f, x, y));
        }
    fill_rect(img, 0, 150, SCENE_W - 1, 152, uint8_t(pal::ramp(pal::WOOD, 6)));
    for (int x = 0; x < SCENE_W; x += 40) fill_rect(img, x, 153, x, 200, uint8_t(pal::ramp(pal::WOOD, 1)));
}

void floor(image &img)
{
    for (int y = FLOOR_TOP; y < SCENE_H; ++y) {
        int board = (y - FLOOR_TOP) / 8;
        for (int x = 0; x < SCENE_W; ++x) {
            float grain = fractal_noise(float(x) / 40.0f, float(y) / 1.2f, 71 + uint32_t(board), 3);
            // The polish reflects the paper screens' light in a soft band.
            float shine = std::max(0.0f, 1.0f - std::fabs(float(x) - 160.0f) / 140.0f) * 2.0f;
            float level = 5.0f + grain * 2.5f + shine - float(y - FLOOR_TOP) * 0.04f;
            uint8_t c = ramp_dithered(pal::WOOD, level, x, y);
            if ((y - FLOOR_TOP) % 8 == 7) c = uint8_t(pal::ramp(pal::WOOD, 2));
            if ((x + board * 97) % 150 == 0) c = uint8_t(pal::ramp(pal::WOOD, 2));
            img.set(x, y, c);
        }
    }
    fill_rect(img, 0, FLOOR_TOP, SCENE_W - 1, FLOOR_TOP, uint8_t(pal::ramp(pal::WOOD, 1)));
}

}  // namespace

image make_dojo()
{
    image img(SCENE_W, SCENE_H);
    paper_screens(img);
    wainscot(img);
    floor(img);
    return img;
}
