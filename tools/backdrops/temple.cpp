// SPDX-License-Identifier: GPL-3.0-or-later
// A temple hall at sunset, open to the west: under a painted eave, red
// lacquered pillars frame a view of misty ridges and a far pagoda against
// a sky going from night to gold. Paper lanterns glow, a bronze bell hangs
// on the left and a prayer banner beside it, a pine reaches in from the
// right, incense smoke drifts up from a bronze burner, and the polished
// floor mirrors the lanterns and the evening light.
#include <algorithm>
#include <cmath>

#include "backdrops/scene.h"
#include "paint/paint.h"

namespace {

constexpr int HORIZON = 168;          // where the far land meets the sky
// The sun sits in a cell's upper right corner, half behind the frame, so
// its round disc never reads as a piece in the middle of a cell.
constexpr float SUN_X = 244.0f, SUN_Y = 114.0f;
constexpr int EAVE_BOTTOM = 30;
constexpr int RAIL_TOP = 178;
const rgb_f LANTERN_LIGHT = {63, 40, 12};
const rgb_f SUNLIGHT = {63, 44, 18};

void sky(image &img)
{
    vertical_gradient(img, 0, HORIZON, {{0.0f, {4, 3, 14}},
                                        {0.3f, {12, 7, 26}},
                                        {0.55f, {30, 12, 32}},
                                        {0.75f, {50, 22, 26}},
                                        {0.9f, {60, 36, 16}},
                                        {1.0f, {63, 50, 24}}});
    // The first stars, high up where the sky is dark.
    for (int i = 0; i < 70; ++i) {
        int x = int(hash_xy(i, 0, 501) % SCENE_W), y = 30 + int(hash_xy(i, 1, 501) % 50);
        img.set(x, y, hash_unit(i, 2, 501) > 0.8f ? uint8_t(pal::WHITE) : uint8_t(pal::ramp(pal::HAZE, 8)));
    }
    // Long thin clouds, dark violet where they are high, lit gold and rose
    // along their undersides where the sun reaches them.
    for (int y = 40; y < HORIZON - 6; ++y)
        for (int x = 0; x < SCENE_W; ++x) {
            float n = fractal_noise(float(x) / 46.0f, float(y) / 5.0f, 502, 4);
            float band = n - 0.56f - float(HORIZON - y) * 0.0009f;
            if (band <= 0) continue;
            float height = float(y - 40) / float(HORIZON - 46);
            float under = fractal_noise(float(x) / 46.0f, float(y + 2) / 5.0f, 502, 4) - 0.56f < band ? 1.0f : 0.3f;
            rgb_f dark = {18, 8, 26}, lit = mix({58, 26, 34}, {63, 48, 22}, height);
            rgb_f c = mix(dark, lit, std::min(1.0f, height * 0.9f + under * 0.25f));
            float near_sun = std::max(0.0f, 1.0f - std::hypot(float(x) - SUN_X, (float(y) - SUN_Y) * 2.0f) / 150.0f);
            c = mix(c, SUNLIGHT, near_sun * 0.5f);
            tint(img, x, y, c, std::min(0.85f, band * 9.0f));
        }
    glowing_disc(img, SUN_X, SUN_Y, 9.0f, {63, 60, 42}, {63, 42, 14}, 60.0f);
}

// Three ridges, each nearer one darker and less hazed by the glow; the
// nearest carries a line of pines.
void ridges(image &img)
{
    shade_below(img, ridge(158, 30, 70, 511), HORIZON + 8, {40, 22, 34}, {46, 28, 30});
    shade_below(img, ridge(170, 26, 45, 512), HORIZON + 14, {22, 12, 28}, {28, 16, 28});
    std::vector<int> near = ridge(186, 18, 34, 513);
    shade_below(img, near, FLOOR_TOP, {9, 6, 16}, {5, 3, 10});
    for (int x = 0; x < SCENE_W; x += 3) {
        if (hash_unit(x, 0, 514) < 0.45f) continue;
        int h = 5 + int(hash_xy(x, 1, 514) % 9);
        int base = near[size_t(x)];
        for (int k = 0; k < h; ++k) {
            int half = (h - k) / 3;
            for (int dx = -half; dx <= half; ++dx) img.set(x + dx, base - k, colour(6, 4, 11));
        }
    }
    // The glow of the sun over the ridges, strongest near it.
    for (int y = 120; y <= HORIZON + 14; ++y)
        for (int x = 140; x < SCENE_W; ++x) {
            float d = std::hypot(float(x) - SUN_X, (float(y) - SUN_Y) * 1.6f);
            if (d < 70.0f) tint(img, x, y, SUNLIGHT, (1.0f - d / 70.0f) * 0.28f);
        }
}

// A five-tiered pagoda on the far ridge, dark against the sun, its roof
// edges catching the light and a few windows lit.
void pagoda(image &img)
{
    const float cx = 184.0f;
    const int base = 166;
    const rgb_f body = {9, 4, 14}, rim = {62, 38, 18};
    for (int tier = 0; tier < 5; ++tier) {
        float w = 13.0f - float(tier) * 2.0f;
        int bottom = base - tier * 9, top = bottom - 8;
        // the storey, then its roof sweeping up at the ends
        fill_rect(img, int(cx - w * 0.55f), top + 3, int(cx + w * 0.55f), bottom, colour(int(body.r), int(body.g), int(body.b)));
        for (int x = int(cx - w - 3); x <= int(cx + w + 3); ++x) {
            float t = std::fabs(float(x) - cx) / (w + 3.0f);
            int lift = int(t * t * 3.0f);
            for (int y = top + 2 - lift; y <= top + 3; ++y) img.set(x, y, colour(int(body.r), int(body.g), int(body.b)));
            if (float(x) > cx) img.set(x, top + 2 - lift, colour(int(rim.r), int(rim.g), int(rim.b)));
        }
        if (tier < 4) img.set(int(cx) + 1, bottom - 3, uint8_t(pal::LAMP));
        if (tier % 2 == 0) img.set(int(cx) - 2, bottom - 3, uint8_t(pal::ramp(pal::FIRE, 12)));
    }
    draw_line(img, int(cx), base - 45 - 9, int(cx), base - 45, colour(int(body.r), int(body.g), int(body.b)));
    img.set(int(cx), base - 55, colour(int(rim.r), int(rim.g), int(rim.b)));
}

// The eave seen from below: rows of round tile ends over rafters whose
// gilded ends catch the lantern light, then a beam painted in bands of
// teal and gold.
void eave(image &img)
{
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < SCENE_W; ++x) {
            bool ridge_line = (x % 8) < 2;
            float level = 1.0f + float(y) * 0.1f + (ridge_line ? 1.2f : 0.0f) + hash_unit(x, y, 521) * 0.5f;
            img.set(x, y, ramp_dithered(pal::HAZE, level, x, y));
        }
    // rafters, their ends gilded
    fill_rect(img, 0, 14, SCENE_W - 1, 19, uint8_t(pal::ramp(pal::WOOD, 1)));
    for (int x = 2; x < SCENE_W; x += 8) {
        fill_rect(img, x, 13, x + 4, 19, uint8_t(pal::ramp(pal::WOOD, 3)));
        fill_rect(img, x, 17, x + 4, 19, uint8_t(pal::ramp(pal::GOLD, 8)));
        img.set(x, 17, uint8_t(pal::ramp(pal::GOLD, 12)));
    }
    // the painted beam
    for (int y = 20; y < EAVE_BOTTOM; ++y)
        for (int x = 0; x < SCENE_W; ++x) {
            int cell = (x / 16) % 2;
            uint8_t c;
            if (y == 20 || y == EAVE_BOTTOM - 1) c = uint8_t(pal::ramp(pal::GOLD, y == 20 ? 11 : 5));
            else if (y == 21 || y == EAVE_BOTTOM - 2) c = uint8_t(pal::ramp(pal::RED, 5));
            else {
                // a lozenge in each panel, teal in one and blue in the next
                float dx = std::fabs(float(x % 16) - 7.5f) / 7.0f, dy = std::fabs(float(y) - 24.5f) / 3.5f;
                bool lozenge = dx + dy < 1.0f;
                if (lozenge) c = cell ? uint8_t(pal::TEAL) : ramp_dithered(pal::BLUE, 7.0f, x, y);
                else c = ramp_dithered(pal::GREEN, 3.0f + float(25 - y) * 0.3f, x, y);
                if (std::fabs(dx + dy - 1.0f) < 0.15f) c = uint8_t(pal::ramp(pal::GOLD, 10));
            }
            img.set(x, y, c);
        }
}

