// SPDX-License-Identifier: GPL-3.0-or-later
#include "board_art/gems.h"

#include <algorithm>
#include <cmath>

#include "paint/paint.h"

namespace {

// Light comes from the upper left, towards the viewer.
constexpr float LX = -0.45f, LY = -0.6f, LZ = 0.66f;

}  // namespace

void draw_gem_shadow(image &img, float cx, float cy, float radius, bool diamond)
{
    float ox = cx + radius * 0.2f, oy = cy + radius * 0.24f;
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
            float dx = float(x) + 0.5f - ox, dy = float(y) + 0.5f - oy;
            float d = diamond ? std::fabs(dx) + std::fabs(dy) : std::sqrt(dx * dx + dy * dy);
            if (d < radius * (diamond ? 0.95f : 0.96f)) img.set(x, y, uint8_t(pal::SHADOW));
        }
}

void draw_round_gem(image &img, float cx, float cy, float r)
{
    float rim = 1.0f - 1.6f / r;  // a dark rim about one and a half pixels wide
    // The window of light mirrored in the glossy surface: a soft round spot
    // up to the left, fading through the red's light shades into the body.
    float hx = cx - r * 0.34f, hy = cy - r * 0.38f, hr = r * 0.46f;
    for (int y = int(cy - r - 1); y <= int(cy + r + 1); ++y)
        for (int x = int(cx - r - 1); x <= int(cx + r + 1); ++x) {
            float dx = (float(x) + 0.5f - cx) / r, dy = (float(y) + 0.5f - cy) / r;
            float d2 = dx * dx + dy * dy;
            if (d2 > 1.0f) continue;
            float nz = std::sqrt(1.0f - d2);
            float lit = dx * LX + dy * LY + nz * LZ;
            float diffuse = std::max(0.0f, lit);
            // Light gathers at the far side inside the gem.
            float glow = std::max(0.0f, dx * 0.5f + dy * 0.7f) * (1.0f - nz) * 3.5f;
            float h = std::hypot(float(x) + 0.5f - hx, float(y) + 0.5f - hy) / hr;
            float spot = h < 1.0f ? (1.0f - h * h) : 0.0f;
            float level = 1.5f + diffuse * 9.0f + glow + spot * 6.0f;
            uint8_t c = ramp_dithered(pal::RED, level, x, y);
            if (spot > 0.72f + dither_threshold(x, y) * 0.16f) c = uint8_t(pal::WHITE);
            if (d2 > rim * rim) c = uint8_t(pal::DEEP_RED);
            img.set(x, y, c);
        }
}

void draw_cut_diamond(image &img, float cx, float cy, float r)
{
    float table = r * 0.43f;  // the flat top facet
    float edge = std::max(0.6f, r / 20.0f);
    for (int y = int(cy - r - 1); y <= int(cy + r + 1); ++y)
        for (int x = int(cx - r - 1); x <= int(cx + r + 1); ++x) {
            float dx = float(x) + 0.5f - cx, dy = float(y) + 0.5f - cy;
            float d = std::fabs(dx) + std::fabs(dy);
            if (d > r) continue;
            // Flat facets, one tone each, as cut glass shows them: the table
            // and the four sloping facets, brightest where they face the
            // light. The lower right one is kept bright enough to stand out
            // from the dark cell ground.
            bool left = dx < 0, top = dy < 0;
            float level = d < table ? 10.0f
                          : left && top ? 13.0f
                          : top       ? 9.0f
                          : left      ? 7.0f
                                      : 5.0f;
            uint8_t c = uint8_t(pal::ramp(pal::BLUE, int(level)));
            if (d > r - 1.3f * edge) c = uint8_t(pal::ramp(pal::BLUE, dx < 0 || dy < 0 ? 3 : 6));
            // Facet edges catch the light.
            if (std::fabs(std::fabs(dx) - std::fabs(dy)) < 0.8f * edge && d >= table && d <= r - 1.3f * edge)
                c = uint8_t(pal::ramp(pal::BLUE, dx < 0 || dy < 0 ? 13 : 6));
            if (std::fabs(d - table) < 0.6f * edge) c = uint8_t(pal::ramp(pal::BLUE, (dx + dy) < 0 ? 14 : 7));
            img.set(x, y, c);
        }
    // A glint on the upper left facet.
    float gx = cx - r * 0.3f, gy = cy - r * 0.36f, gs = std::max(1.0f, r / 12.0f);
    fill_circle(img, gx, gy, gs, uint8_t(pal::WHITE));
    fill_circle(img, gx - gs, gy + gs, gs * 0.8f, uint8_t(pal::ramp(pal::BLUE, 15)));
}
