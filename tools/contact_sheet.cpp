// SPDX-License-Identifier: GPL-3.0-or-later
// kirr_contact_sheets <game folder> <review folder>: loads every datafile
// and background picture of the game folder with Allegro, as the game does,
// draws every picture onto contact sheets (PNG) and lists every object with
// its kind and size. Also composes a board screen and the menu, help and
// credits screens the way the game lays them out, for a look at the whole.
#include "present/allegro.h"

#include <cstdio>
#include <string>
#include <vector>

#include "assets.h"
#include "match/victory.h"
#include "palette.h"
#include "present/palette_roles.h"
#include "review_png.h"

namespace {

// Set once by main from the command line; every loader and every saved sheet builds its path from
// one of these two folders.
std::string game_dir, review_dir;
// The objects.txt listing, opened by main before any sheet is built, since datafile_sheet and
// backdrop_sheet each write to it.
FILE *listing = nullptr;

// A sheet lands in the review folder under the given name, e.g. "images.dat.png".
void save_sheet(BITMAP *bmp, const std::string &name) { save_review_png(bmp, review_dir + "/" + name); }

// Maps an Allegro datafile type id to the word printed in the listing's kind column; a type
// outside these five prints as "other".
const char *kind_name(int type)
{
    switch (type) {
    case DAT_BITMAP: return "bitmap";
    case DAT_FONT: return "font";
    case DAT_PALETTE: return "palette";
    case DAT_MIDI: return "midi";
    case DAT_SAMPLE: return "sample";
    default: return "other";
    }
}

// Lays pictures out in rows on a sheet, each with its label above.
struct sheet_layout {
    // The sheet being filled; the layout draws on it but neither creates nor frees it.
    BITMAP *bmp;
    // The pen position for the next picture, starting 8 pixels in from the top left, and the
    // tallest label-plus-picture height in the current row.
    int x = 8, y = 8, row_h = 0;
    int white = pal::WHITE;
    // Each picture gets a slot as wide as the wider of its scaled size and its label; if that slot
    // would cross the 8-pixel right margin, the row wraps first. Example: on a 1400-wide sheet a
    // 64-wide picture at scale 3 needs 192 pixels, so it wraps once x passes 1200.
    void place(BITMAP *pic, int scale, const std::string &label)
    {
        int w = pic->w * scale, h = pic->h * scale;
        int need_w = std::max(w, text_length(font, label.c_str()));
        if (x + need_w > bmp->w - 8) {
            x = 8;
            // The next row starts below the tallest slot of this one plus 20 pixels of gap.
            y += row_h + 20;
            row_h = 0;
        }
        // The label sits at the pen position and the picture 10 pixels below it, which is why
        // row_h adds 10.
        textout_ex(bmp, font, label.c_str(), x, y, white, -1);
        stretch_blit(pic, bmp, 0, 0, pic->w, pic->h, x, y + 10, w, h);
        x += need_w + 12;
        row_h = std::max(row_h, h + 10);
    }
};

// The pictures of a datafile on one sheet; fonts as text samples, the
// palette as a swatch grid; every object listed.
void datafile_sheet(const std::string &file)
{
    std::string path = game_dir + "/" + file;
    DATAFILE *dat = load_datafile(path.c_str());
    // A datafile that fails to load is reported on stderr and in the listing, and no sheet is
    // written for it.
    if (!dat) {
        std::fprintf(stderr, "cannot load %s\n", path.c_str());
        std::fprintf(listing, "%s: cannot load\n", file.c_str());
        return;
    }
    BITMAP *bmp = create_bitmap(1400, 1100);
    clear_to_color(bmp, pal::ramp(pal::GREY, 4));
    sheet_layout lay{bmp};
    // Allegro ends the object array with an entry of type DAT_END; the index i is the object's
    // number, used in both the label and the listing line.
    for (int i = 0; dat[i].type != DAT_END; ++i) {
        const char *name = get_datafile_property(dat + i, DAT_NAME);
        char label[96];
        std::snprintf(label, sizeof label, "%d %s", i, name);
        // The listing line is left open here; each case below finishes it with a size description
        // and a newline.
        std::fprintf(listing, "%s %2d %-24s %-7s ", file.c_str(), i, name, kind_name(dat[i].type));
        switch (dat[i].type) {
        case DAT_BITMAP: {
            BITMAP *pic = (BITMAP *)dat[i].dat;
            std::fprintf(listing, "%dx%d\n", pic->w, pic->h);
            // Pictures at most 64 pixels wide are shown at three times their size, larger ones at
            // their own size.
            lay.place(pic, pic->w <= 64 ? 3 : 1, label);
            break;
        }
        case DAT_FONT: {
            FONT *f = (FONT *)dat[i].dat;
            // Besides the height, the pixel width of a line of 72 'W' characters is listed.
            std::fprintf(listing, "height %d, 72 chars %d px\n", text_height(f),
                         text_length(f, std::string(72, 'W').c_str()));
            // A black strip four text lines tall: the printable ASCII characters across three
            // lines, then a sample line in white; it is placed at double size and freed once
            // copied onto the sheet.
            BITMAP *sample = create_bitmap(600, text_height(f) * 4 + 8);
            clear_to_color(sample, pal::BLACK);
            textout_ex(sample, f, " !\"#$%&'()*+,-./0123456789:;<=>?@", 2, 2, 0, -1);
            textout_ex(sample, f, "ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`", 2, 2 + text_height(f), 0, -1);
            textout_ex(sample, f, "abcdefghijklmnopqrstuvwxyz{|}~", 2, 2 + 2 * text_height(f), 0, -1);
            textout_ex(sample, f, "Zang'kirr Wins!  Walls: 3", 2, 2 + 3 * text_height(f), pal::WHITE, -1);
            lay.place(sample, 2, label);
            destroy_bitmap(sample);
            break;
        }
        case DAT_PALETTE: {
            std::fprintf(listing, "256 entries\n");
            // A 16 x 16 grid of 12-pixel squares, palette index c at column c % 16 and row c / 16.
            BITMAP *swatch = create_bitmap(16 * 12, 16 * 12);
            for (int c = 0; c < 256; ++c) rectfill(swatch, (c % 16) * 12, (c / 16) * 12, (c % 16) * 12 + 11, (c / 16) * 12 + 11, c);
            lay.place(swatch, 1, label);
            destroy_bitmap(swatch);
            break;
        }
        case DAT_SAMPLE: {
            SAMPLE *s = (SAMPLE *)dat[i].dat;
            // The duration is len / freq, so 22050 samples at 11025 Hz list as 2.00 s; samples and
            // songs appear only in the listing, not on the sheet.
            std::fprintf(listing, "%d bit, %d Hz, %lu samples (%.2f s)\n", s->bits, s->freq, s->len,
                         double(s->len) / double(s->freq));
            break;
        }
        case DAT_MIDI: {
            MIDI *m = (MIDI *)dat[i].dat;
            int tracks = 0, bytes = 0;
            // Counts the track slots holding any data and sums their byte lengths.
            for (int t = 0; t < MIDI_TRACKS; ++t) {
                tracks += m->track[t].len > 0;
                bytes += m->track[t].len;
            }
            std::fprintf(listing, "%d divisions, %d tracks, %d bytes\n", m->divisions, tracks, bytes);
            break;
        }
        default: std::fprintf(listing, "\n");
        }
    }
    // Board pictures tiled, to show seams and how a full cell looks.
    if (file == "images.dat") {
        // These objects of images.dat are also shown repeated edge to edge: object 11 as 4 x 4
        // copies, the others 2 x 2, then placed at double size.
        const int tiled[] = {1, 10, 11, 12, 13, 14};
        for (int n : tiled) {
            BITMAP *pic = (BITMAP *)dat[n].dat;
            BITMAP *tile = create_bitmap(pic->w * (n == 11 ? 4 : 2), pic->h * (n == 11 ? 4 : 2));
            for (int y = 0; y < tile->h; y += pic->h)
                for (int x = 0; x < tile->w; x += pic->w) blit(pic, tile, 0, 0, x, y, pic->w, pic->h);
            char label[32];
            std::snprintf(label, sizeof label, "%d tiled", n);
            lay.place(tile, 2, label);
            destroy_bitmap(tile);
        }
    }
    save_sheet(bmp, file + ".png");
    destroy_bitmap(bmp);
    unload_datafile(dat);
}

void backdrop_sheet()
{
    // A 3 x 2 grid of slots 330 pixels across and 260 down, with a 10-pixel margin.
    BITMAP *bmp = create_bitmap(3 * 330 + 10, 2 * 260 + 10);
    clear_to_color(bmp, pal::ramp(pal::GREY, 4));
    // back1.pcx to back6.pcx; one that fails to load is noted in the listing and leaves its slot
    // empty.
    for (int n = 1; n <= 6; ++n) {
        std::string file = "back" + std::to_string(n) + ".pcx";
        PALETTE p;
        BITMAP *pic = load_pcx((game_dir + "/" + file).c_str(), p);
        if (!pic) {
            std::fprintf(listing, "%s: cannot load\n", file.c_str());
            continue;
        }
        std::fprintf(listing, "%s picture %dx%d\n", file.c_str(), pic->w, pic->h);
        // Backdrop n goes to column (n - 1) % 3 and row (n - 1) / 3, so back5.pcx lands at (340,
        // 270).
        int x = 10 + ((n - 1) % 3) * 330, y = 10 + ((n - 1) / 3) * 260;
        textout_ex(bmp, font, file.c_str(), x, y, pal::WHITE, -1);
        blit(pic, bmp, 0, 0, x, y + 10, pic->w, pic->h);
        destroy_bitmap(pic);
    }
    save_sheet(bmp, "backdrops.png");
    destroy_bitmap(bmp);
}

// A match screen as the game builds it: backdrop doubled, the frame of
// tiles, pieces and walls in some cells, and the two status lines.
void board_preview(DATAFILE *images, int n)
{
    std::string file = "back" + std::to_string(n) + ".pcx";
    PALETTE p;
    BITMAP *pic = load_pcx((game_dir + "/" + file).c_str(), p);
    // Without backdrop n, neither the board nor the banner sheet is written for it.
    if (!pic) return;
    BITMAP *screen_bmp = create_bitmap(640, 480);
    // The top-left 320 x 240 of the backdrop is doubled to fill the 640 x 480 screen.
    stretch_blit(pic, screen_bmp, 0, 0, 320, 240, 0, 0, 640, 480);
    destroy_bitmap(pic);
    BITMAP *tile = (BITMAP *)images[11].dat;
    // Seven vertical strips of the 32 x 31 frame tile, 96 pixels apart from x = 16, each 13 tiles
    // tall.
    for (int k = 0; k < 7; ++k)
        for (int t = 0; t < 13; ++t) blit(tile, screen_bmp, 0, 0, 16 + 96 * k, 31 * t, 32, 31);
    // Five horizontal strips 93 pixels apart, 19 tiles wide; with the vertical ones they leave 64
    // x 62 openings at x = 48 + 96c, y = 31 + 93r for columns 0 to 5 and rows 0 to 3.
    for (int k = 0; k < 5; ++k)
        for (int t = 0; t < 19; ++t) blit(tile, screen_bmp, 0, 0, 16 + 32 * t, 93 * k, 32, 31);
    // Cell contents: (column, row, count, picture); count 0 means a wall picture.
    struct content { int c, r, count, picture; };
    const content cells[] = {{0, 0, 1, 10}, {1, 1, 3, 10}, {2, 1, 2, 1}, {4, 2, 4, 1}, {5, 3, 1, 1},
                             {3, 0, 0, 12}, {1, 3, 0, 13}, {4, 0, 0, 14}, {2, 2, 1, 10}, {3, 3, 2, 10}};
    for (const content &cell : cells) {
        int x = 48 + 96 * cell.c, y = 31 + 93 * cell.r;
        BITMAP *pict = (BITMAP *)images[cell.picture].dat;
        // A wall repeats its quadrant picture in all four 32 x 31 quadrants of the cell.
        if (cell.count == 0) {
            for (int q = 0; q < 4; ++q) blit(pict, screen_bmp, 0, 0, x + (q % 2) * 32, y + (q / 2) * 31, 32, 31);
            continue;
        }
        // Piece k takes a quadrant by k: 1 lower right, 2 lower left, 3 upper right, 4 upper left.
        for (int k = 1; k <= cell.count; ++k)
            blit(pict, screen_bmp, 0, 0, x + (k % 2 ? 32 : 0), y + (k <= 2 ? 31 : 0), 32, 31);
        // An edge column and an edge row each take one off 4, so corner cell (0, 0) holds 2, other
        // edge cells 3 and inner cells 4; a cell one short of that, like (5, 3) with 1 piece or
        // (1, 1) with 3, is outlined in the cycled colour.
        int capacity = 4 - (cell.c == 0 || cell.c == 5) - (cell.r == 0 || cell.r == 3);
        if (cell.count == capacity - 1) rect(screen_bmp, x, y, x + 63, y + 61, pal::CYCLED);
    }
    FONT *status = (FONT *)images[2].dat;
    char line[80];
    // Names are right-aligned in nine columns with sample scores; the line is centred on x = 320
    // over a black background.
    std::snprintf(line, sizeof line, " %9s:  %d                                    %9s: %d      ", "Zang'kirr", 12, "Kirr Li", 7);
    textout_centre_ex(screen_bmp, status, line, 320, 440, 0, pal::BLACK);
    std::snprintf(line, sizeof line, "     Walls:  %d                                        Walls: %d      ", 3, 1);
    textout_centre_ex(screen_bmp, status, line, 320, 450, 0, pal::BLACK);
    save_sheet(screen_bmp, "board_" + std::to_string(n) + ".png");
    // The same board under player 1's victory banner at rest, drawn by the
    // game's own banner code, shadow and all.
    black_index = pal::BLACK;
    // The banner is drawn over the board already saved, which is then saved again under a second
    // name.
    victory_banner banner = make_victory_banner((FONT *)images[3].dat, "Kirr Li Wins!");
    draw_banner(screen_bmp, banner, {120, 135, 400, 170});
    destroy_victory_banner(banner);
    save_sheet(screen_bmp, "banner_" + std::to_string(n) + ".png");
    destroy_bitmap(screen_bmp);
}

// The main menu, help and credits screens as the game composes them.
void front_end_previews(DATAFILE *images)
{
    BITMAP *menu_pic = (BITMAP *)images[17].dat;
    FONT *main_font = (FONT *)images[3].dat, *small = (FONT *)images[2].dat;
    BITMAP *bmp = create_bitmap(640, 480);
    auto menu_back = [&] {
        // The screen is cleared to the menu picture's top-left colour, then the picture is copied
        // across the top.
        clear_to_color(bmp, getpixel(menu_pic, 0, 0));
        blit(menu_pic, bmp, 0, 0, 0, 0, 640, menu_pic->h);
    };
    menu_back();
    const char *items[] = {"D)emo", "1) Player game", "2) Player game", "N)etwork game", "P)uzzles",
                           "H)elp", "A)bout", "O)ptions", "Q)uit to OS"};
    // Nine menu items 24 pixels apart from y = 170.
    for (int i = 0; i < 9; ++i) textout_ex(bmp, main_font, items[i], 155, 170 + 24 * i, pal::WHITE, -1);
    textout_centre_ex(bmp, main_font, "Kirr! - a game made with Allegro", 320, 440, pal::WHITE, -1);
    save_sheet(bmp, "menu_screen.png");

    // The help screen reuses the menu screen: object 16 covers everything from row 117 down, so
    // only the top 117 rows of the menu remain.
    blit((BITMAP *)images[16].dat, bmp, 0, 0, 0, 117, 640, 363);
    save_sheet(bmp, "help_screen.png");

    // Rebuilt because the help picture covered the menu.
    menu_back();
    textout_centre_ex(bmp, main_font, "Kirr! (c) 2026 the Kirr! developers", 320, 124, pal::WHITE, -1);
    for (int y = 160; y <= 370; y += 10) textout_centre_ex(bmp, small, "A credit line in the status font, centred", 320, y, pal::WHITE, -1);
    textout_centre_ex(bmp, main_font, "ENJOY! :)", 320, 410, pal::WHITE, -1);
    save_sheet(bmp, "credits_screen.png");
    destroy_bitmap(bmp);
}

}  // namespace

