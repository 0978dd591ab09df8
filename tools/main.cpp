// SPDX-License-Identifier: GPL-3.0-or-later
// kirr_data <output folder>: draws, composes and writes every data file the
// game reads: images.dat, select.dat, the eight character datafiles, the six
// background pictures and the icon. The same bytes on every run.
#include <allegro.h>

#include <cstdio>
#include <string>
#include <vector>

#include "assets.h"

namespace {

std::string out_dir;
bool failed = false;

void check(bool ok, const std::string &file)
{
    if (!ok) {
        std::fprintf(stderr, "kirr_data: cannot write %s\n", file.c_str());
        failed = true;
    }
}

void save_datafile(const std::string &file, const std::vector<dat_object> &objects)
{
    check(write_datafile(out_dir + "/" + file, objects), file);
}

// images.dat, objects 0..18 in their fixed order, then the fight's sounds
// and the chain tone.
void build_images()
{
    mono_font status_font = make_status_font();
    mono_font main_font = make_main_font();
    save_datafile("images.dat", {
        sample_object("PLACE_SOUND", make_place_sound()),
        bitmap_object("PIECE_PICTURE_2", make_piece(2)),
        font_object("STATUS_FONT", status_font),
        font_object("MAIN_FONT", main_font),
        midi_object("MATCH_MUSIC", make_match_music()),
        midi_object("MENU_MUSIC", make_menu_music()),
        midi_object("VICTORY_MUSIC", make_victory_music()),
        sample_object("REFUSAL_SOUND", make_refusal_sound()),
        palette_object("GAME_PALETTE"),
        sample_object("CLICK_SOUND", make_click_sound()),
        bitmap_object("PIECE_PICTURE_1", make_piece(1)),
        bitmap_object("FRAME_TILE", make_frame_tile()),
        bitmap_object("WALL_PICTURE_3", make_wall(3)),
        bitmap_object("WALL_PICTURE_2", make_wall(2)),
        bitmap_object("WALL_PICTURE_1", make_wall(1)),
        sample_object("EXPLOSION_SOUND", make_explosion_sound()),
        bitmap_object("HELP_PICTURE", make_help_picture(main_font, status_font)),
        bitmap_object("MENU_PICTURE", make_menu_picture(main_font, status_font)),
        midi_object("SELECT_MUSIC", make_select_music()),
        sample_object("WHOOSH_SOUND", make_whoosh_sound()),
        sample_object("IMPACT_SOUND", make_impact_sound()),
        sample_object("THUMP_SOUND", make_thump_sound()),
        sample_object("CHAIN_TONE", make_chain_tone()),
    });
}

const char *const CHARACTER_TAGS[4] = {"KIRR_LI", "RKIRR", "ZANG_KIRR", "BOB"};

// select.dat: left portraits and chosen pictures, then the right ones, then
// the four voices.
void build_select()
{
    std::vector<dat_object> objects;
    for (int side = 1; side <= 2; ++side)
        for (int c = 0; c < 4; ++c) {
            std::string tag = std::string(CHARACTER_TAGS[c]) + (side == 1 ? "_LEFT" : "_RIGHT");
            objects.push_back(bitmap_object(tag + "_PORTRAIT", make_portrait(c, side)));
            objects.push_back(bitmap_object(tag + "_CHOSEN", make_chosen_picture(c, side)));
        }
    for (int c = 0; c < 4; ++c)
        objects.push_back(sample_object(std::string(CHARACTER_TAGS[c]) + "_VOICE", make_voice(c)));
    save_datafile("select.dat", objects);
}

// The character datafiles: object n is frame n of the fighter.
void build_characters()
{
    const char *const FILES[4][2] = {{"kirrli.dat", "kirrli2.dat"},
                                     {"rkirr.dat", "rkirr2.dat"},
                                     {"zangkirr.dat", "zangkir2.dat"},
                                     {"bob.dat", "bob2.dat"}};
    for (int c = 0; c < 4; ++c)
        for (int player = 1; player <= 2; ++player) {
            std::vector<image> frames = make_fighter_frames(c, player);
            std::vector<dat_object> objects;
            for (size_t n = 0; n < frames.size(); ++n) {
                char name[48];
                std::snprintf(name, sizeof name, "%s_%d_FRAME_%02zu", CHARACTER_TAGS[c], player, n);
                objects.push_back(bitmap_object(name, frames[n]));
            }
            save_datafile(FILES[c][player - 1], objects);
        }
}

void build_backdrops()
{
    for (int n = 1; n <= 6; ++n) {
        std::string file = "back" + std::to_string(n) + ".pcx";
        check(write_pcx(out_dir + "/" + file, make_backdrop(n)), file);
    }
}

void build_icon() { check(write_png(out_dir + "/kirr.png", make_icon()), "kirr.png"); }

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: kirr_data <output folder>\n");
        return 2;
    }
    out_dir = argv[1];
    install_allegro(SYSTEM_NONE, &errno, atexit);
    set_color_depth(8);

    // One thread only: Allegro's file and bitmap routines are not made for
    // several at once, and the whole build takes about a second anyway.
    build_images();
    build_select();
    build_characters();
    build_backdrops();
    build_icon();
    return failed ? 1 : 0;
}
