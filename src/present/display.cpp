// SPDX-License-Identifier: GPL-3.0-or-later
#define KIRR_DISPLAY_OWNER
#include "present/display.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <mutex>
#include <vector>

#include "present/display_mode.h"
#include "present/frame_log.h"
#include "present/layers.h"
#include "present/pointer.h"

BITMAP *game_screen = nullptr;

namespace {

// Rows a few apart that both changed go to the display in one copy.
constexpr int ROWS_WORTH_JOINING = 4;

std::mutex palette_lock;

// What the display shows now, to find what changed.
struct shown_picture {
    std::vector<uint8_t> pixels = std::vector<uint8_t>(SCREEN_WIDTH * SCREEN_HEIGHT);
    uint64_t colours_in_row[SCREEN_HEIGHT][4] = {};  // palette entries each row holds
    RGB palette[PAL_SIZE] = {};
    uint32_t display_colours[PAL_SIZE] = {};
    bool all_due = true;
} shown;

picture_place place = {1, 0, 0};
std::chrono::steady_clock::time_point last_update;
display_overlay overlay = nullptr;
BITMAP *scaled = nullptr;  // the picture at the display's depth and scale

// The palette entries that changed since the last look; their display
// colours are worked out again.
void take_palette_changes(uint64_t changed[4])
{
    RGB palette[PAL_SIZE];
    read_palette(palette);
    for (int i = 0; i < PAL_SIZE; ++i) {
        const RGB &now = palette[i], &before = shown.palette[i];
        if (!shown.all_due && now.r == before.r && now.g == before.g && now.b == before.b) continue;
        shown.palette[i] = now;
        shown.display_colours[i] = display_colour(now.r, now.g, now.b);
        changed[i >> 6] |= uint64_t(1) << (i & 63);
    }
}

bool holds_changed_colour(int y, const uint64_t changed[4])
{
    const uint64_t *held = shown.colours_in_row[y];
    return (held[0] & changed[0]) | (held[1] & changed[1]) | (held[2] & changed[2]) | (held[3] & changed[3]);
}

bool is_changed(uint8_t index, const uint64_t changed[4]) { return (changed[index >> 6] >> (index & 63)) & 1; }

// The columns [from, to) of a row that hold a changed palette entry.
void changed_span(const uint8_t *row, const uint64_t changed[4], int &from, int &to)
{
    from = 0;
    to = SCREEN_WIDTH;
    while (from < to && !is_changed(row[from], changed)) ++from;
    while (to > from && !is_changed(row[to - 1], changed)) --to;
}

// Columns [from, to) of a picture row into the scaled copy.
void scale_columns(int y, int from, int to)
{
    int s = place.scale;
    auto *first = reinterpret_cast<uint32_t *>(scaled->line[y * s]) + from * s;
    scale_row(game_screen->line[y] + from, to - from, shown.display_colours, s, first);
    for (int copy = 1; copy < s; ++copy)
        std::memcpy(reinterpret_cast<uint32_t *>(scaled->line[y * s + copy]) + from * s, first, (to - from) * s * 4);
}

// A whole picture row into the scaled copy, and into the record of what is
// shown.
void scale_picture_row(int y)
{
    const uint8_t *row = game_screen->line[y];
    std::memcpy(&shown.pixels[y * SCREEN_WIDTH], row, SCREEN_WIDTH);
    uint64_t *held = shown.colours_in_row[y];
    held[0] = held[1] = held[2] = held[3] = 0;
    for (int x = 0; x < SCREEN_WIDTH; ++x) held[row[x] >> 6] |= uint64_t(1) << (row[x] & 63);
    scale_columns(y, 0, SCREEN_WIDTH);
}

// Brings what is due in one row to the scaled copy; false when nothing is.
// A row whose pixels changed goes whole; a row with only palette changes
// only over the columns that hold a changed entry (a cycling outline, a
// glowing banner).
bool scale_due_part(int y, const uint64_t changed[4], int &from, int &to)
{
    from = 0;
    to = SCREEN_WIDTH;
    if (shown.all_due || std::memcmp(game_screen->line[y], &shown.pixels[y * SCREEN_WIDTH], SCREEN_WIDTH) != 0) {
        scale_picture_row(y);
        return true;
    }
    if (!holds_changed_colour(y, changed)) return false;
    changed_span(game_screen->line[y], changed, from, to);
    scale_columns(y, from, to);
    return true;
}

// A band of rows and columns of the scaled copy onto the display.
struct due_band {
    int top = -1, bottom = -1, left = SCREEN_WIDTH, right = 0;
};

void copy_band_to_display(const due_band &band)
{
    int s = place.scale;
    blit(scaled, screen, band.left * s, band.top * s, place.x + band.left * s, place.y + band.top * s,
         (band.right - band.left) * s, (band.bottom - band.top) * s);
}

}  // namespace

bool create_game_screen()
{
    game_screen = create_bitmap_ex(8, SCREEN_WIDTH, SCREEN_HEIGHT);
    if (game_screen) clear_bitmap(game_screen);
    return game_screen != nullptr;
}

void destroy_game_screen()
{
    release_scaled_picture();
    if (game_screen) destroy_bitmap(game_screen);
    game_screen = nullptr;
}

void change_palette(const RGB *palette)
{
    std::lock_guard<std::mutex> hold(palette_lock);
    set_palette_range(palette, 0, PAL_SIZE - 1, FALSE);
}

void change_colour(int index, const RGB &colour)
{
    std::lock_guard<std::mutex> hold(palette_lock);
    set_color(index, &colour);
}

void read_palette(RGB *palette)
{
    std::lock_guard<std::mutex> hold(palette_lock);
    get_palette(palette);
}

void keep_display_up()
{
    if (std::chrono::steady_clock::now() - last_update >= std::chrono::microseconds(1000000 / 70)) update_display();
}

void set_display_overlay(display_overlay paint) { overlay = paint; }

void update_display()
{
    last_update = std::chrono::steady_clock::now();
    look_after_pointer(switch_display_if_asked());
    if (!game_screen || !scaled) return;
    if (overlay) overlay(game_screen);
    uint64_t changed[4] = {};
    take_palette_changes(changed);
    due_band band;
    for (int y = 0; y < SCREEN_HEIGHT; ++y) {
        int from, to;
        if (!scale_due_part(y, changed, from, to)) continue;
        if (band.top >= 0 && y - band.bottom > ROWS_WORTH_JOINING) {
            copy_band_to_display(band);
            band = due_band();
        }
        if (band.top < 0) band.top = y;
        band.bottom = y + 1;
        band.left = std::min(band.left, from);
        band.right = std::max(band.right, to);
    }
    if (band.top >= 0) copy_band_to_display(band);
    shown.all_due = false;
    // A moment being measured: the frame counts as shown once the X server
    // has it.
    if (band.top >= 0 && frame_event_waiting()) {
        sync_display();
        frame_shown();
    }
}

bool place_picture(picture_place where)
{
    release_scaled_picture();
    place = where;
    scaled = create_bitmap_ex(32, SCREEN_WIDTH * place.scale, SCREEN_HEIGHT * place.scale);
    clear_to_color(screen, 0);
    shown.all_due = true;
    return scaled != nullptr;
}

void release_scaled_picture()
{
    if (scaled) destroy_bitmap(scaled);
    scaled = nullptr;
}

picture_place current_picture_place() { return place; }