int main(int argc, char **argv)
{
    // Anything but exactly two arguments prints the usage and exits with status 2.
    if (argc != 3) {
        std::fprintf(stderr, "usage: kirr_contact_sheets <game folder> <review folder>\n");
        return 2;
    }
    game_dir = argv[1];
    review_dir = argv[2];
    // SYSTEM_NONE starts Allegro without display or input drivers; loading datafiles and drawing
    // to memory bitmaps need neither.
    install_allegro(SYSTEM_NONE, &errno, atexit);
    set_color_depth(8);
    std::string list_path = review_dir + "/objects.txt";
    // Every sheet writes to the listing, so a failure here exits with status 1 before any is
    // built.
    listing = std::fopen(list_path.c_str(), "w");
    if (!listing) {
        std::fprintf(stderr, "cannot write %s\n", list_path.c_str());
        return 1;
    }
    const char *const files[] = {"images.dat", "select.dat", "kirrli.dat", "kirrli2.dat", "rkirr.dat", "rkirr2.dat",
                                 "zangkirr.dat", "zangkir2.dat", "bob.dat", "bob2.dat"};
    for (const char *f : files) datafile_sheet(f);
    backdrop_sheet();
    // images.dat is loaded again for the previews, which take tiles, fonts and pictures by object
    // number; if it fails, they are skipped and the exit status is still 0.
    DATAFILE *images = load_datafile((game_dir + "/images.dat").c_str());
    if (images) {
        for (int n = 1; n <= 6; ++n) board_preview(images, n);
        front_end_previews(images);
        unload_datafile(images);
    }
    std::fclose(listing);
    std::printf("objects listed in %s\n", list_path.c_str());
    return 0;
}
