// SPDX-License-Identifier: GPL-3.0-or-later
#include "backdrops/scene.h"

#include <algorithm>
#include <cmath>

#include "paint/paint.h"

// Shared painting helpers for the backdrop scenes, plus make_backdrop, which picks one scene by
// number. Colours are floats on the palette's scale, and every write is dithered back to a palette
// index. The helpers blend colours, build gradients along sorted stops, make noisy ridge lines and
// fill below them, project pixels onto a floor plane and paint glowing discs. tint, and the halo
// of glowing_disc, read back the palette colour already drawn, so they must run after the layers
// they lie over.
rgb_f mix(const rgb_f &a, const rgb_f &b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

rgb_f along(const std::vector<colour_stop> &stops, float t)
{
    // stops must not be empty; a t before the first stop or past the last takes that end stop's
    // colour.
    if (t <= stops.front().at) return stops.front().c;
    for (size_t i = 1; i < stops.size(); ++i)
        if (t <= stops[i].at) {
            float span = stops[i].at - stops[i - 1].at;
            // Two stops at the same position give a zero span, which yields the earlier colour
            // instead of dividing by zero; for stops at 0.3 and 0.55, t=0.4 is 0.4 of the way.
            return mix(stops[i - 1].c, stops[i].c, span > 0 ? (t - stops[i - 1].at) / span : 0);
        }
    return stops.back().c;
}

void vertical_gradient(image &img, int y0, int y1, const std::vector<colour_stop> &stops)
{
    for (int y = y0; y <= y1; ++y) {
        // max(1, …) keeps a single row (y0 == y1) from dividing by zero.
        rgb_f c = along(stops, float(y - y0) / float(std::max(1, y1 - y0)));
        for (int x = 0; x < img.w; ++x) img.set(x, y, colour_dithered(c.r, c.g, c.b, x, y, 2.0f));
    }
}

std::vector<int> ridge(float base, float amplitude, float scale, uint32_t seed, int octaves)
{
    std::vector<int> top(SCENE_W);
    for (int x = 0; x < SCENE_W; ++x)
        top[size_t(x)] = int(base - amplitude * fractal_noise(float(x) / scale, 0.5f, seed, octaves));
    return top;
}

void fill_below(image &img, const std::vector<int> &top, int y_bottom, uint8_t c)
{
    for (int x = 0; x < img.w; ++x)
        for (int y = std::max(0, top[size_t(x)]); y <= y_bottom; ++y) img.set(x, y, c);
}

void shade_below(image &img, const std::vector<int> &top, int y_bottom, const rgb_f &near_top, const rgb_f &bottom)
{
    for (int x = 0; x < img.w; ++x) {
        int t0 = std::max(0, top[size_t(x)]);
        for (int y = t0; y <= y_bottom; ++y) {
            // t is 0 at the ridge and 1 at y_bottom; sqrt makes the colour change fastest just
            // under the ridge, so t=0.25 is already halfway.
            float t = float(y - t0) / float(std::max(1, y_bottom - t0));
            rgb_f c = mix(near_top, bottom, std::sqrt(t));
            img.set(x, y, colour_dithered(c.r, c.g, c.b, x, y, 1.5f));
        }
    }
}

rgb_f colour_at(const image &img, int x, int y)
{
    const pal::rgb &c = pal::game_palette()[img.at(x, y)];
    return {float(c.r), float(c.g), float(c.b)};
}

void tint(image &img, int x, int y, const rgb_f &toward, float t)
{
    if (x < 0 || y < 0 || x >= img.w || y >= img.h || t <= 0.0f) return;
    rgb_f c = mix(colour_at(img, x, y), toward, std::min(1.0f, t));
    img.set(x, y, colour_dithered(c.r, c.g, c.b, x, y, 1.5f));
}

floor_point on_floor(int x, int y, float vanish_x, float horizon_y)
{
    // Clamping to 1 keeps rows at or above the horizon from dividing by zero or flipping sign.
    float below = std::max(1.0f, float(y) + 0.5f - horizon_y);
    return {(float(x) + 0.5f - vanish_x) / below, below};
}

void glowing_disc(image &img, float cx, float cy, float r, const rgb_f &core, const rgb_f &halo, float halo_r)
{
    for (int y = int(cy - halo_r); y <= int(cy + halo_r); ++y)
        for (int x = int(cx - halo_r); x <= int(cx + halo_r); ++x) {
            if (x < 0 || y < 0 || x >= img.w || y >= img.h) continue;
            float d = std::hypot(float(x) + 0.5f - cx, float(y) + 0.5f - cy);
            if (d <= r) {
                img.set(x, y, colour_dithered(core.r, core.g, core.b, x, y, 1.0f));
            } else if (d < halo_r) {
                // Blend the halo over what is there, by the palette colour already drawn.
                float t = (1.0f - (d - r) / (halo_r - r));
                // t falls from 1 at r to 0 at halo_r and is squared, so the halo is at most 0.7
                // strong.
                tint(img, x, y, halo, t * t * 0.7f);
            }
        }
}


image make_backdrop(int n)
{
    switch (n) {
    case 1: return make_dojo();
    case 2: return make_mountains();
    case 3: return make_city();
    case 4: return make_forest();
    case 5: return make_temple();
    // Any n outside 1..5 gives the desert.
    default: return make_desert();
    }
}
