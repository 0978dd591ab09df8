// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the fuzzers' seed files: tiny datafiles made with the data
// builder's writer (plain, packed as a whole, with a nested datafile, with
// an object packed on its own) and tiny PCX pictures.
//   make_fuzz_seeds <corpus folder>   (writes <folder>/datafile, <folder>/background)
#include <allegro.h>

#include <cstdio>
#include <string>
#include <vector>

#include "assets.h"

namespace {

// Colour indices step every 4 columns and every 3 rows and cycle through 7 values from `base`. For
// example, with base 40, pixel (5, 4) gets 40 + (1 + 1) % 7 = 42.
image pattern(int w, int h, int base)
{
    image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.set(x, y, uint8_t(base + (x / 4 + y / 3) % 7));
    return img;
}

// Bands a whole row wide, so the run-length coding keeps a big picture small.
image bands(int w, int h)
{
    // Each 8-row band has one value on its left half and that value plus one on its right half.
    // For example, row 17 gives 150 + 2 % 5 = 152 on the left and 153 on the right, so a 320x240
    // picture uses only indices 150..155.
    image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.set(x, y, uint8_t(150 + y / 8 % 5 + (x >= w / 2)));
    return img;
}

// A square wave of period 8 frames, four high and four low, at 11025 Hz. Its amplitude is 60 for
// 8-bit and 9000 for 16-bit, though the data is always held as int16_t.
sound_sample blip(int bits, int frames)
{
    sound_sample s;
    s.bits = bits;
    s.frequency = 11025;
    for (int i = 0; i < frames; ++i) s.data.push_back(int16_t((i % 8 < 4 ? 1 : -1) * (bits == 8 ? 60 : 9000)));
    return s;
}

// One track of fixed event bytes, at 48 divisions.
midi_song tune()
{
    midi_song song;
    song.divisions = 48;
    song.tracks.push_back({0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x00, 0xC0, 0x05, 0x00, 0x90, 0x3C, 0x60,
                           0x30, 0x3C, 0x00, 0x00, 0x3E, 0x60, 0x30, 0x80, 0x3E, 0x40, 0x00, 0xFF, 0x2F, 0x00});
    return song;
}

// Three glyphs from 'A', 7 rows high and 5, 6 and 7 wide, with one byte per pixel. A pixel is set
// where (i + c) % 3 == 0, so each glyph's pattern is shifted by one from the last.
mono_font three_letters()
{
    mono_font font;
    font.first = 'A';
    for (int c = 0; c < 3; ++c) {
        font_glyph g;
        g.w = 5 + c;
        g.h = 7;
        for (int i = 0; i < g.w * g.h; ++i) g.bits.push_back(uint8_t((i + c) % 3 == 0));
        font.glyphs.push_back(g);
    }
    return font;
}

// A copy of an unpacked datafile, compressed as a whole ("slh!").
bool pack_whole_file(const std::string &from, const std::string &to)
{
    // F_READ_PACKED lets the unpacked source be read as it stands. The whole file is held in
    // memory and then rewritten through F_WRITE_PACKED, which compresses all of it.
    PACKFILE *in = pack_fopen(from.c_str(), F_READ_PACKED);
    if (!in) return false;
    std::vector<unsigned char> bytes;
    int c;
    while ((c = pack_getc(in)) != EOF) bytes.push_back(uint8_t(c));
    pack_fclose(in);
    PACKFILE *out = pack_fopen(to.c_str(), F_WRITE_PACKED);
    if (!out) return false;
    pack_fwrite(bytes.data(), long(bytes.size()), out);
    // The packed output is only complete once it is closed, so the close result decides success.
    return pack_fclose(out) == 0;
}

// A bitmap object's body: colour depth 8, width and height as big-endian 16-bit words, then one
// byte per pixel.
void put_bitmap_data(PACKFILE *f, const image &img)
{
    pack_mputw(8, f);
    pack_mputw(img.w, f);
    pack_mputw(img.h, f);
    pack_fwrite(img.px.data(), long(img.px.size()), f);
}

// A nested datafile holding one bitmap, then a bitmap, either plain or
// compressed on its own (which the game refuses).
bool write_nested(const std::string &path, bool packed_object)
{
    // The outer file stays unpacked and declares two objects: the nested datafile, then the
    // bitmap.
    PACKFILE *f = pack_fopen(path.c_str(), F_WRITE_NOPACK);
    if (!f) return false;
    pack_mputl(DAT_MAGIC, f);
    pack_mputl(2, f);

    pack_mputl(DAT_FILE, f);
    // Opening a chunk with FALSE leaves its contents unpacked. Each chunk must be closed in
    // reverse order of opening, inner bitmap first, so its size lands in its parent.
    PACKFILE *inner = pack_fopen_chunk(f, FALSE);
    pack_mputl(1, inner);
    pack_mputl(DAT_BITMAP, inner);
    PACKFILE *inner_bitmap = pack_fopen_chunk(inner, FALSE);
    put_bitmap_data(inner_bitmap, pattern(3, 2, 40));
    pack_fclose_chunk(inner_bitmap);
    pack_fclose_chunk(inner);

    pack_mputl(DAT_BITMAP, f);
    // With TRUE, only this object's chunk is compressed, unlike pack_whole_file.
    PACKFILE *bitmap = pack_fopen_chunk(f, packed_object ? TRUE : FALSE);
    put_bitmap_data(bitmap, pattern(12, 9, 60));
    pack_fclose_chunk(bitmap);
    return pack_fclose(f) == 0;
}

}  // namespace

