// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure_paint.h"

#include <algorithm>
#include <cmath>

namespace {

// Light falls from above and from the viewer's side; the canvas says whether
// it also comes from the front (+x, the way the figure faces) or from behind.
const float LIGHT_Y = -0.62f, LIGHT_Z = 0.68f;

// The ramp a palette entry belongs to: ramps sit one after another from FIRST_RAMP_ENTRY, each
// RAMP_LEVELS entries long. The result is meaningful only for a colour that is_ramp_colour
// accepts.
int ramp_of(int colour)
{
    return (colour - pal::FIRST_RAMP_ENTRY) / pal::RAMP_LEVELS;
}

bool is_ramp_colour(int colour)
{
    return colour >= pal::FIRST_RAMP_ENTRY &&
           colour < pal::FIRST_RAMP_ENTRY + pal::RAMP_COUNT * pal::RAMP_LEVELS;
}

// The level a surface with normal (nx, ny, nz) shows: a few flat bands from
// the material's dark level to its light one.
int shaded_level(const material &m, float light_x, float nx, float ny, float nz, int shade)
{
    // Dot product of the surface normal with the light direction; light_x comes from the canvas,
    // so its sign sets whether the front or the back of a shape is lit.
    float lit = nx * light_x + ny * LIGHT_Y + nz * LIGHT_Z;
    lit = std::max(0.0f, lit);
    // Even a surface turned away keeps some light. For a normal facing the viewer (0, 0, 1), lit
    // is 0.68 and t is about 0.74, so the band is int(2.95) = 2; with dark 4 and light 13 the
    // level is 4 + 9 * 2 / 3 = 10.
    float t = 0.18f + 0.82f * lit;
    const int bands = 4;
    int band = std::min(bands - 1, int(t * bands));
    int level = m.dark + (m.light - m.dark) * band / (bands - 1);
    // The shade lowers far-side limbs by whole levels, but never below level 0.
    return std::max(0, level - shade);
}

void put(figure_canvas &c, int x, int y, int colour, int part)
{
    // Pixels off the canvas are dropped, so shapes may hang over its edges.
    if (x < 0 || y < 0 || x >= c.picture.w || y >= c.picture.h) return;
    c.picture.set(x, y, uint8_t(colour));
    // The part buffer is row-major like the picture, one byte per pixel, and records which part
    // painted it last.
    c.part[size_t(y) * size_t(c.picture.w) + size_t(x)] = uint8_t(part);
}

int part_at(const figure_canvas &c, int x, int y)
{
    if (x < 0 || y < 0 || x >= c.picture.w || y >= c.picture.h) return 0;
    return c.part[size_t(y) * size_t(c.picture.w) + size_t(x)];
}

}  // namespace

void paint_capsule(figure_canvas &c, float ax, float ay, float bx, float by, float ra, float rb,
                   const material &m, paint_style s)
{
    // A zero cutting direction makes the half-plane test in paint_capsule_below always 0, so no
    // pixel is cut.
    paint_capsule_below(c, ax, ay, bx, by, ra, rb, m, s, ax, ay, 0.0f, 0.0f);
}

void paint_capsule_below(figure_canvas &c, float ax, float ay, float bx, float by, float ra, float rb,
                         const material &m, paint_style s, float lx, float ly, float nx, float ny)
{
    float rmax = std::max(ra, rb);
    // The box covers both end circles, grown by the larger radius and rounded outward.
    int x0 = int(std::floor(std::min(ax, bx) - rmax)), x1 = int(std::ceil(std::max(ax, bx) + rmax));
    int y0 = int(std::floor(std::min(ay, by) - rmax)), y1 = int(std::ceil(std::max(ay, by) + rmax));
    float dx = bx - ax, dy = by - ay;
    float len2 = dx * dx + dy * dy;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            // Pixels on the side of the line that (nx, ny) points toward are skipped; a pixel on
            // the line itself is kept.
            if ((px - lx) * nx + (py - ly) * ny > 0) continue;
            // Projects the pixel centre onto the axis and clamps it to the segment. With both ends
            // equal (a ball), len2 is 0 and t stays 0.
            float t = len2 > 0 ? ((px - ax) * dx + (py - ay) * dy) / len2 : 0.0f;
            t = std::clamp(t, 0.0f, 1.0f);
            float cx = ax + dx * t, cy = ay + dy * t;
            // The radius runs linearly from ra to rb along the axis, giving a tapered limb.
            float r = ra + (rb - ra) * t;
            float ox = px - cx, oy = py - cy;
            float d = std::sqrt(ox * ox + oy * oy);
            if (d > r) continue;
            int under = part_at(c, x, y);
            // A rim less than a pixel wide that lies over a different painted part becomes a dark
            // seam. Over empty canvas or the same part, the rim is shaded normally.
            if (r - d < 1.0f && under != 0 && under != s.part) {
                put(c, x, y, pal::ramp(m.ramp, std::min(2, m.dark)), s.part);
                continue;
            }
            // The in-plane offset over the radius gives the normal's x and y; nz lifts it onto a
            // sphere, so the centre faces the viewer and the rim faces sideways.
            float nx = r > 0 ? ox / r : 0, ny = r > 0 ? oy / r : 0;
            float nz = std::sqrt(std::max(0.0f, 1.0f - nx * nx - ny * ny));
            put(c, x, y, pal::ramp(m.ramp, shaded_level(m, c.light_x, nx, ny, nz, s.shade)), s.part);
        }
    }
}

