// SPDX-License-Identifier: GPL-3.0-or-later
// The menu picture: the title "Kirr!" in fiery letters between the two
// players' gems, over a night sky that fades back into the plain dark
// colour the rest of the menu screen is cleared with; below it a carved
// panel framing the menu's lines (and the credits' lines, which stand on
// the same picture). The panel's inside is that plain colour, so the white
// text drawn over it reads as on the cleared screen, and its frame stays
// dark enough not to compete with the text.
#include <algorithm>
#include <cmath>

#include "board_art/gems.h"
#include "fonts/title_lettering.h"
#include "paint/paint.h"

namespace {

constexpr int WIDTH = 640;
constexpr int HEIGHT = 400;       // art in the top 117 rows, the fade, then the panel
constexpr int SKY_HEIGHT = 128;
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
    for (int y = 0; y < SKY_HEIGHT; ++y)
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

// An explosion behind the title: a hot core, sharp rays fanning out, and sparks
// flying off towards the two gems.
void paint_burst(image &img)
{
    // Straight, pointed rays of differing reach, each in three flat
    // tones: yellow near the heart, orange, then deep red to its tip.
    constexpr int RAYS = 16;
    for (int y = 0; y < 116; ++y)
        for (int x = 100; x < 540; ++x) {
            float dx = float(x) - 320.0f, dy = (float(y) - float(TITLE_CY)) * 2.4f;
            float angle = std::atan2(dy, dx), dist = std::sqrt(dx * dx + dy * dy);
            float best = dist < 56.0f ? 1.0f - dist / 200.0f : 0.0f;  // the round heart
            for (int k = 0; k < RAYS; ++k) {
                float at = float(k) * 6.2832f / float(RAYS) + (hash_unit(k, 0, 516) - 0.5f) * 0.25f;
                float reach = (k % 2 ? 120.0f : 190.0f) + hash_unit(k, 1, 516) * 60.0f;
                float width = (k % 2 ? 0.12f : 0.2f) + hash_unit(k, 2, 516) * 0.06f;
                float off = std::fabs(std::remainder(angle - at, 6.2832f));
                float t = dist / reach;
                if (t < 1.0f && off < width * (1.0f - t)) best = std::max(best, 1.0f - t);
            }
            if (best <= 0.0f) continue;
            int level = best > 0.7f ? 12 : best > 0.4f ? 8 : 4;
            img.set(x, y, uint8_t(pal::ramp(pal::FIRE, level)));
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

// The panel's frame: outside the widest credit line (x 98..541) and
// between the lines above and below the menu's nine rows (rows 170..381).
constexpr int PANEL_LEFT = 86, PANEL_RIGHT = 553, PANEL_TOP = 147, PANEL_BOTTOM = 394;

// A carved frame five pixels wide: a dark outer line, a bevelled band lit
// on its top and left, a dark inner line, and a soft shadow that the frame
// casts into the panel along its top and left.
void paint_panel(image &img)
{
    const uint8_t outline = pal::SHADOW;
    // Around the panel the field is darker, dithered toward black and back
    // to the plain colour at the picture's top and foot, so the panel's
    // plain inside stands out as a lighter plate; the panel casts a
    // shadow to the lower right.
    for (int y = SKY_HEIGHT; y < HEIGHT - 1; ++y)
        for (int x = 0; x < WIDTH; ++x) {
            bool inside = x >= PANEL_LEFT && x <= PANEL_RIGHT && y >= PANEL_TOP && y <= PANEL_BOTTOM;
            if (inside) continue;
            bool shadow = x > PANEL_LEFT + 4 && x <= PANEL_RIGHT + 4 && y > PANEL_TOP + 4 && y <= PANEL_BOTTOM + 4;
            float edge = std::min({float(y - SKY_HEIGHT) / 16.0f, float(HEIGHT - 1 - y) / 16.0f, 1.0f});
            float dark = shadow ? 1.0f : 0.55f * edge;
            if (dark > dither_threshold(x, y)) img.set(x, y, uint8_t(pal::BLACK));
        }
    auto band = [&](int inset, uint8_t lit, uint8_t shaded) {
        int x0 = PANEL_LEFT + inset, y0 = PANEL_TOP + inset, x1 = PANEL_RIGHT - inset, y1 = PANEL_BOTTOM - inset;
        draw_line(img, x0, y0, x1, y0, lit);
        draw_line(img, x0, y0, x0, y1, lit);
        draw_line(img, x0 + 1, y1, x1, y1, shaded);
        draw_line(img, x1, y0 + 1, x1, y1, shaded);
    };
    band(0, outline, outline);
    band(1, uint8_t(pal::ramp(pal::GOLD, 4)), uint8_t(pal::ramp(pal::GOLD, 1)));
    band(2, uint8_t(pal::ramp(pal::GOLD, 3)), uint8_t(pal::ramp(pal::GOLD, 2)));
    band(3, uint8_t(pal::ramp(pal::GOLD, 1)), uint8_t(pal::ramp(pal::GOLD, 4)));
    band(4, outline, outline);
    // The inner shadow: two rows and columns of black, dithered out.
    for (int i = 0; i < 2; ++i) {
        int y = PANEL_TOP + 5 + i, x = PANEL_LEFT + 5 + i;
        for (int k = PANEL_LEFT + 5; k < PANEL_RIGHT - 4; ++k)
            if (i == 0 || (k & 1)) img.set(k, y, uint8_t(pal::BLACK));
        for (int k = PANEL_TOP + 5; k < PANEL_BOTTOM - 4; ++k)
            if (i == 0 || (k & 1)) img.set(x, k, uint8_t(pal::BLACK));
    }
    // A small carved boss at each corner.
    for (int cx : {PANEL_LEFT + 2, PANEL_RIGHT - 2})
        for (int cy : {PANEL_TOP + 2, PANEL_BOTTOM - 2}) {
            fill_circle(img, float(cx) + 0.5f, float(cy) + 0.5f, 4.5f, outline);
            fill_circle(img, float(cx) + 0.5f, float(cy) + 0.5f, 3.5f, uint8_t(pal::ramp(pal::GOLD, 3)));
            fill_circle(img, float(cx) - 0.5f, float(cy) - 0.5f, 1.5f, uint8_t(pal::ramp(pal::GOLD, 4)));
        }
}

}  // namespace

image make_menu_picture(const mono_font &main_font, const mono_font &)
{
    image img(WIDTH, HEIGHT, BACKGROUND);
    paint_sky(img);
    paint_burst(img);
    paint_gems(img);
    paint_title(img);
    paint_panel(img);
    draw_text_centre(img, main_font, 320, 98, "a chain-reaction duel", uint8_t(pal::ramp(pal::GOLD, 13)));
    return img;
}
