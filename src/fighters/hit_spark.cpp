// SPDX-License-Identifier: GPL-3.0-or-later
#include "fighters/hit_spark.h"

#include <cmath>
#include <cstring>

#include "fighters/fight_sounds.h"
#include "fighters/fighters.h"
#include "present/assets.h"
#include "present/catalogue.h"
#include "present/palette_roles.h"
#include "session/players.h"

namespace {

// Measured on the frames the data builder draws; a data test holds the two
// together.
const strike_point kirr_li_blows[] = {{'J', 106, 65}, {'K', 107, 54}, {'N', 108, 41}, {'P', 110, 41}, {'\0', 0, 0}};
const strike_point rkirr_blows[] = {{'I', 111, 45}, {'J', 110, 44}, {'\0', 0, 0}};
const strike_point zang_kirr_blows[] = {{'N', 106, 61}, {'\0', 0, 0}};
const strike_point bob_blows[] = {{'J', 110, 66}, {'N', 108, 30}, {'\0', 0, 0}};

struct spark {
    int player = 0;  // the striking player; 0 none
    int x = 0, y = 0;
    int age = 0;
};
spark current;

// The entry of the game palette nearest to a colour (components 0..63),
// among the fixed entries 1..253.
int nearest_entry(int r, int g, int b)
{
    const RGB *palette = game_palette();
    int best = 1, best_distance = 1 << 30;
    for (int i = 1; i <= 253; ++i) {
        int dr = palette[i].r - r, dg = palette[i].g - g, db = palette[i].b - b;
        int d = dr * dr + dg * dg + db * db;
        if (d < best_distance) best = i, best_distance = d;
    }
    return best;
}

// Eight pointed rays round the centre, the four toward the struck side
// longer: the blow drives the burst on through the body.
void draw_rays(BITMAP *target, int cx, int cy, int direction, double long_ray, double short_ray, int colour)
{
    for (int k = 0; k < 8; ++k) {
        double a = (k * 45.0 + 22.5) * M_PI / 180.0;
        double dx = std::cos(a), dy = std::sin(a);
        double length = (k % 2 ? short_ray : long_ray) * (dx * direction > 0 ? 1.3 : 1.0);
        double side = 1.5;
        triangle(target, cx + int(std::lround(-dy * side)), cy + int(std::lround(dx * side)),
                 cx + int(std::lround(dy * side)), cy + int(std::lround(-dx * side)),
                 cx + int(std::lround(dx * length)), cy + int(std::lround(dy * length)), colour);
    }
}

// How far toward a warm white the struck fighter's colours go on the step a
// blow lands: the whole body a little, the pixels round the blow much more.
constexpr double FLASH_BODY = 0.15, FLASH_NEAR = 0.45;
constexpr int FLASH_NEAR_REACH = 16;

// Each palette entry's lighter counterparts, made again whenever the
// palette is not the one they were made for.
struct flash_colours {
    RGB made_for[PAL_SIZE];
    unsigned char body[PAL_SIZE], near[PAL_SIZE];
    bool made = false;
};

const flash_colours &current_flash_colours()
{
    static flash_colours f;
    const RGB *palette = game_palette();
    if (f.made && std::memcmp(f.made_for, palette, sizeof f.made_for) == 0) return f;
    std::memcpy(f.made_for, palette, sizeof f.made_for);
    // The entry nearest the colour taken the share t of the way to the white.
    auto lighter = [](const RGB &c, double t) {
        auto toward = [t](int from, int white) { return int(std::lround(from + (white - from) * t)); };
        return static_cast<unsigned char>(nearest_entry(toward(c.r, 63), toward(c.g, 61), toward(c.b, 54)));
    };
    for (int i = 0; i < PAL_SIZE; ++i) {
        f.body[i] = lighter(palette[i], FLASH_BODY);
        f.near[i] = lighter(palette[i], FLASH_NEAR);
    }
    f.made = true;
    return f;
}

}  // namespace

const strike_point *const strike_points[] = {kirr_li_blows, rkirr_blows, zang_kirr_blows, bob_blows};

const strike_point *find_strike_point(int character, char move)
{
    for (const strike_point *p = strike_points[character & 3]; p->move; ++p)
        if (p->move == move) return p;
    return nullptr;
}

void note_attack_step(int mover, char move, int foot_line)
{
    const strike_point *p = find_strike_point(chosen_character[mover], move);
    if (p) {
        int x = mover == 1 ? fighters[1].anchor_x + p->from_back : fighters[2].anchor_x - 1 - p->from_back;
        current = {mover, x, foot_line - p->above_foot, 0};
    } else if (current.player == mover && current.age == 0) {
        current.age = 1;
    } else {
        current.player = 0;
    }
}

void put_out_hit_spark() { current.player = 0; }

bool hit_spark_at(int &x, int &y, int &age)
{
    if (current.player == 0) return false;
    x = current.x;
    y = current.y;
    age = current.age;
    return true;
}

int flashed_colour(int colour, bool near_the_blow)
{
    const flash_colours &f = current_flash_colours();
    return (near_the_blow ? f.near : f.body)[colour & 255];
}

void draw_struck_flash(BITMAP *target, BITMAP *frame, int left, int top, int player)
{
    if (current.player == 0 || current.age != 0 || !images) return;
    if (player != other_player(current.player) || fighters[player].frame != STRUCK_FRAME) return;
    const flash_colours &f = current_flash_colours();
    for (int y = 0; y < frame->h; ++y)
        for (int x = 0; x < frame->w; ++x) {
            int c = getpixel(frame, x, y);
            if (c <= 0) continue;
            int dx = left + x - current.x, dy = top + y - current.y;
            bool near_the_blow = dx * dx + dy * dy <= FLASH_NEAR_REACH * FLASH_NEAR_REACH;
            putpixel(target, left + x, top + y, (near_the_blow ? f.near : f.body)[c & 255]);
        }
}

void draw_hit_spark(BITMAP *target)
{
    if (current.player == 0 || !images) return;
    if (fighters[other_player(current.player)].frame != STRUCK_FRAME) return;
    int cx = current.x, cy = current.y;
    int direction = current.player == 1 ? 1 : -1;
    int orange = nearest_entry(60, 30, 6), gold = nearest_entry(63, 50, 12), pale = nearest_entry(63, 62, 44);
    if (current.age == 0) {
        draw_rays(target, cx, cy, direction, 11, 6, orange);
        draw_rays(target, cx, cy, direction, 7, 4, gold);
        circlefill(target, cx, cy, 3, pale);
        circlefill(target, cx, cy, 1, white_index);
        return;
    }
    // The embers: a broken ring blown outward, a few falling below it.
    int ember = nearest_entry(44, 12, 4);
    for (int k = 0; k < 8; ++k) {
        double a = (k * 45.0 + 10.0) * M_PI / 180.0;
        double r = 9.0 + (k % 3);
        int x = cx + int(std::lround(std::cos(a) * r)) + 2 * direction, y = cy + int(std::lround(std::sin(a) * r));
        rectfill(target, x, y, x + 1, y + 1, k % 2 ? orange : gold);
    }
    circle(target, cx + direction, cy, 5, orange);
    for (int k = 0; k < 3; ++k) putpixel(target, cx + direction * (3 * k - 2), cy + 8 + 3 * k, ember);
}
