// SPDX-License-Identifier: GPL-3.0-or-later
// A city at night after rain: the moon high on the right, a far skyline in
// the glow of the streets, towers with lit windows and moonlit edges, a
// neon sign and a water tower on the roofs, street lamps along the kerb,
// and a wet street running off toward the towers that mirrors every light.
#include <algorithm>
#include <cmath>

#include "backdrops/scene.h"
#include "paint/paint.h"

namespace {

constexpr float HORIZON = 150.0f, VANISH_X = 160.0f;
constexpr int KERB = FLOOR_TOP + 6;
const rgb_f GLOW = {30, 14, 30};
const rgb_f MOONLIGHT = {40, 44, 58};
const rgb_f NEON_PINK = {63, 24, 50};
const rgb_f NEON_TEAL = {20, 60, 58};

void sky(image &img)
{
    vertical_gradient(img, 0, FLOOR_TOP, {{0.0f, {2, 2, 9}}, {0.5f, {6, 5, 20}}, {0.85f, {20, 10, 28}}, {1.0f, {34, 16, 30}}});
    for (int i = 0; i < 170; ++i) {
        int x = int(hash_xy(i, 0, 81) % SCENE_W), y = int(hash_xy(i, 1, 81) % 110);
        img.set(x, y, hash_unit(i, 2, 81) > 0.85f ? uint8_t(pal::WHITE) : uint8_t(pal::ramp(pal::HAZE, 9)));
    }
    // The moon, in the top right cell's upper right corner and partly
    // behind the frame, so it does not sit where a piece would.
    glowing_disc(img, 292, 22, 10, {60, 60, 54}, {18, 20, 40}, 34);
    fill_circle(img, 288, 19, 2.5f, colour(50, 50, 46));
    fill_circle(img, 290, 27, 1.8f, colour(52, 52, 48));
}

// A row of towers. Lit windows on a grid; the edge that faces the moon
// catches its light; haze (0..1) drowns far rows in the street glow.
void towers(image &img, uint32_t seed, int min_h, int max_h, const rgb_f &wall, float lit_share, float haze)
{
    int x = -int(hash_xy(0, 0, seed) % 20);
    for (int n = 0; x < SCENE_W; ++n) {
        int w = 14 + int(hash_xy(n, 1, seed) % 22);
        int h = min_h + int(hash_xy(n, 2, seed) % uint32_t(max_h - min_h));
        int top = FLOOR_TOP - h;
        for (int y = top; y <= FLOOR_TOP; ++y)
            for (int xx = x; xx < x + w; ++xx) {
                float t = float(y - top) / float(h);
                rgb_f c = mix(wall, {wall.r + 6, wall.g + 2, wall.b + 6}, t * t);
                if (xx >= x + w - 2) c = mix(c, MOONLIGHT, 0.45f);
                if (xx == x) c = {wall.r * 0.5f, wall.g * 0.5f, wall.b * 0.6f};
                c = mix(c, GLOW, haze * t);
                img.set(xx, y, colour_dithered(c.r, c.g, c.b, xx, y, 1.0f));
            }
        for (int wy = top + 4; wy < FLOOR_TOP - 3; wy += 5)
            for (int wx = x + 3; wx < x + w - 3; wx += 4) {
                float roll = hash_unit(wx, wy, seed + 9);
                if (roll >= lit_share) continue;
                rgb_f warm = roll < lit_share * 0.3f ? rgb_f{63, 56, 24} : rgb_f{52, 40, 14};
                if (hash_unit(wx, wy, seed + 10) < 0.15f) warm = {30, 44, 60};  // a television's blue
                warm = mix(warm, GLOW, haze * 0.6f);
                for (int k = 0; k < 4; ++k) {
                    int px = wx + k % 2, py = wy + k / 2;
                    img.set(px, py, colour_dithered(warm.r * (k < 2 ? 1.0f : 0.8f), warm.g * (k < 2 ? 1.0f : 0.8f),
                                                    warm.b, px, py, 1.0f));
                }
            }
        if (hash_unit(n, 3, seed) > 0.75f) {
            fill_rect(img, x + w / 2, top - 8, x + w / 2, top, colour(int(wall.r), int(wall.g), int(wall.b)));
            img.set(x + w / 2, top - 9, uint8_t(pal::ramp(pal::RED, 12)));
        }
        x += w + int(hash_xy(n, 4, seed) % 4);
    }
}

// One building of its own from `top` down to the street, dark, its
// right edge moonlit, with a few lit windows.
void building(image &img, int x0, int x1, int top, uint32_t seed)
{
    for (int y = top; y <= FLOOR_TOP; ++y)
        for (int x = x0; x <= x1; ++x) {
            rgb_f c = x >= x1 - 1 ? mix({5, 5, 12}, MOONLIGHT, 0.4f) : rgb_f{5, 5, 12};
            if (y == top) c = mix(c, MOONLIGHT, 0.5f);
            img.set(x, y, colour_dithered(c.r, c.g, c.b, x, y, 0.8f));
        }
    for (int wy = top + 5; wy < FLOOR_TOP - 4; wy += 6)
        for (int wx = x0 + 3; wx < x1 - 3; wx += 5)
            if (hash_unit(wx, wy, seed) < 0.25f) fill_rect(img, wx, wy, wx + 1, wy + 2, uint8_t(pal::ramp(pal::GOLD, 9)));
}

// A water tower on its stilts, on a roof in the fourth column of cells.
void water_tower(image &img)
{
    const int cx = 184, bottom = 92, top = 66;
    for (int k : {-8, -3, 3, 8}) draw_line(img, cx + k, bottom, cx + k * 3 / 4, bottom - 12, uint8_t(pal::ramp(pal::HAZE, 1)));
    draw_line(img, cx - 8, bottom - 6, cx + 8, bottom - 6, uint8_t(pal::ramp(pal::HAZE, 1)));
    for (int y = top; y <= bottom - 12; ++y)
        for (int x = cx - 9; x <= cx + 9; ++x) {
            float t = float(x - (cx - 9)) / 18.0f;
            float level = 1.0f + t * 4.0f + ((x - cx) % 3 == 0 ? -0.7f : 0.0f);
            img.set(x, y, ramp_dithered(pal::WOOD, level, x, y));
        }
    fill_polygon(img, {{float(cx - 11), float(top)}, {float(cx), float(top - 9)}, {float(cx + 11), float(top)}},
                 uint8_t(pal::ramp(pal::HAZE, 2)));
    draw_line(img, cx, top - 9, cx + 11, top, uint8_t(pal::ramp(pal::HAZE, 6)));
}

// A neon sign on the front of a near building in the second column of
// cells: a pink star in a teal frame, its glow spilling over the wall. It
// hangs in the cell's upper right corner, partly behind the frame, so the
// star never sits where a piece would.
void neon_sign(image &img)
{
    const int dx = 12, dy = -8;  // from the cell's middle to where it hangs
    const float cx = 88.0f + dx, cy = 122.0f + dy;
    for (int y = 96 + dy; y <= 148 + dy; ++y)
        for (int x = 62 + dx; x <= 114 + dx; ++x) {
            float d = std::max(std::fabs(float(x) - cx) / 15.0f, std::fabs(float(y) - cy) / 18.0f);
            if (d > 1.0f) tint(img, x, y, NEON_PINK, std::max(0.0f, 0.45f - (d - 1.0f) * 0.9f));
        }
    fill_rect(img, 74 + dx, 104 + dy, 102 + dx, 140 + dy, uint8_t(pal::NIGHT));
    draw_rect(img, 74 + dx, 104 + dy, 102 + dx, 140 + dy, uint8_t(pal::TEAL_LIGHT));
    draw_rect(img, 75 + dx, 105 + dy, 101 + dx, 139 + dy, uint8_t(pal::TEAL));
    std::vector<std::pair<float, float>> star;
    for (int k = 0; k < 10; ++k) {
        float a = -1.5708f + float(k) * 0.6283f, r = k % 2 ? 5.0f : 12.0f;
        star.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
    }
    fill_polygon(img, star, uint8_t(pal::PINK));
    for (size_t k = 0; k < star.size(); ++k) {
        auto a = star[k], b = star[(k + 1) % star.size()];
        draw_line(img, int(a.first), int(a.second), int(b.first), int(b.second), uint8_t(pal::PINK_LIGHT));
    }
}

// A street lamp on the kerb, its head glowing in a cell of the bottom row.
void street_lamp(image &img, int x, int head_y, bool faces_left)
{
    fill_rect(img, x, head_y, x + 1, KERB, uint8_t(pal::ramp(pal::GREY, 3)));
    img.set(x, head_y, uint8_t(pal::ramp(pal::GREY, 6)));
    int arm_end = faces_left ? x - 9 : x + 10;
    draw_line(img, x, head_y, arm_end, head_y, uint8_t(pal::ramp(pal::GREY, 3)));
    float lx = float(arm_end) + (faces_left ? 0.0f : 1.0f);
    for (int y = head_y + 1; y <= KERB; ++y) {
        float spread = float(y - head_y) * 0.45f;
        for (int xx = int(lx - spread); xx <= int(lx + spread); ++xx)
            tint(img, xx, y, {63, 52, 26}, 0.22f * (1.0f - float(y - head_y) / float(KERB - head_y + 8)));
    }
    glowing_disc(img, lx, float(head_y) + 2.0f, 2.0f, {63, 62, 50}, {60, 46, 20}, 12.0f);
}

// The street: a kerb, then wet asphalt running toward the towers, its lane
// marks converging, every light above mirrored in long streaks.
void street(image &img)
{
    const image above = img;
    for (int y = FLOOR_TOP; y < SCENE_H; ++y)
        for (int x = 0; x < SCENE_W; ++x) {
            if (y < KERB) {
                float level = y == FLOOR_TOP ? 7.0f : 4.0f + hash_unit(x, y, 90) * 1.5f - float(y - FLOOR_TOP) * 0.4f;
                if (x % 24 == 0) level -= 2.0f;
                img.set(x, y, ramp_dithered(pal::STONE, level, x, y));
                continue;
            }
            floor_point p = on_floor(x, y, VANISH_X, HORIZON);
            float n = fractal_noise(float(x) / 8.0f, float(y) / 3.0f, 91, 3);
            rgb_f c = mix({9, 9, 14}, {5, 5, 9}, float(y - KERB) / 33.0f);
            c = mix(c, {16, 15, 22}, n * 0.6f);
            img.set(x, y, colour_dithered(c.r, c.g, c.b, x, y, 1.2f));
            // The mirror: the scene above, upside down and smeared down.
            int depth = y - KERB;
            int mirrored = std::max(0, KERB - 8 - depth * 3 - int(n * 6.0f));
            rgb_f seen = colour_at(above, x, mirrored);
            float bright = (seen.r + seen.g + seen.b) / 189.0f;
            tint(img, x, y, seen, std::min(0.65f, bright * 0.9f) * (1.0f - float(depth) / 50.0f));
            // Dashes of the lane marks, in perspective.
            float lane = std::fabs(std::fabs(p.across) - 0.9f);
            float dash = std::fmod(200.0f / p.near, 1.0f);
            if (lane < 0.035f && dash < 0.5f) img.set(x, y, ramp_dithered(pal::GREY, 9.0f, x, y));
        }
    for (int x = 0; x < SCENE_W; ++x) tint(img, x, KERB, {2, 2, 6}, 0.6f);
}

}  // namespace

image make_city()
{
    image img(SCENE_W, SCENE_H);
    sky(img);
    towers(img, 303, 40, 90, {10, 8, 22}, 0.08f, 0.8f);
    towers(img, 101, 50, 130, {8, 8, 18}, 0.18f, 0.35f);
    building(img, 166, 202, 92, 404);
    water_tower(img);
    towers(img, 202, 25, 80, {4, 4, 10}, 0.3f, 0.1f);
    building(img, 58, 118, 100, 405);
    neon_sign(img);
    street_lamp(img, 30, 160, false);
    street_lamp(img, 286, 160, true);
    street(img);
    return img;
}