// A round red pillar from the beam to the floor, lit by the sun from the
// right and by the lanterns from the left, with a gold band at the top and
// a stone base.
void pillar(image &img, int x, int w)
{
    for (int y = EAVE_BOTTOM; y < FLOOR_TOP; ++y)
        for (int xx = x; xx < x + w; ++xx) {
            float t = (float(xx - x) + 0.5f) / float(w);
            float round = std::sin(t * 3.14159f);
            float level = 2.0f + round * 5.5f + (t > 0.78f ? (t - 0.78f) * 30.0f : 0.0f);  // a warm rim toward the sun
            level -= float(y - EAVE_BOTTOM) / float(FLOOR_TOP - EAVE_BOTTOM) * 1.0f;
            img.set(xx, y, ramp_dithered(pal::RED, level, xx, y));
        }
    fill_rect(img, x, EAVE_BOTTOM, x + w - 1, EAVE_BOTTOM + 3, uint8_t(pal::ramp(pal::GOLD, 8)));
    draw_line(img, x, EAVE_BOTTOM + 4, x + w - 1, EAVE_BOTTOM + 4, uint8_t(pal::ramp(pal::GOLD, 4)));
    for (int xx = x; xx < x + w; ++xx) img.set(xx, EAVE_BOTTOM + 1, uint8_t(pal::ramp(pal::GOLD, 12)));
    for (int y = FLOOR_TOP - 9; y < FLOOR_TOP; ++y)
        for (int xx = x - 3; xx < x + w + 3; ++xx) {
            float t = float(xx - x + 3) / float(w + 6);
            float level = y == FLOOR_TOP - 9 ? 10.0f : 4.0f + std::sin(t * 3.14159f) * 3.0f;
            img.set(xx, y, ramp_dithered(pal::STONE, level, xx, y));
        }
}

