// SPDX-License-Identifier: GPL-3.0-or-later
#include "paint/paint.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// A 4x4 Bayer ordered-dither matrix: each value 0..15 appears exactly once, so the thresholds
// derived from it are spread evenly over any 4x4 block.
const int BAYER4[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// Smoothstep: 0 at t=0 and 1 at t=1 with zero slope at both ends, so value noise has no visible
// creases along cell borders.
float smooth(float t) { return t * t * (3.0f - 2.0f * t); }

// The double modulo maps negatives into 0..period-1, e.g. wrap(-1, 4) = 3; a period of 0 or less
// returns v unchanged, which is how unset noise periods switch tiling off.
int wrap(int v, int period) { return period > 0 ? ((v % period) + period) % period : v; }

}  // namespace

// x & 3 and y & 3 pick the cell for negative coordinates too; the + 0.5 keeps results in
// 1/32..31/32, e.g. (0,0) gives 0.03125, so a fraction of exactly 0 never rounds up.
float dither_threshold(int x, int y) { return (BAYER4[y & 3][x & 3] + 0.5f) / 16.0f; }

uint8_t ramp_dithered(pal::ramp_name ramp, float level, int x, int y)
{
    int base = int(std::floor(level));
    // With level 3.4, a pixel whose threshold is 0.28 takes level 4 and one at 0.53 stays at 3, so
    // about 40% of the block shows the lighter shade; pal::ramp clamps out-of-range levels to the
    // end shades.
    if (level - float(base) > dither_threshold(x, y)) ++base;
    return uint8_t(pal::ramp(ramp, base));
}

uint8_t colour(int r, int g, int b)
{
    // Lazily filled lookup of every 0..63 colour, shared by all calls; -1 marks a colour not yet
    // searched, and pal::nearest's result always fits in int16_t.
    static std::vector<int16_t> cache(64 * 64 * 64, -1);
    // Clamping before indexing keeps the index inside the cache and maps out-of-scale colours to
    // the scale's edge.
    r = std::clamp(r, 0, 63);
    g = std::clamp(g, 0, 63);
    b = std::clamp(b, 0, 63);
    int16_t &slot = cache[size_t((r * 64 + g) * 64 + b)];
    if (slot < 0) slot = int16_t(pal::nearest(r, g, b));
    return uint8_t(slot);
}

uint8_t colour_dithered(float r, float g, float b, int x, int y, float strength)
{
    // The offset spans about -0.94..+0.94 times strength; adding the same offset to all three
    // channels shifts brightness without shifting hue.
    float d = (dither_threshold(x, y) - 0.5f) * 2.0f * strength;
    return colour(int(std::lround(r + d)), int(std::lround(g + d)), int(std::lround(b + d)));
}

