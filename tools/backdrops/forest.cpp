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

// One clump of leaves: a rounded mass whose edge breaks into leafy lobes,
// shaded in four flat tones by how it faces the light coming from the
// upper left, where the shafts come from, with a dark rim underneath on
// the side away from it.
void leaf_clump(image &img, float cx, float cy, float r, float dark, uint32_t seed)
{
    float phase = hash_unit(int(seed), 3, 77) * 6.2832f;
    int lobes = 5 + int(seed % 3);
    for (int y = int(cy - r - 2); y <= int(cy + r + 2); ++y)
        for (int x = int(cx - r - 2); x <= int(cx + r + 2); ++x) {
            if (x < 0 || y < 0 || x >= SCENE_W || y >= SCENE_H) continue;
            float dx = (float(x) - cx) / r, dy = (float(y) - cy) / r;
            float angle = std::atan2(dy, dx);
            float d = std::sqrt(dx * dx + dy * dy) - 0.13f * std::sin(float(lobes) * angle + phase);
            if (d > 1.0f) continue;
            float facing = -(dx * 0.7f + dy * 0.75f);
            int tone = facing > 0.4f ? 10 : facing > 0.0f ? 7 : facing > -0.45f ? 5 : 3;
            if (d > 0.82f && facing < -0.2f) tone = 2;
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

// A tuft of moss on the floor: a flattened clump in three tones, lit on
// its upper left.
void moss_tuft(image &img, float cx, float cy, float r, uint32_t seed)
{
    float phase = hash_unit(int(seed), 5, 78) * 6.2832f;
    for (int y = int(cy - r); y <= int(cy + r); ++y)
        for (int x = int(cx - 2 * r - 2); x <= int(cx + 2 * r + 2); ++x) {
            if (x < 0 || y < FLOOR_TOP - 2 || x >= SCENE_W || y >= SCENE_H) continue;
            float dx = (float(x) - cx) / (2 * r), dy = (float(y) - cy) / r;
            float d = std::sqrt(dx * dx + dy * dy) - 0.15f * std::sin(7.0f * std::atan2(dy, dx) + phase);
            if (d > 1.0f) continue;
            float facing = -(dx * 0.8f + dy * 0.6f);
            int level = facing > 0.35f ? 8 : facing > -0.2f ? 6 : 4;
            img.set(x, y, uint8_t(pal::ramp(pal::FOLIAGE, level)));
        }
}

// A fallen leaf: a little pointed oval, three pixels long.
void fallen_leaf(image &img, int x, int y, bool gold)
{
    uint8_t body = uint8_t(gold ? pal::ramp(pal::GOLD, 9) : pal::ramp(pal::FIRE, 6));
    uint8_t lit = uint8_t(gold ? pal::ramp(pal::GOLD, 12) : pal::ramp(pal::FIRE, 9));
    img.set(x, y, lit);
    img.set(x + 1, y, body);
    img.set(x + 2, y + 1, body);
    img.set(x + 1, y + 1, uint8_t(pal::ramp(pal::WOOD, 2)));
}

// The floor: a dirt path running into the trees between banks of moss,
// each laid in flat bands that darken toward the trees; the path's left
// bank lit, its right in shade; roots crossing it, tufts of moss and
// fallen leaves.
void forest_floor(image &img)
{
    for (int y = FLOOR_TOP - 4; y < SCENE_H; ++y)
        for (int x = 0; x < SCENE_W; ++x) {
            // the far edge breaks into tufts against the trunks
            float edge = std::max(1.5f, 3.0f + 2.5f * std::sin(float(x) / 5.0f) * std::sin(float(x) / 13.0f + 1.0f));
            if (y < FLOOR_TOP + 2 && float(FLOOR_TOP + 2 - y) > edge) continue;
            floor_point p = on_floor(x, y, VANISH_X, HORIZON);
            float path = std::fabs(p.across + 0.35f * std::sin(p.near / 9.0f)) - 1.2f;
            float depth = float(std::max(0, y - FLOOR_TOP)) / 39.0f;
            float band = std::floor(depth * 4.0f) / 4.0f;  // four bands from far to near
            uint8_t c;
            if (path < 0.0f) {
                float level = 4.0f + band * 2.0f;
                // the wheel ruts, a shade darker, and the banks' lips
                if (std::fabs(path + 0.6f) < 0.12f) level -= 1.0f;
                if (path > -0.12f) level = p.across + 0.35f * std::sin(p.near / 9.0f) < 0 ? 7.0f : 2.0f;
                c = ramp_dithered(pal::SAND, level, x, y);
            } else {
                c = ramp_dithered(pal::FOLIAGE, 3.0f + band * 2.0f, x, y);
            }
            img.set(x, y, c);
            tint(img, x, y, SHADE, (1.0f - depth) * 0.25f);
        }
    // Moss tufts along the banks and at the trunks' feet.
    const float tufts[][3] = {{12, 206, 3}, {40, 214, 4}, {70, 224, 5}, {28, 232, 4}, {150, 206, 3},
                              {232, 208, 3}, {262, 214, 4}, {300, 226, 5}, {250, 234, 4}, {204, 220, 3},
                              {96, 208, 3}, {128, 236, 3}};
    uint32_t n = 0;
    for (const auto &t : tufts) moss_tuft(img, t[0], t[1], t[2], 500 + n++);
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
    // Leaves fallen in ones and twos.
    for (int k = 0; k < 40; ++k) {
        int x = int(hash_xy(k, 0, 115) % uint32_t(SCENE_W - 3));
        int y = FLOOR_TOP + 3 + int(hash_xy(k, 1, 115) % uint32_t(SCENE_H - FLOOR_TOP - 5));
        fallen_leaf(img, x, y, k % 3 == 0);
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
