// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fake_data.h"

#include <cstdlib>

// Each object is released with the call matching its type; the font is never put in made and
// DAT_END entries live only in objects, so neither is released here.
fake_datafile::~fake_datafile()
{
    for (DATAFILE &o : made) {
        if (o.type == DAT_BITMAP)
            destroy_bitmap(static_cast<BITMAP *>(o.dat));
        else if (o.type == DAT_SAMPLE)
            destroy_sample(static_cast<SAMPLE *>(o.dat));
        else if (o.type == DAT_MIDI || o.type == DAT_PALETTE)
            std::free(o.dat);
    }
}

namespace {

// Records the object in made for the destructor and returns a copy for the caller to place in
// objects; it has no property list.
DATAFILE keep(fake_datafile &d, void *dat, int type, long size)
{
    DATAFILE o = {dat, type, size, nullptr};
    d.made.push_back(o);
    return o;
}

}  // namespace

DATAFILE fake_bitmap(fake_datafile &d, int width, int height, int colour)
{
    // An 8-bit bitmap, so getpixel reads back exactly the colour index given; the size field is
    // its pixel count, one byte each.
    BITMAP *b = create_bitmap_ex(8, width, height);
    clear_to_color(b, colour);
    return keep(d, b, DAT_BITMAP, long(width) * height);
}

DATAFILE fake_sample(fake_datafile &d)
{
    // A 64-frame 8-bit sample of silence, since 128 is the midpoint of unsigned 8-bit sample data.
    SAMPLE *s = create_sample(8, 0, 11025, 64);
    for (int i = 0; i < 64; ++i) static_cast<unsigned char *>(s->data)[i] = 128;
    return keep(d, s, DAT_SAMPLE, 64);
}

DATAFILE fake_midi(fake_datafile &d)
{
    // A zeroed MIDI with no tracks and only a division of 96; calloc pairs with the free in the
    // destructor.
    MIDI *m = static_cast<MIDI *>(std::calloc(1, sizeof(MIDI)));
    m->divisions = 96;
    return keep(d, m, DAT_MIDI, sizeof(MIDI));
}

DATAFILE fake_palette(fake_datafile &d)
{
    RGB *p = static_cast<RGB *>(std::calloc(PAL_SIZE, sizeof(RGB)));
    // Colour i gets red i/4, so colours 0 to 3 share red 0 and colour 4 has red 1.
    for (int i = 0; i < PAL_SIZE; ++i) p[i] = RGB{static_cast<unsigned char>(i / 4), 10, 20, 0};
    return keep(d, p, DAT_PALETTE, sizeof(PALETTE));
}

// Not passed through keep, so Allegro's global font is never destroyed.
DATAFILE fake_font() { return DATAFILE{font, DAT_FONT, 0, nullptr}; }

void close_fake_datafile(fake_datafile &d) { d.objects.push_back(DATAFILE{nullptr, DAT_END, 0, nullptr}); }

// Objects cut off stay in made and are still released by the destructor.
void cut_fake_datafile(fake_datafile &d, int count)
{
    d.objects.resize(count);
    close_fake_datafile(d);
}

int picture_with_colour(int colour)
{
    // Inverse of picture_colour, limited to objects 0 to 18: colour 20 gives 0, colour 38 gives
    // 18, and colours 19 or 39 give -1.
    int object = colour - picture_colour(0);
    return object >= 0 && object < 19 ? object : -1;
}

void make_fake_images(fake_datafile &d)
{
    // The object number fixes the kind: samples, fonts, MIDIs, one palette, 640-pixel-wide bitmaps
    // at 16 and 17, and 32x31 bitmaps for every other number.
    for (int n = 0; n < 23; ++n) {
        switch (n) {
        case 0: case 7: case 9: case 15: case 19: case 20: case 21: case 22:
            d.objects.push_back(fake_sample(d));
            break;
        case 2: case 3:
            d.objects.push_back(fake_font());
            break;
        case 4: case 5: case 6: case 18:
            d.objects.push_back(fake_midi(d));
            break;
        case 8:
            d.objects.push_back(fake_palette(d));
            break;
        case 16:
            d.objects.push_back(fake_bitmap(d, 640, 363, picture_colour(n)));
            break;
        case 17:
            d.objects.push_back(fake_bitmap(d, 640, 117, picture_colour(n)));
            break;
        default:  // pieces, frame tile, walls
            d.objects.push_back(fake_bitmap(d, 32, 31, picture_colour(n)));
        }
    }
    close_fake_datafile(d);
}

void make_fake_select(fake_datafile &d)
{
    // Portrait n is 100+n wide in colour 60+n, from 100x120 in colour 60 to 115x120 in colour 75,
    // so each can be told apart by size and colour.
    for (int n = 0; n < 16; ++n) d.objects.push_back(fake_bitmap(d, 100 + n, 120, 60 + n));
    for (int n = 16; n < 20; ++n) d.objects.push_back(fake_sample(d));
    close_fake_datafile(d);
}

void make_fake_character(fake_datafile &d, int player, int frames)
{
    // Frame f of player 1 is 32+3f wide, 61+5f high, colour 100+f; frame 0 is 32x61 in colour 100.
    for (int f = 0; f < frames; ++f)
        d.objects.push_back(
            fake_bitmap(d, frame_width(player, f), frame_height(player, f), frame_colour(player, f)));
    close_fake_datafile(d);
}

// x*3+y*7 modulo 50 keeps every value in 150..199; pixel (1,2) gives 150+17 = 167.
int backdrop_colour_at(int x, int y) { return 150 + (x * 3 + y * 7) % 50; }
