// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/match_setup.h"

#include <cstdio>
#include <cstdlib>

#include "match/board.h"
#include "fighters/fighters.h"
#include "present/allegro.h"
#include "present/assets.h"
#include "present/background_picture.h"
#include "present/cycle254.h"
#include "present/display.h"
#include "present/fade.h"
#include "present/layers.h"
#include "present/pacing.h"
#include "present/palette_roles.h"
#include "shell/exits.h"

namespace {

// This is the size of the backdrop pictures on file. setup_match stretches this area to the full
// screen, so a larger picture shows only its top-left 320x240.
constexpr int PICTURE_WIDTH = 320;
constexpr int PICTURE_HEIGHT = 240;
// The pictures are back1.pcx to back6.pcx, and setup_match picks 1 + random() % 6.
constexpr int BACKDROP_COUNT = 6;

// The chosen background picture, or a black one if it cannot be loaded. A
// picture smaller than 320x240 is shown in its corner, the rest black.
BITMAP *backdrop_picture(int n)
{
    char name[16];
    std::snprintf(name, sizeof name, "back%d.pcx", n);
    BITMAP *loaded = load_background_picture(name);
    if (loaded && loaded->w >= PICTURE_WIDTH && loaded->h >= PICTURE_HEIGHT) return loaded;
    BITMAP *picture = create_bitmap(PICTURE_WIDTH, PICTURE_HEIGHT);
    if (!picture) fatal_exit("Can't reserve data memory");
    clear_to_color(picture, black_index);
    if (loaded) {
        blit(loaded, picture, 0, 0, 0, 0, loaded->w, loaded->h);
        destroy_bitmap(loaded);
    }
    return picture;
}

}  // namespace

void setup_match()
{
    RGB blue = {0, 0, 63, 0};
    change_colour(CYCLED_COLOUR, blue);
    reset_cycle254();

    BITMAP *picture = backdrop_picture(static_cast<int>(random() % BACKDROP_COUNT) + 1);
    // The old backdrop is freed and cleared first, so nothing points at freed memory if the
    // allocation below fails and fatal_exit runs.
    if (backdrop) {
        destroy_bitmap(backdrop);
        backdrop = nullptr;
    }
    backdrop = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
    if (!backdrop) fatal_exit("Can't reserve data memory");
    stretch_blit(picture, backdrop, 0, 0, PICTURE_WIDTH, PICTURE_HEIGHT, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    destroy_bitmap(picture);

    // The layers are built bottom up: backdrop plus frame in board_layer, that plus the fighters
    // in composite. Only the finished picture is copied to game_screen.
    blit(backdrop, board_layer, 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    draw_board_frame();

    blit(board_layer, composite, 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    set_opening_poses();
    draw_fighters();
    blit(composite, game_screen, 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);

    // The screen fades in to the game palette, holds for half a second, and then the palette is
    // set once more.
    fade_palette_in(game_palette(), 4);
    wait_milliseconds(500);
    change_palette(game_palette());
}
