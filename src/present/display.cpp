#define KIRR_DISPLAY_OWNER
#include "present/display.h"

#include <chrono>
#include <cstring>
#include <mutex>
#include <vector>

#include "present/display_mode.h"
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

bool row_due(int y, const uint64_t changed[4])
{
    if (shown.all_due) return true;
    const uint64_t *held = shown.colours_in_row[y];
    if ((held[0] & changed[0]) | (held[1] & changed[1]) | (held[2] & changed[2]) | (held[3] & changed[3]))
        return true;
    return std::memcmp(game_screen->line[y], &shown.pixels[y * SCREEN_WIDTH], SCREEN_WIDTH) != 0;
}

// One picture row into the scaled copy, and into the record of what is shown.
void scale_picture_row(int y)
{
    const uint8_t *row = game_screen->line[y];
    std::memcpy(&shown.pixels[y * SCREEN_WIDTH], row, SCREEN_WIDTH);
    uint64_t *held = shown.colours_in_row[y];
    held[0] = held[1] = held[2] = held[3] = 0;
    for (int x = 0; x < SCREEN_WIDTH; ++x) held[row[x] >> 6] |= uint64_t(1) << (row[x] & 63);
    int s = place.scale;
    auto *first = reinterpret_cast<uint32_t *>(scaled->line[y * s]);
    scale_row(row, SCREEN_WIDTH, shown.display_colours, s, first);
    for (int copy = 1; copy < s; ++copy) std::memcpy(scaled->line[y * s + copy], first, SCREEN_WIDTH * s * 4);
}

void copy_rows_to_display(int top, int bottom)
{
    int s = place.scale;
    blit(scaled, screen, 0, top * s, place.x, place.y + top * s, SCREEN_WIDTH * s, (bottom - top) * s);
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

void update_display()
{
    last_update = std::chrono::steady_clock::now();
    look_after_pointer(switch_display_if_asked());
    if (!game_screen || !scaled) return;
    uint64_t changed[4] = {};
    take_palette_changes(changed);
    int run_top = -1, run_end = -1;
    for (int y = 0; y < SCREEN_HEIGHT; ++y) {
        if (!row_due(y, changed)) continue;
        scale_picture_row(y);
        if (run_top >= 0 && y - run_end > ROWS_WORTH_JOINING) {
            copy_rows_to_display(run_top, run_end);
            run_top = -1;
        }
        if (run_top < 0) run_top = y;
        run_end = y + 1;
    }
    if (run_top >= 0) copy_rows_to_display(run_top, run_end);
    shown.all_due = false;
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
