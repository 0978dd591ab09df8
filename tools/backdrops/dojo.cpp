// SPDX-License-Identifier: GPL-3.0-or-later
// A dojo in the late afternoon: the sun stands low on the left and shines
// through the paper screens, and through the two that slide open the
// garden shows, a maple in autumn before hills in the haze. A hanging
// scroll, a rack of staffs and a drum stand along the walls; the polished
// plank floor runs toward the far wall and mirrors the bright paper.
#include <algorithm>
#include <cmath>

#include "backdrops/scene.h"
#include "paint/paint.h"

namespace {

constexpr int SCREEN_TOP = 14, SCREEN_BOTTOM = 149;
constexpr int OPEN_LEFT = 144, OPEN_RIGHT = 207;  // the open screens, framing the garden
constexpr float HORIZON = 118.0f, VANISH_X = 176.0f;
const rgb_f SUNLIGHT = {63, 54, 30};
const rgb_f SHADE = {10, 8, 22};

// How much sun falls on a point: strongest at the left, where it comes in.
float sun_at(float x) { return std::clamp(1.05f - x / 300.0f, 0.2f, 1.0f); }

void garden(image &img)
{
    for (int y = SCREEN_TOP; y <= SCREEN_BOTTOM; ++y)
        for (int x = OPEN_LEFT; x <= OPEN_RIGHT; ++x) {
            rgb_f sky = mix({40, 46, 58}, {60, 54, 40}, float(y - SCREEN_TOP) / 110.0f);
            img.set(x, y, colour_dithered(sky.r, sky.g, sky.b, x, y, 2.0f));
        }
    // Far hills, pale in the haze, and a nearer wooded slope.
    for (int x = OPEN_LEFT; x <= OPEN_RIGHT; ++x) {
        int far = int(96 - 18 * fractal_noise(float(x) / 30.0f, 0.5f, 221, 3));
        int near = int(124 - 14 * fractal_noise(float(x) / 18.0f, 0.5f, 222, 3));
        for (int y = far; y <= SCREEN_BOTTOM; ++y) {
            rgb_f c = mix({36, 34, 50}, {30, 30, 44}, float(y - far) / 40.0f);
            img.set(x, y, colour_dithered(c.r, c.g, c.b, x, y, 1.5f));
        }
        for (int y = near; y <= SCREEN_BOTTOM; ++y) {
            float leaf = fractal_noise(float(x) / 3.0f, float(y) / 3.0f, 223, 2);
            img.set(x, y, ramp_dithered(pal::FOLIAGE, 3.0f + leaf * 3.0f + (1.0f - float(x - OPEN_LEFT) / 64.0f), x, y));
        }
    }
    // A maple leaning in from the left, its crown lit by the low sun.
    for (int y = 40; y <= SCREEN_BOTTOM; ++y) {
        float cx = 166.0f - float(y - 40) * 0.08f;
        for (int x = int(cx) - 2; x <= int(cx) + 2; ++x)
            img.set(x, y, ramp_dithered(pal::WOOD, x < int(cx) ? 4.0f : 2.0f, x, y));
    }
    for (int y = SCREEN_TOP; y < 84; ++y)
        for (int x = OPEN_LEFT; x <= OPEN_RIGHT; ++x) {
            float dx = (float(x) - 170.0f) / 36.0f, dy = (float(y) - 44.0f) / 30.0f;
            float n = fractal_noise(float(x) / 6.0f, float(y) / 5.0f, 224, 3);
            if (dx * dx + dy * dy + (0.5f - n) * 0.9f > 1.0f) continue;
            float lit = 0.5f - dx * 0.35f - dy * 0.35f + (n - 0.5f) * 1.2f;
            img.set(x, y, ramp_dithered(pal::FIRE, 3.0f + lit * 9.0f, x, y));
        }
}

void paper_screens(image &img)
{
    for (int y = SCREEN_TOP; y <= SCREEN_BOTTOM; ++y)
        for (int x = 0; x < SCENE_W; ++x) {
            if (x >= OPEN_LEFT && x <= OPEN_RIGHT) continue;
            float fibre = fractal_noise(float(x) / 3.0f, float(y) / 9.0f, 41, 2) - 0.5f;
            // Sun through the paper: warm and bright at the left, cooler
            // toward the right, a little darker under the lintel.
            float sun = sun_at(float(x)) - std::max(0.0f, 24.0f - float(y - SCREEN_TOP)) * 0.01f;
            rgb_f c = mix({30, 26, 26}, {62, 55, 38}, sun);
            c.r += fibre * 3;
            c.g += fibre * 3;
            c.b += fibre * 2;
            img.set(x, y, colour_dithered(c.r, c.g, c.b, x, y, 1.5f));
        }
    // The lattice: thin battens, darker where the light behind is weaker.
    for (int y = SCREEN_TOP; y <= SCREEN_BOTTOM; ++y)
        for (int x = 0; x < SCENE_W; ++x) {
            if (x >= OPEN_LEFT && x <= OPEN_RIGHT) continue;
            bool batten = x % 16 < 2 || (y - SCREEN_TOP) % 27 < 2;
            if (batten) img.set(x, y, ramp_dithered(pal::WOOD, 2.0f + sun_at(float(x)) * 3.0f, x, y));
        }
    // Heavy posts in front of the screens, lit on their left faces.
    for (int px : {0, 80, 144, 208, 288}) {
        for (int y = 0; y <= FLOOR_TOP; ++y)
            for (int x = px - 5; x <= px + 4; ++x) {
                float face = float(x - (px - 5)) / 9.0f;
                img.set(x, y, ramp_dithered(pal::WOOD, 6.0f - face * 4.0f + sun_at(float(px)) * 1.5f, x, y));
            }
    }
    // The lintel beam across the top.
    for (int y = 0; y < SCREEN_TOP; ++y)
        for (int x = 0; x < SCENE_W; ++x) {
            float grain = fractal_noise(float(x) / 24.0f, float(y) / 1.5f, 5, 3);
            float level = 1.5f + float(y) * 0.2f + grain * 1.5f;
            if (y == SCREEN_TOP - 1) level = 6.0f;
            img.set(x, y, ramp_dithered(pal::WOOD, level, x, y));
        }
}

// A hanging scroll with one bold brush mark, in the column of board cells
// at x 232 so its two halves show through the openings.
void scroll(image &img)
{
    const int x0 = 222, x1 = 242, y0 = 18, y1 = 90;
    fill_rect(img, x0 - 2, y0 - 3, x1 + 2, y0, uint8_t(pal::ramp(pal::WOOD, 3)));
    fill_rect(img, x0 - 2, y1, x1 + 2, y1 + 3, uint8_t(pal::ramp(pal::WOOD, 3)));
    for (int y = y0 + 1; y < y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            bool border = x < x0 + 2 || x > x1 - 2 || y < y0 + 4 || y > y1 - 5;
            float lit = 0.6f - float(x - x0) * 0.012f;
            img.set(x, y, border ? ramp_dithered(pal::RED, 3.0f + lit * 3.0f, x, y)
                                 : ramp_dithered(pal::SAND, 11.0f + lit * 4.0f, x, y));
        }
    // The brush mark: a sweeping stroke and two dabs.
    for (int i = 0; i < 40; ++i) {
        float t = float(i) / 39.0f;
        float cx = 228.0f + std::sin(t * 2.6f) * 6.0f, cy = 26.0f + t * 36.0f;
        fill_circle(img, cx, cy, 2.2f - t * 1.0f, uint8_t(pal::ramp(pal::GREY, 1)));
    }
    fill_circle(img, 236, 70, 2.0f, uint8_t(pal::ramp(pal::GREY, 1)));
    fill_circle(img, 230, 78, 1.6f, uint8_t(pal::ramp(pal::GREY, 1)));
    fill_circle(img, 238, 84, 1.6f, uint8_t(pal::ramp(pal::RED, 6)));  // the seal
    draw_line(img, 232, y0 - 3, 232, SCREEN_TOP - 1, uint8_t(pal::ramp(pal::GREY, 2)));
}

void wainscot(image &img)
{
    for (int y = SCREEN_BOTTOM + 1; y <= FLOOR_TOP; ++y)
        for (int x = 0; x < SCENE_W; ++x) {
            float grain = fractal_noise(float(x) / 30.0f, float(y) / 1.5f, 61, 3);
            float level = 1.5f + grain * 1.5f + sun_at(float(x)) * 1.5f;
            if (x % 40 == 0) level = 1.0f;
            if (y <= SCREEN_BOTTOM + 2) level = 7.0f;
            img.set(x, y, ramp_dithered(pal::WOOD, level, x, y));
        }
}

// A rack of staffs in the second column of cells, lit from the left.
void weapon_rack(image &img)
{
    const int left = 78, right = 100;
    fill_rect(img, left - 3, 152, right + 3, 155, uint8_t(pal::ramp(pal::WOOD, 7)));
    fill_rect(img, left - 3, 180, right + 3, 183, uint8_t(pal::ramp(pal::WOOD, 6)));
    for (int k = 0; k < 5; ++k) {
        int x = left + k * 5;
        for (int y = 118; y <= 186; ++y) {
            img.set(x, y, uint8_t(pal::ramp(pal::GOLD, 9)));
            img.set(x + 1, y, uint8_t(pal::ramp(pal::GOLD, 6)));
            img.set(x + 2, y, uint8_t(pal::ramp(pal::WOOD, 4)));
        }
        fill_rect(img, x, 117, x + 1, 117, uint8_t(pal::ramp(pal::GOLD, 12)));
    }
    // Their shadows fall to the right on the wall.
    for (int y = 120; y <= 186; ++y)
        for (int x = right + 4; x < right + 10; ++x) tint(img, x, y, SHADE, 0.35f);
}

// A barrel drum on a low stand in the fifth column of cells.
void drum(image &img)
{
    const float cx = 232.0f, cy = 170.0f, rx = 15.0f, ry = 12.0f;
    for (int y = int(cy - ry); y <= int(cy + ry); ++y)
        for (int x = int(cx - rx - 2); x <= int(cx + rx + 2); ++x) {
            float dy = (float(y) - cy) / ry;
            float half = rx * (0.85f + 0.15f * std::sqrt(std::max(0.0f, 1.0f - dy * dy)));
            float dx = (float(x) - cx) / half;
            if (std::fabs(dx) > 1.0f) continue;
            float lit = -dx * 0.5f + 0.5f;
            uint8_t c = ramp_dithered(pal::RED, 2.0f + lit * 6.0f, x, y);
            if (std::fabs(dy) > 0.8f) c = ramp_dithered(pal::WOOD, 3.0f + lit * 4.0f, x, y);
            img.set(x, y, c);
        }
    // Brass studs along the rims.
    for (int k = -5; k <= 5; ++k) {
        float x = cx + float(k) * 2.6f;
        img.set(int(x), int(cy - ry * 0.72f), uint8_t(pal::ramp(pal::GOLD, 12)));
        img.set(int(x), int(cy + ry * 0.72f), uint8_t(pal::ramp(pal::GOLD, 10)));
    }
    fill_rect(img, int(cx - 12), int(cy + ry), int(cx - 10), FLOOR_TOP, uint8_t(pal::ramp(pal::WOOD, 2)));
    fill_rect(img, int(cx + 10), int(cy + ry), int(cx + 12), FLOOR_TOP, uint8_t(pal::ramp(pal::WOOD, 1)));
}

// Sunbeams slanting down from the left screens across the room.
void sunbeams(image &img)
{
    for (int y = SCREEN_TOP; y <= FLOOR_TOP; ++y)
        for (int x = 0; x < SCENE_W; ++x) {
            float u = float(x) - float(y) * 0.7f;
            float beam = std::sin(u / 9.0f) * std::sin(u / 31.0f + 1.0f);
            if (beam > 0.55f && x < 200) tint(img, x, y, SUNLIGHT, (beam - 0.55f) * 0.35f * sun_at(float(x)));
        }
}

// Polished planks running toward the far wall. The polish mirrors the
// wall above, blurred and fading toward the viewer, and the sun lies on
// the boards in slanting patches.
void plank_floor(image &img)
{
    const image wall = img;
    for (int y = FLOOR_TOP + 1; y < SCENE_H; ++y)
        for (int x = 0; x < SCENE_W; ++x) {
            floor_point p = on_floor(x, y, VANISH_X, HORIZON);
            float plank = p.across * 3.2f;
            int index = int(std::floor(plank));
            float in_plank = plank - float(index);
            float grain = fractal_noise(p.across * 40.0f, float(y) / 1.5f, 71 + uint32_t(index & 7), 3);
            float tone = hash_unit(index, 0, 72) * 1.4f;
            float level = 4.5f + tone + grain * 2.0f;
            uint8_t c = ramp_dithered(pal::WOOD, level, x, y);
            if (in_plank < 0.06f) c = uint8_t(pal::ramp(pal::WOOD, 0));
            img.set(x, y, c);
            int depth = y - FLOOR_TOP;
            int mirrored = std::max(0, FLOOR_TOP - 2 - depth * 2 + int(grain * 4.0f));
            rgb_f seen = colour_at(wall, x, mirrored);
            tint(img, x, y, seen, 0.42f - float(depth) * 0.008f);
            float u = float(x) - float(y) * 1.6f;
            float patch = std::sin(u / 14.0f) * std::sin(u / 37.0f + 0.6f);
            if (patch > 0.45f) tint(img, x, y, SUNLIGHT, (patch - 0.45f) * 0.7f * sun_at(float(x)));
        }
    // A shadow line where the floor meets the wall.
    for (int x = 0; x < SCENE_W; ++x) {
        img.set(x, FLOOR_TOP, uint8_t(pal::ramp(pal::WOOD, 0)));
        tint(img, x, FLOOR_TOP + 1, SHADE, 0.5f);
        tint(img, x, FLOOR_TOP + 2, SHADE, 0.25f);
    }
}

}  // namespace

image make_dojo()
{
    image img(SCENE_W, SCENE_H);
    garden(img);
    paper_screens(img);
    scroll(img);
    wainscot(img);
    weapon_rack(img);
    drum(img);
    sunbeams(img);
    plank_floor(img);
    return img;
}
