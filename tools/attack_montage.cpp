// SPDX-License-Identifier: GPL-3.0-or-later
// kirr_attack_montage <game folder> <review folder>: plays every character's
// attack through the game's own fighter code (the loaded character files,
// the attack steps, draw_fighters onto the composite over a backdrop, as a
// match shows them) and lays the frames out step by step on one sheet per
// character and side, as the left fighter and as the right one, with the victory
// poses at the end. For a look at whether blows land and bodies stay put.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "assets.h"
#include "fighters/fighters.h"
#include "fighters/roster.h"
#include "palette.h"
#include "present/allegro.h"
#include "present/assets.h"
#include "present/catalogue.h"
#include "present/layers.h"
#include "review_png.h"
#include "session/players.h"

namespace {

// The part of the screen a tile shows: the fighters as high as they leap,
// the ground and the top of the status box.
const int VIEW_X = 232, VIEW_Y = 212, VIEW_W = 176, VIEW_H = 250, ZOOM = 1;
const int TILE_W = VIEW_W * ZOOM, TILE_H = VIEW_H * ZOOM + 12, COLUMNS = 8;

// The backdrop (the game's own layer), the fighters over it: the composite
// as a frame of the match would show it, cut to the tile.
void draw_tile(BITMAP *sheet, int n, const std::string &label)
{
    blit(backdrop, composite, 0, 0, 0, 0, 640, 480);
    // the status lines' dark box the fighters stand on
    rectfill(composite, 115, 440, 525, 459, pal::BLACK);
    draw_fighters();
    int x = (n % COLUMNS) * TILE_W, y = (n / COLUMNS) * TILE_H;
    stretch_blit(composite, sheet, VIEW_X, VIEW_Y, VIEW_W, VIEW_H, x, y + 12, VIEW_W * ZOOM, VIEW_H * ZOOM);
    textout_ex(sheet, font, label.c_str(), x + 4, y + 2, pal::WHITE, -1);
}

// Every step of the mover's attack as its player's sequences give it, then the
// victory: the loser reeling, knocked down, the winner's final pose.
void play_attack(BITMAP *sheet, int mover)
{
    int n = 0;
    int other = other_player(mover);
    set_opening_poses();
    int i = 0;
    do {
        char label[64];
        std::snprintf(label, sizeof label, "P%d step %d: %c", mover, i, move_sequence[mover][i]);
        step_attack(mover, i);
        draw_tile(sheet, n++, label);
    } while (i != 0);
    fighters[other].frame = REELING_FRAME;
    draw_tile(sheet, n++, "loser reels");
    put_fighters_on_ground();
    fighters[other].frame = KNOCKED_DOWN_FRAME;
    fighters[other].foot_line = GROUND_LINE + knock_down_offset[other];
    fighters[mover].frame = STANCE_FRAME_A;
    draw_tile(sheet, n++, "knocked down");
    fighters[mover].frame = VICTORY_FRAME;
    draw_tile(sheet, n++, "victory");
}

// The two players' characters as the main cycle loads them, read from the
// game folder given on the command line.
void load_fighters(int left, int right)
{
    const int chosen[3] = {0, left, right};
    for (int player = 1; player <= 2; ++player) {
        const character &c = roster[chosen[player]];
        if (character_datafile[player]) unload_datafile(character_datafile[player]);
        character_datafile[player] = load_datafile(player == 1 ? c.player_1_datafile : c.player_2_datafile);
        if (!character_datafile[player]) exit(1);
        std::snprintf(move_sequence[player], SEQUENCE_BUFFER_SIZE, "%s", c.move_sequence);
        std::snprintf(height_sequence[player], SEQUENCE_BUFFER_SIZE, "%s", c.height_sequence);
        knock_down_offset[player] = c.knock_down_offset;
        chosen_character[player] = chosen[player];
    }
}

int rows_for(int tiles) { return (tiles + COLUMNS - 1) / COLUMNS; }

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: kirr_attack_montage <game folder> <review folder>\n");
        return 2;
    }
    std::string review = argv[2];
    if (review[0] != '/') {
        char here[4096];
        if (!getcwd(here, sizeof here)) return 1;
        review = std::string(here) + "/" + review;
    }
    if (chdir(argv[1]) != 0) return 1;
    install_allegro(SYSTEM_NONE, &errno, atexit);
    set_color_depth(8);
    PALETTE p;
    // The attack steps sound their blows, which the game takes from images.dat.
    images = load_datafile("images.dat");
    BITMAP *picture = load_pcx("back1.pcx", p);
    composite = create_bitmap(640, 480);
    backdrop = create_bitmap(640, 480);
    if (!images || !picture || !composite || !backdrop) return 1;
    stretch_blit(picture, backdrop, 0, 0, 320, 240, 0, 0, 640, 480);
    destroy_bitmap(picture);
    for (int c = 0; c < ROSTER_SIZE; ++c) {
        int length = 0;
        while (roster[c].move_sequence[length]) ++length;
        std::string name = roster[c].player_1_datafile;
        name = review + "/attack_" + name.substr(0, name.find('.'));
        BITMAP *sheet = create_bitmap(COLUMNS * TILE_W, rows_for(length + 3) * TILE_H);
        // on the left against the next character, on the right against the one after
        for (int mover = 1; mover <= 2; ++mover) {
            clear_to_color(sheet, pal::ramp(pal::GREY, 3));
            if (mover == 1) load_fighters(c, (c + 1) % ROSTER_SIZE);
            else load_fighters((c + 2) % ROSTER_SIZE, c);
            play_attack(sheet, mover);
            save_review_png(sheet, name + (mover == 1 ? "_left.png" : "_right.png"));
        }
        destroy_bitmap(sheet);
    }
    for (int player = 1; player <= 2; ++player) unload_datafile(character_datafile[player]);
    destroy_bitmap(composite);
    destroy_bitmap(backdrop);
    return 0;
}
