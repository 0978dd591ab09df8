// SPDX-License-Identifier: GPL-3.0-or-later
// The menu picture: the title "Kirr!" in fiery letters between the two
// players' gems, over a night sky that fades back into the plain dark
// colour the rest of the menu screen is cleared with.
#include <algorithm>
#include <cmath>

#include "board_art/gems.h"
#include "fonts/title_lettering.h"
#include "paint/paint.h"

namespace {

constexpr int WIDTH = 640;
constexpr int HEIGHT = 128;       // art in the top 117 rows, then the fade
constexpr int TITLE_CY = 54;      // centre line of the title
constexpr uint8_t BACKGROUND = pal::NIGHT;

// How strongly the glow behind the title lights a pixel, 0..1.
float glow_at(int x, int y)
{
    float dx = (float(x) - 320.0f) / 300.0f, dy = (float(y) - float(TITLE_CY)) / 62.0f;
    float g = 1.0f - std::sqrt(dx * dx + dy * dy);
    return std::clamp(g, 0.0f, 1.0f);
}

void paint_sky(image &img)
{
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x) {
            float g = glow_at(x, y);
            if (g <= 0.02f) {
                img.set(x, y, BACKGROUND);
                continue;
            }
            g = g * g;
            // From the night colour through violet to a warm ember glow.
            float r = 2 + 30 * g, gr = 2 + 8 * g * g, b = 9 + 16 * g - 6 * g * g;
            img.set(x, y, colour_dithered(r, gr, b, x, y, 1.6f));
        }
    // A few stars where the sky stays dark.
    for (int i = 0; i < 90; ++i) {
        int x = int(hash_xy(i, 1, 404) % WIDTH), y = int(hash_xy(i, 2, 404) % 100);
        if (glow_at(x, y) > 0.05f) continue;
        bool bright = hash_unit(i, 3, 404) > 0.8f;
        img.set(x, y, uint8_t(bright ? pal::WHITE : pal::ramp(pal::GREY, 9)));
    }
}

// An explosion behind the title: a hot core, rays fanning out, and sparks
// flying off towards the two gems.
void paint_burst(image &img)
{
    for (int y = 0; y < 116; ++y)
        for (int x = 120; x < 520; ++x) {
            float dx = float(x) - 320.0f, dy = (float(y) - float(TITLE_CY)) * 2.4f;
            float angle = std::atan2(dy, dx), dist = std::sqrt(dx * dx + dy * dy);
            float ray = std::pow(std::fabs(std::cos(angle * 6.0f + std::sin(angle * 3.0f))), 6.0f);
            float reach = 150.0f + 50.0f * std::cos(angle * 5.0f + 1.0f);
            float t = dist / reach;
            if (t > 1.0f) continue;
            float core = std::max(0.0f, 1.0f - dist / 90.0f);
            float strength = ray * (1.0f - t) * 1.2f + core * core * 0.8f;
            if (strength < 0.12f) continue;
            img.set(x, y, ramp_dithered(pal::FIRE, 0.5f + strength * 7.5f, x, y));
        }
    for (int i = 0; i < 70; ++i) {
        float angle = hash_unit(i, 0, 515) * 6.2832f;
        float dist = 80.0f + hash_unit(i, 1, 515) * 190.0f;
        float x = 320.0f + std::cos(angle) * dist, y = float(TITLE_CY) + std::sin(angle) * dist * 0.42f;
        if (y < 2 || y > 112) continue;
        float len = 2.0f + hash_unit(i, 2, 515) * 4.0f;
        int x1 = int(x - std::cos(angle) * len), y1 = int(y - std::sin(angle) * len * 0.42f);
        draw_line(img, x1, y1, int(x), int(y), uint8_t(pal::ramp(pal::FIRE, 9)));
        img.set(int(x), int(y), uint8_t(pal::ramp(pal::FIRE, hash_unit(i, 3, 515) > 0.5f ? 15 : 13)));
    }
}

void paint_title(image &img)
{
    coverage_map letters = render_lettering("Kirr!", 84);
    int left = (WIDTH - letters.w) / 2, top = TITLE_CY - letters.h / 2;
    // Dark outline three pixels wide, then a shadow, then the fire fill.
    for (int y = -4; y < letters.h + 4; ++y)
        for (int x = -4; x < letters.w + 4; ++x) {
            int near = 0;
            for (int oy = -3; oy <= 3; ++oy)
                for (int ox = -3; ox <= 3; ++ox)
                    if (ox * ox + oy * oy <= 10) near = std::max(near, letters.at(x + ox, y + oy));
            if (near > 60) img.set(left + x, top + y, uint8_t(pal::ramp(pal::FIRE, 0)));
            if (letters.at(x - 3, y - 4) > 100 && near <= 60) img.set(left + x + 1, top + y + 1, pal::SHADOW);
        }
    for (int y = 0; y < letters.h; ++y)
        for (int x = 0; x < letters.w; ++x) {
            int cov = letters.at(x, y);
            if (cov < 90) continue;
            // Yellow at the top to deep orange at the foot, with a bright rim on the upper edges.
            float t = float(y) / float(letters.h);
            float level = 15.0f - t * 9.0f;
            if (letters.at(x - 2, y - 2) < 90) level = 15.5f;
            else if (letters.at(x + 2, y + 2) < 90) level -= 2.5f;
            uint8_t c = ramp_dithered(pal::FIRE, level, x, y);
            if (level >= 15.5f) c = uint8_t(pal::WHITE);
            img.set(left + x, top + y, c);
        }
}

void paint_gems(image &img)
{
    draw_gem_shadow(img, 112, 58, 34, false);
    draw_round_gem(img, 112, 58, 34);
    draw_gem_shadow(img, 528, 58, 38, true);
    draw_cut_diamond(img, 528, 58, 38);
}

}  // namespace

image make_menu_picture(const mono_font &main_font, const mono_font &)
{
    image img(WIDTH, HEIGHT, BACKGROUND);
    paint_sky(img);
    paint_burst(img);
    paint_gems(img);
    paint_title(img);
    draw_text_centre(img, main_font, 320, 98, "a chain-reaction duel", uint8_t(pal::ramp(pal::GOLD, 13)));
    return img;
}
