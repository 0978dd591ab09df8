// SPDX-License-Identifier: GPL-3.0-or-later
// A forest in the morning: rows of trunks fading into the mist, sunbeams
// slanting in from the upper left through the canopy, a moss-grown stone
// lantern and ferns by the trunks, and a dirt path running into the trees
// between moss, roots and fallen leaves.
#include <algorithm>
#include <cmath>
#include <vector>

#include "backdrops/scene.h"
#include "paint/paint.h"

namespace {

constexpr float HORIZON = 150.0f, VANISH_X = 168.0f;
const rgb_f MIST = {24, 40, 30};
const rgb_f SUNLIGHT = {63, 58, 32};
const rgb_f SHADE = {6, 8, 18};

// The light of a sunbeam at a point: beams slant down to the right.
float beam_at(int x, int y)
{
    float u = float(x) - float(y) * 0.55f;
    float beam = std::sin(u / 17.0f) * std::sin(u / 47.0f + 0.8f);
    return std::max(0.0f, beam - 0.45f) * 1.8f;
}

// The misty depth behind everything: light low down, dark under the canopy.
void mist(image &img)
{
    for (int y = 0; y <= FLOOR_TOP; ++y)
        for (int x = 0; x < SCENE_W; ++x) {
            float t = float(y) / float(FLOOR_TOP);
            rgb_f c = along({{0.0f, {5, 12, 8}}, {0.45f, {14, 28, 16}}, {0.8f, {30, 46, 32}}, {1.0f, {20, 32, 20}}}, t);
            img.set(x, y, colour_dithered(c.r, c.g, c.b, x, y, 2.0f));
        }
}

// A trunk from the top to its roots, lit from the left. depth 0 is near,
// 1 far: far trunks are thin, pale and drowned in mist.
void trunk(image &img, float x, float width, float depth, uint32_t seed)
{
    int ground = FLOOR_TOP - int((1.0f - depth) * 2.0f) - int(depth * 30.0f);
    for (int y = 0; y <= ground; ++y) {
        float sway = (fractal_noise(float(y) / 50.0f, 0.5f, seed, 2) - 0.5f) * width * 0.8f;
        float flare = y > ground - 14 ? float(y - (ground - 14)) * width * 0.05f : 0.0f;
        float left = x + sway - flare, right = x + sway + width + flare;
        for (int xx = int(left); xx <= int(right); ++xx) {
            float t = (float(xx) - left) / std::max(1.0f, right - left);
            float ridges = fractal_noise(float(xx) / 1.5f, float(y) / 10.0f, seed + 1, 2) - 0.5f;
            float level = 1.0f + (1.0f - t) * 4.0f + ridges * 2.0f;
            img.set(xx, y, ramp_dithered(pal::WOOD, level, xx, y));
            // Moss on the shaded side low down.
            if (t > 0.6f && y > ground - 40 && hash_unit(xx, y, seed + 2) < 0.5f)
                img.set(xx, y, ramp_dithered(pal::FOLIAGE, 3.0f + ridges * 2.0f, xx, y));
            tint(img, xx, y, MIST, depth * 0.65f);
        }
    }
}

// One clump of leaves: a rounded mass with a ragged edge, shaded in four
// flat tones by how it faces the light coming from the upper left, where
// the shafts come from.
void leaf_clump(image &img, float cx, float cy, float r, float dark, uint32_t seed)
{
    for (int y = int(cy - r - 2); y <= int(cy + r + 2); ++y)
        for (int x = int(cx - r - 2); x <= int(cx + r + 2); ++x) {
            if (x < 0 || y < 0 || x >= SCENE_W || y >= SCENE_H) continue;
            float dx = (float(x) - cx) / r, dy = (float(y) - cy) / r;
            // Leaves stick out of the edge in little tufts.
            float d = std::sqrt(dx * dx + dy * dy) + (hash_unit(x / 2, y / 2, seed) - 0.5f) * 0.35f;
            if (d > 1.0f) continue;
            float facing = -(dx * 0.7f + dy * 0.75f) + (hash_unit(x, y, seed + 1) - 0.5f) * 0.3f;
            int tone = facing > 0.45f ? 10 : facing > 0.0f ? 7 : facing > -0.45f ? 5 : 3;
            float level = float(tone) - dark - float(x) / 110.0f;
            img.set(x, y, uint8_t(pal::ramp(pal::FOLIAGE, int(std::max(0.0f, level)))));
        }
}

// Foliage hanging from the top: clumps of leaves gathered into masses,
// the lower ones laid over the upper so each mass shows its lit tops.
void canopy(image &img, int bottom, uint32_t seed, float dark)
{
    struct clump { float x, y, r; };
    std::vector<clump> clumps;
    for (int mass = 0; mass < 9; ++mass) {
        float mx = float(mass) * 40.0f - 12.0f + hash_unit(mass, 0, seed) * 24.0f;
        float my = float(bottom) * (0.35f + hash_unit(mass, 1, seed) * 0.5f);
        for (int k = 0; k < 6; ++k) {
            float a = hash_unit(mass, 10 + k, seed) * 6.2832f, spread = 4.0f + hash_unit(mass, 20 + k, seed) * 12.0f;
            clumps.push_back({mx + std::cos(a) * spread * 1.4f, my + std::sin(a) * spread * 0.7f,
                              6.0f + hash_unit(mass, 30 + k, seed) * 6.0f});
        }
    }
    // A band of dark foliage along the top, so the sky never shows there.
    for (int y = 0; y < bottom / 3; ++y)
        for (int x = 0; x < SCENE_W; ++x) img.set(x, y, uint8_t(pal::ramp(pal::FOLIAGE, dark > 1.0f ? 1 : 2)));
    std::sort(clumps.begin(), clumps.end(), [](const clump &a, const clump &b) { return a.y < b.y; });
    uint32_t n = 0;
    for (const clump &c : clumps) leaf_clump(img, c.x, c.y, c.r, dark, seed + 100 + n++);
}

void sunbeams(image &img)
{
    for (int y = 0; y <= FLOOR_TOP; ++y)
        for (int x = 0; x < SCENE_W; ++x) tint(img, x, y, SUNLIGHT, beam_at(x, y) * 0.45f);
}

// A stone lantern grown with moss, in the second column of cells, its
// top showing through the third row's opening and its foot in the fourth.
void stone_lantern(image &img)
{
    const float cx = 88.0f;
    auto block = [&](float half_w, int y0, int y1) {
        for (int y = y0; y <= y1; ++y)
            for (int x = int(cx - half_w); x <= int(cx + half_w); ++x) {
                float t = (float(x) - (cx - half_w)) / (2.0f * half_w);
                float level = 9.0f - t * 6.0f + (fractal_noise(float(x) / 2.0f, float(y) / 2.0f, 331, 2) - 0.5f) * 2.0f;
                uint8_t c = ramp_dithered(pal::STONE, level, x, y);
                if (y == y0 && fractal_noise(float(x) / 3.0f, 0.5f, 332, 2) > 0.4f)
                    c = ramp_dithered(pal::FOLIAGE, 8.0f - t * 3.0f, x, y);
                img.set(x, y, c);
            }
    };
    // The roof, the lamp box with its window, the post and the base.
    for (int y = 108; y <= 116; ++y) block(6.0f + float(y - 108) * 1.4f, y, y);
    block(9.0f, 117, 119);
    block(8.0f, 120, 136);
    fill_rect(img, int(cx) - 4, 123, int(cx) + 3, 132, uint8_t(pal::ramp(pal::GREY, 1)));
    glowing_disc(img, cx, 128, 2.5f, {63, 52, 24}, {50, 36, 14}, 7.0f);
    block(10.0f, 137, 139);
    block(4.0f, 140, 186);
    block(11.0f, 187, 193);
    block(14.0f, 194, FLOOR_TOP + 4);
}

// Ferns: arching fronds of small leaves.
void fern(image &img, float x, float y, float size, uint32_t seed)
{
    for (int f = 0; f < 7; ++f) {
        float angle = -2.6f + float(f) * 0.36f + (hash_unit(f, 0, seed) - 0.5f) * 0.2f;
        for (int i = 0; i < int(size); ++i) {
            float t = float(i) / size;
            float px = x + std::cos(angle) * size * t;
            float py = y + std::sin(angle) * size * t + t * t * size * 0.6f;
            float level = 4.0f + (1.0f - t) * 2.0f + (std::cos(angle) < 0 ? 3.0f : 0.0f);
            img.set(int(px), int(py), ramp_dithered(pal::GREEN, level, int(px), int(py)));
            if (i % 2 == 0) {
                img.set(int(px), int(py) - 1, ramp_dithered(pal::FOLIAGE, level + 1.0f, int(px), int(py)));
                img.set(int(px) + 1, int(py) + 1, ramp_dithered(pal::FOLIAGE, level - 1.0f, int(px), int(py)));
            }
        }
    }
}

// The floor: a dirt path running into the trees between banks of moss,
// roots crossing it, leaves scattered, and dapples of sun.
void forest_floor(image &img)
{
    for (int y = FLOOR_TOP - 4; y < SCENE_H; ++y)
        for (int x = 0; x < SCENE_W; ++x) {
            float edge = fractal_noise(float(x) / 9.0f, 0.5f, 113, 2);
            if (y < FLOOR_TOP + 2 && float(FLOOR_TOP + 2 - y) > edge * 6.0f) continue;  // ragged far edge
            floor_point p = on_floor(x, y, VANISH_X, HORIZON);
            float n = fractal_noise(float(x) / 7.0f, float(y) / 3.0f, 111, 4);
            float path = std::fabs(p.across + 0.35f * std::sin(p.near / 9.0f)) - 1.2f;
            float depth = float(std::max(0, y - FLOOR_TOP)) / 39.0f;
            uint8_t c;
            if (path < 0.0f) {
                c = ramp_dithered(pal::SAND, 3.5f + n * 3.0f + depth * 0.8f, x, y);
            } else {
                c = ramp_dithered(pal::FOLIAGE, 2.5f + n * 4.0f + depth * 1.0f - std::min(1.0f, path) * 0.8f, x, y);
            }
            float leaf = hash_unit(x / 2, y, 112);
            if (leaf > 0.975f) c = ramp_dithered(pal::FIRE, 5.0f + n * 4.0f, x, y);
            else if (leaf > 0.96f) c = uint8_t(pal::ramp(pal::GOLD, 8));
            img.set(x, y, c);
            float dapple = fractal_noise(float(x) / 6.0f, float(y) / 2.5f, 114, 2);
            if (dapple > 0.62f) tint(img, x, y, SUNLIGHT, (dapple - 0.62f) * 1.6f);
            tint(img, x, y, SHADE, (1.0f - depth) * 0.25f);
        }
    // Roots crossing the path, lit on top.
    for (int k = 0; k < 3; ++k) {
        int y0 = 212 + k * 9;
        float x0 = 100.0f + float(k) * 40.0f;
        for (int i = 0; i < 70; ++i) {
            float x = x0 + float(i);
            int y = y0 + int(std::sin(float(i) / 9.0f + float(k)) * 2.0f);
            img.set(int(x), y, ramp_dithered(pal::WOOD, 6.0f, int(x), y));
            img.set(int(x), y + 1, ramp_dithered(pal::WOOD, 3.0f, int(x), y + 1));
            img.set(int(x), y + 2, uint8_t(pal::ramp(pal::WOOD, 1)));
        }
    }
}

}  // namespace

image make_forest()
{
    image img(SCENE_W, SCENE_H);
    mist(img);
    for (int i = 0; i < 18; ++i)
        trunk(img, float(hash_xy(i, 0, 7) % SCENE_W), 3 + float(hash_xy(i, 1, 7) % 3), 0.85f, 30 + uint32_t(i));
    canopy(img, 26, 50, 2.0f);
    for (int i = 0; i < 8; ++i)
        trunk(img, float(hash_xy(i, 0, 8) % SCENE_W), 7 + float(hash_xy(i, 1, 8) % 4), 0.45f, 40 + uint32_t(i));
    sunbeams(img);
    canopy(img, 40, 51, 0.0f);
    const float near_x[] = {-8, 118, 204, 300};
    for (int i = 0; i < 4; ++i) trunk(img, near_x[i], 16 + float(i % 2) * 5, 0.0f, 60 + uint32_t(i));
    stone_lantern(img);
    forest_floor(img);
    fern(img, 262, 192, 16, 401);
    fern(img, 30, 196, 13, 402);
    fern(img, 180, 190, 11, 403);
    return img;
}