// A paper lantern: a glowing round body with ribs, dark caps, a tassel,
// and its light spread over what is around it.
void lantern(image &img, float cx, float top, float r)
{
    draw_line(img, int(cx), EAVE_BOTTOM, int(cx), int(top), uint8_t(pal::ramp(pal::GREY, 2)));
    glowing_disc(img, cx, top + r, 0, LANTERN_LIGHT, {48, 22, 8}, r * 3.2f);
    for (int y = int(top); y <= int(top + 2 * r); ++y)
        for (int x = int(cx - r); x <= int(cx + r); ++x) {
            float dx = (float(x) + 0.5f - cx) / r, dy = (float(y) + 0.5f - top - r) / r;
            if (dx * dx + dy * dy > 1.0f) continue;
            float level = 13.5f - std::fabs(dx) * 5.0f - std::max(0.0f, dy) * 2.5f + std::max(0.0f, -dy) * 0.5f;
            uint8_t c = ramp_dithered(pal::FIRE, level, x, y);
            if ((y - int(top)) % 4 == 0) c = ramp_dithered(pal::FIRE, level - 4.0f, x, y);  // the ribs
            img.set(x, y, c);
        }
    int cap = std::max(2, int(r * 0.55f));
    fill_rect(img, int(cx) - cap, int(top) - 1, int(cx) + cap, int(top) + 1, uint8_t(pal::ramp(pal::WOOD, 1)));
    fill_rect(img, int(cx) - cap, int(top + 2 * r) - 1, int(cx) + cap, int(top + 2 * r) + 1, uint8_t(pal::ramp(pal::WOOD, 1)));
    draw_line(img, int(cx), int(top + 2 * r) + 2, int(cx), int(top + 2 * r) + 7, uint8_t(pal::ramp(pal::RED, 9)));
}

// A bronze bell hung from the beam: a round crown, a body that flares a
// little at the lip, raised bands and rows of studs, lit by the lantern on
// its left and green with age on its shaded right.
void bell(image &img, float cx, float top)
{
    draw_line(img, int(cx), EAVE_BOTTOM, int(cx), int(top), uint8_t(pal::ramp(pal::GREY, 2)));
    const float h = 28.0f;
    for (int y = int(top); y <= int(top + h); ++y) {
        float t = (float(y) - top) / h;
        float crown = t < 0.2f ? std::sqrt(t / 0.2f) : 1.0f;
        float half = (7.0f + t * 1.5f + (t > 0.88f ? (t - 0.88f) * 14.0f : 0.0f)) * crown;
        for (int x = int(cx - half); x <= int(cx + half); ++x) {
            float u = (float(x) + 0.5f - cx) / std::max(half, 0.5f);  // -1 left .. +1 right
            if (std::fabs(u) > 1.0f) continue;
            float level = 4.0f + (1.0f - u * u) * 2.5f - u * 2.5f;
            if (std::fabs(u + 0.45f) < 0.12f) level += 4.0f;  // the lantern's light along its left side
            bool band = (y - int(top)) == 15 || (y - int(top)) == 16 || (y - int(top)) == int(h) - 3;
            bool stud = t > 0.25f && t < 0.5f && (y - int(top)) % 3 == 0 && int(std::lround((u + 1.0f) * 4.0f)) % 2 == 0 &&
                        std::fabs(u) < 0.8f;
            if (band) level += 2.0f;
            if (stud) level += 2.5f;
            uint8_t c = ramp_dithered(pal::GOLD, level, x, y);
            if (u > 0.45f && !band && hash_unit(x, y, 531) < 0.35f) c = uint8_t(pal::TEAL);  // verdigris
            img.set(x, y, c);
        }
    }
}