// Files go into the fuzz_datafile and fuzz_background subfolders of the argument, and these
// folders are not created here. Exit status is 2 on bad usage and 1 if any file failed.
int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_fuzz_seeds <corpus folder>\n");
        return 2;
    }
    // SYSTEM_NONE sets up no hardware drivers; only the file routines are needed.
    install_allegro(SYSTEM_NONE, &errno, atexit);
    set_color_depth(8);
    std::string dat = std::string(argv[1]) + "/fuzz_datafile/";
    std::string pcx = std::string(argv[1]) + "/fuzz_background/";
    // Because `ok` is combined with &=, one failed file does not stop the later ones from being
    // written.
    bool ok = true;

    std::vector<dat_object> character;
    // Sixteen frames F0..F15, 3 rows high, with widths cycling 2, 3, 4.
    for (int n = 0; n < 16; ++n) character.push_back(bitmap_object("F" + std::to_string(n), pattern(2 + n % 3, 3, 30 + n)));
    ok &= write_datafile(dat + "character_frames.dat", character);

    std::vector<dat_object> select;
    for (int n = 0; n < 16; ++n) select.push_back(bitmap_object("P" + std::to_string(n), pattern(3, 2, 100 + n)));
    // Four samples V0..V3 alternate 8-bit and 16-bit, starting with 8-bit.
    for (int n = 0; n < 4; ++n) select.push_back(sample_object("V" + std::to_string(n), blip(n % 2 ? 16 : 8, 12)));
    ok &= write_datafile(dat + "select_cards.dat", select);

    std::vector<dat_object> mixed = {bitmap_object("PIC", pattern(5, 4, 10)), palette_object("PAL"),
                                     font_object("FNT", three_letters()), midi_object("TUNE", tune()),
                                     sample_object("SND", blip(16, 20))};
    ok &= write_datafile(dat + "every_kind.dat", mixed);
    // This reads every_kind.dat back, so it must come after the line that writes it.
    ok &= pack_whole_file(dat + "every_kind.dat", dat + "every_kind_packed.dat");
    ok &= write_nested(dat + "nested.dat", false);
    ok &= write_nested(dat + "packed_object_refused.dat", true);

    ok &= write_pcx(pcx + "small.pcx", pattern(8, 6, 20));
    ok &= write_pcx(pcx + "odd_width.pcx", pattern(7, 5, 200));
    ok &= write_pcx(pcx + "backdrop_size.pcx", bands(320, 240));
    return ok ? 0 : 1;
}