void paint_ball(figure_canvas &c, float x, float y, float r, const material &m, paint_style s)
{
    paint_capsule(c, x, y, x, y, r, r, m, s);
}

void paint_triangle(figure_canvas &c, float ax, float ay, float bx, float by, float cx, float cy,
                    int colour, int part)
{
    int x0 = int(std::floor(std::min({ax, bx, cx}))), x1 = int(std::ceil(std::max({ax, bx, cx})));
    int y0 = int(std::floor(std::min({ay, by, cy}))), y1 = int(std::ceil(std::max({ay, by, cy})));
    // Twice the signed area of the edge and the point: its sign says which side of the edge the
    // point lies on.
    auto edge = [](float x0, float y0, float x1, float y1, float px, float py) {
        return (x1 - x0) * (py - y0) - (y1 - y0) * (px - x0);
    };
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            float e0 = edge(ax, ay, bx, by, px, py), e1 = edge(bx, by, cx, cy, px, py),
                  e2 = edge(cx, cy, ax, ay, px, py);
            // Accepting all-non-negative or all-non-positive values fills the triangle whichever
            // way its corners wind.
            if ((e0 >= 0 && e1 >= 0 && e2 >= 0) || (e0 <= 0 && e1 <= 0 && e2 <= 0))
                put(c, x, y, colour, part);
        }
}

void paint_mark(figure_canvas &c, int x, int y, int colour)
{
    // Only the colour changes; the part stays as it was, so later seams still see the original
    // part.
    if (part_at(c, x, y) != 0) c.picture.set(x, y, uint8_t(colour));
}

void outline_figure(image &img)
{
    // Neighbours are read from img and written to the copy, so new outline pixels do not grow the
    // outline further; it stays one pixel thick.
    image out = img;
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
            if (img.at(x, y) != 0) continue;
            static const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
            int darkest = 0;
            // The first painted neighbour, checked right, left, down, then up, decides the colour.
            // A ramp colour gives level 0 of its ramp; any other colour gives black.
            for (int k = 0; k < 4; ++k) {
                int nx = x + dx[k], ny = y + dy[k];
                if (nx < 0 || ny < 0 || nx >= img.w || ny >= img.h) continue;
                int n = img.at(nx, ny);
                if (n == 0) continue;
                darkest = is_ramp_colour(n) ? pal::ramp(pal::ramp_name(ramp_of(n)), 0) : pal::BLACK;
                break;
            }
            if (darkest) out.set(x, y, uint8_t(darkest));
        }
    img = out;
}

image crop_to_content(const image &img, int *left, int *top)
{
    int x0 = img.w, y0 = img.h, x1 = -1, y1 = -1;
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x)
            if (img.at(x, y) != 0) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    // A picture with nothing painted gives an empty image and leaves left and top untouched.
    if (x1 < 0) return image();
    if (left) *left = x0;
    if (top) *top = y0;
    image out(x1 - x0 + 1, y1 - y0 + 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) out.set(x - x0, y - y0, img.at(x, y));
    return out;
}

image mirrored(const image &img)
{
    image out(img.w, img.h);
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) out.set(img.w - 1 - x, y, img.at(x, y));
    return out;
}