// A long prayer banner of dark red silk with gold marks.
void banner(image &img, int x0, int y0, int w, int h)
{
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            float sway = std::sin(float(y - y0) * 0.08f) * 0.8f;
            int xs = x + int(std::lround(sway));
            float level = 4.0f + std::sin((float(x - x0) + 0.5f) / float(w) * 3.14159f) * 2.5f;
            img.set(xs, y, ramp_dithered(pal::RED, level, xs, y));
        }
    fill_rect(img, x0 - 2, y0 - 2, x0 + w + 1, y0, uint8_t(pal::ramp(pal::WOOD, 3)));
    for (int k = 0; k < 4; ++k) {
        int cy = y0 + 10 + k * 16;
        draw_line(img, x0 + 3, cy, x0 + w - 4, cy, uint8_t(pal::ramp(pal::GOLD, 11)));
        draw_line(img, x0 + w / 2, cy - 4, x0 + w / 2, cy + 5, uint8_t(pal::ramp(pal::GOLD, 11)));
        img.set(x0 + 3, cy + 4, uint8_t(pal::ramp(pal::GOLD, 9)));
        img.set(x0 + w - 4, cy + 4, uint8_t(pal::ramp(pal::GOLD, 9)));
    }
    // a fringe
    for (int x = x0; x < x0 + w; x += 2) draw_line(img, x, y0 + h, x, y0 + h + 3, uint8_t(pal::ramp(pal::GOLD, 7)));
}

// A pine bough reaching in from the right, dark against the sunset.
void pine(image &img)
{
    const rgb_f needles = {4, 8, 8};
    draw_line(img, SCENE_W - 1, 52, 268, 70, colour(10, 6, 6));
    draw_line(img, SCENE_W - 1, 53, 268, 71, colour(10, 6, 6));
    draw_line(img, 290, 60, 282, 88, colour(10, 6, 6));
    for (int k = 0; k < 7; ++k) {
        float cx = 270.0f + float(k) * 8.0f + hash_unit(k, 0, 541) * 4.0f;
        float cy = 64.0f + float(k % 3) * 10.0f - float(k) * 1.5f;
        for (int y = int(cy - 6); y <= int(cy + 4); ++y)
            for (int x = int(cx - 10); x <= int(cx + 10); ++x) {
                float dx = (float(x) - cx) / 10.0f, dy = (float(y) - cy) / 5.0f;
                if (dx * dx + dy * dy > 1.0f) continue;
                if (hash_unit(x, y, 542) < 0.25f && dy > 0.3f) continue;  // ragged lower edge
                rgb_f c = dy < -0.4f ? rgb_f{26, 20, 10} : needles;        // sunlit tips on top
                img.set(x, y, colour_dithered(c.r, c.g, c.b, x, y, 1.0f));
            }
    }
}

// A low balustrade across the open side of the hall: a rail over
// turned balusters, lit from the hall.
void balustrade(image &img)
{
    for (int y = RAIL_TOP; y < FLOOR_TOP; ++y)
        for (int x = 0; x < SCENE_W; ++x) {
            bool rail = y < RAIL_TOP + 4 || y > FLOOR_TOP - 4;
            int bx = x % 10;
            bool baluster = bx >= 3 && bx <= 6;
            if (!rail && !baluster) continue;
            float level = rail ? (y == RAIL_TOP ? 9.0f : 5.0f - float(y - RAIL_TOP) * 0.4f) : 3.0f + (bx == 3 ? 2.5f : 0.0f);
            if (!rail && (y - RAIL_TOP) % 8 == 5) level += 1.5f;  // the turnings
            img.set(x, y, ramp_dithered(pal::RED, level, x, y));
        }
}