uint32_t hash_xy(int x, int y, uint32_t seed)
{
    // Unsigned arithmetic wraps, so negative coordinates are defined and the same inputs always
    // give the same hash.
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// Keeping only 24 bits lets the value convert to float exactly; the result covers 0..1 inclusive.
float hash_unit(int x, int y, uint32_t seed) { return float(hash_xy(x, y, seed) & 0xffffff) / float(0xffffff); }

float value_noise(float x, float y, uint32_t seed, int period_x, int period_y)
{
    // floor rather than truncation, so negative coordinates pick the lattice cell below them.
    int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    float fx = smooth(x - float(x0)), fy = smooth(y - float(y0));
    // Wrapping the corner indices makes, with period 4, corner x = 4 read the same hash as x = 0,
    // so tile edges join.
    auto v = [&](int xi, int yi) { return hash_unit(wrap(xi, period_x), wrap(yi, period_y), seed); };
    float a = v(x0, y0) + (v(x0 + 1, y0) - v(x0, y0)) * fx;
    float b = v(x0, y0 + 1) + (v(x0 + 1, y0 + 1) - v(x0, y0 + 1)) * fx;
    return a + (b - a) * fy;
}

float fractal_noise(float x, float y, uint32_t seed, int octaves, int period_x, int period_y)
{
    float sum = 0, weight = 1, total = 0;
    for (int o = 0; o < octaves; ++o) {
        // Each octave takes its own seed; doubling the coordinates and periods together keeps
        // every octave repeating at the first octave's period in the caller's units, and a period
        // of 0 stays 0.
        sum += weight * value_noise(x, y, seed + uint32_t(o) * 7919u, period_x, period_y);
        total += weight;
        weight *= 0.5f;
        x *= 2;
        y *= 2;
        period_x *= 2;
        period_y *= 2;
    }
    // Dividing by the summed weights (1.75 for three octaves) keeps the result in 0..1.
    return sum / total;
}

void fill_rect(image &img, int x0, int y0, int x1, int y1, uint8_t c)
{
    // Rows and columns are clipped to the image, so a rectangle partly or wholly off the picture
    // is safe to pass; if x0 > x1 or y0 > y1 nothing is drawn.
    for (int y = std::max(0, y0); y <= std::min(img.h - 1, y1); ++y)
        for (int x = std::max(0, x0); x <= std::min(img.w - 1, x1); ++x) img.set(x, y, c);
}

void draw_rect(image &img, int x0, int y0, int x1, int y1, uint8_t c)
{
    // The four corners are drawn twice, which changes nothing.
    draw_line(img, x0, y0, x1, y0, c);
    draw_line(img, x0, y1, x1, y1, c);
    draw_line(img, x0, y0, x0, y1, c);
    draw_line(img, x1, y0, x1, y1, c);
}

// Bresenham's line for every direction: err tracks the error in both axes at once, and both
// endpoints are drawn.
void draw_line(image &img, int x0, int y0, int x1, int y1, uint8_t c)
{
    int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        img.set(x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void fill_circle(image &img, float cx, float cy, float r, uint8_t c)
{
    for (int y = int(std::floor(cy - r)); y <= int(std::ceil(cy + r)); ++y)
        for (int x = int(std::floor(cx - r)); x <= int(std::ceil(cx + r)); ++x) {
            // Pixel centres are tested, so radius 0.5 at (2.5, 2.5) fills exactly pixel (2, 2).
            float dx = float(x) + 0.5f - cx, dy = float(y) + 0.5f - cy;
            if (dx * dx + dy * dy <= r * r) img.set(x, y, c);
        }
}

void fill_polygon(image &img, const std::vector<std::pair<float, float>> &pts, uint8_t c)
{
    if (pts.size() < 3) return;
    float top = pts[0].second, bottom = top;
    for (auto &p : pts) {
        top = std::min(top, p.second);
        bottom = std::max(bottom, p.second);
    }
    for (int y = std::max(0, int(std::floor(top))); y <= std::min(img.h - 1, int(std::ceil(bottom))); ++y) {
        float sy = float(y) + 0.5f;
        std::vector<float> xs;
        for (size_t i = 0; i < pts.size(); ++i) {
            auto a = pts[i], b = pts[(i + 1) % pts.size()];
            // An edge counts only when its ends lie on opposite sides of the row's centre; a
            // vertex on the line is counted once and horizontal edges never, so the division never
            // has a zero denominator.
            if ((a.second <= sy) != (b.second <= sy))
                xs.push_back(a.first + (sy - a.second) / (b.second - a.second) * (b.first - a.first));
        }
        // Sorted crossings pair up into inside spans (even-odd rule).
        std::sort(xs.begin(), xs.end());
        // Pixels whose centres lie within the span are filled: a span 2.0..5.0 gives ceil(1.5) = 2
        // to floor(4.5) = 4, pixels 2..4.
        for (size_t i = 0; i + 1 < xs.size(); i += 2)
            for (int x = int(std::ceil(xs[i] - 0.5f)); x <= int(std::floor(xs[i + 1] - 0.5f)); ++x) img.set(x, y, c);
    }
}

void paste(image &dst, const image &src, int x, int y, bool skip_zero)
{
    for (int sy = 0; sy < src.h; ++sy)
        for (int sx = 0; sx < src.w; ++sx) {
            uint8_t c = src.at(sx, sy);
            // Index 0 acts as transparent only when skip_zero is set.
            if (!skip_zero || c) dst.set(x + sx, y + sy, c);
        }
}

int text_width(const mono_font &font, const std::string &text)
{
    int w = 0;
    for (unsigned char ch : text) {
        // Characters are read as unsigned so bytes above 127 index correctly; characters outside
        // the font add no width.
        int i = int(ch) - font.first;
        if (i >= 0 && i < int(font.glyphs.size())) w += font.glyphs[size_t(i)].w;
    }
    return w;
}

// Uses the first glyph's height; a font with no glyphs gives 0.
int text_height(const mono_font &font) { return font.glyphs.empty() ? 0 : font.glyphs[0].h; }

void draw_text(image &img, const mono_font &font, int x, int y, const std::string &text, uint8_t c)
{
    for (unsigned char ch : text) {
        int i = int(ch) - font.first;
        if (i < 0 || i >= int(font.glyphs.size())) continue;
        const font_glyph &g = font.glyphs[size_t(i)];
        for (int gy = 0; gy < g.h; ++gy)
            for (int gx = 0; gx < g.w; ++gx)
                if (g.bits[size_t(gy * g.w + gx)]) img.set(x + gx, y + gy, c);
        // Skipped characters do not advance, matching text_width.
        x += g.w;
    }
}

void draw_text_centre(image &img, const mono_font &font, int cx, int y, const std::string &text, uint8_t c)
{
    // Integer halving: width 7 centred on 100 starts at x 97.
    draw_text(img, font, cx - text_width(font, text) / 2, y, text, c);
}