// An incense burner of bronze on three legs, smoke curling up from it.
void incense(image &img, float cx)
{
    const int base = FLOOR_TOP + 12;
    for (int y = base - 12; y <= base - 3; ++y)
        for (int x = int(cx - 9); x <= int(cx + 9); ++x) {
            float u = (float(x) + 0.5f - cx) / 9.0f;
            float v = float(y - (base - 12)) / 9.0f;
            if (std::fabs(u) > 1.0f - v * v * 0.35f) continue;
            float level = 6.0f + (1.0f - u * u) * 3.0f - u * 2.0f - v * 2.0f;
            img.set(x, y, ramp_dithered(pal::GOLD, level - 2.5f, x, y));
        }
    fill_rect(img, int(cx) - 10, base - 13, int(cx) + 10, base - 12, uint8_t(pal::ramp(pal::GOLD, 9)));
    for (int k : {-6, 0, 6}) draw_line(img, int(cx) + k, base - 3, int(cx) + k + (k > 0 ? 1 : k < 0 ? -1 : 0), base, uint8_t(pal::ramp(pal::GOLD, 3)));
    img.set(int(cx) - 2, base - 14, uint8_t(pal::ramp(pal::FIRE, 13)));
    img.set(int(cx) + 2, base - 14, uint8_t(pal::ramp(pal::FIRE, 12)));
    // The smoke: a thin ribbon that widens and fades as it rises.
    for (int y = base - 15; y > 60; --y) {
        float rise = float(base - 15 - y);
        float wander = std::sin(rise * 0.07f) * (2.0f + rise * 0.08f) + std::sin(rise * 0.023f + 1.0f) * rise * 0.05f;
        float width = 0.8f + rise * 0.035f;
        float fade = std::max(0.0f, 1.0f - rise / 150.0f);
        for (int x = int(cx + wander - width - 1); x <= int(cx + wander + width + 1); ++x) {
            float d = std::fabs(float(x) - cx - wander) / width;
            if (d > 1.0f) continue;
            tint(img, x, y, {48, 44, 50}, (1.0f - d) * 0.5f * fade);
        }
    }
}

// The floor: polished dark boards running toward the view, mirroring the
// pillars, the lanterns and the sunset above them.
void floor_boards(image &img)
{
    const image above = img;
    for (int y = FLOOR_TOP; y < SCENE_H; ++y)
        for (int x = 0; x < SCENE_W; ++x) {
            floor_point p = on_floor(x, y, 190.0f, 150.0f);
            float n = fractal_noise(float(x) / 20.0f, float(y) / 2.0f, 551, 3);
            float plank = std::fmod(std::fabs(p.across) * 4.0f + 100.0f, 1.0f);
            float level = 2.0f + n * 2.0f + (plank < 0.06f ? -1.5f : 0.0f);
            img.set(x, y, ramp_dithered(pal::WOOD, level, x, y));
            // The mirror: what stands above, upside down and smeared.
            int depth = y - FLOOR_TOP;
            int mirrored = std::max(0, FLOOR_TOP - 2 - depth * 2 - int(n * 5.0f));
            rgb_f seen = colour_at(above, x, mirrored);
            float bright = (seen.r * 0.5f + seen.g * 0.4f + seen.b * 0.1f) / 63.0f;
            tint(img, x, y, seen, std::min(0.55f, bright * 0.75f) * (1.0f - float(depth) / 55.0f));
        }
    // the edge of the floor where it meets the balustrade
    for (int x = 0; x < SCENE_W; ++x) img.set(x, FLOOR_TOP, uint8_t(pal::ramp(pal::WOOD, 6)));
}

}  // namespace

image make_temple()
{
    image img(SCENE_W, SCENE_H);
    sky(img);
    ridges(img);
    pagoda(img);
    balustrade(img);
    eave(img);
    pine(img);
    // Everything stands in a column of board cells, where the frame does not
    // cut it: pillars in the first and the last column, the banner and a
    // lantern in the second, the bell in the third, the pagoda under a
    // lantern in the fourth, the sun under a lantern in the fifth.
    pillar(img, 33, 14);
    pillar(img, 273, 14);
    bell(img, 136.0f, 64.0f);
    lantern(img, 88.0f, 118.0f, 8.0f);
    banner(img, 77, 40, 22, 66);
    lantern(img, 184.0f, 64.0f, 9.0f);
    lantern(img, 232.0f, 68.0f, 7.0f);
    floor_boards(img);
    incense(img, 136.0f);
    return img;
}
