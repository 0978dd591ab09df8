// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the builder's objects as an uncompressed Allegro datafile through
// Allegro's own packfile routines, and pictures as 8-bit PCX files.
#include <allegro.h>

#include "assets.h"
#include "palette.h"

namespace {

// Each object's data is first laid out in memory, so that its size is
// known before the object header is written.
struct byte_buffer {
    std::vector<uint8_t> bytes;
    void put8(int v) { bytes.push_back(uint8_t(v)); }
    // High byte first, the order the datafile's numbers are stored in; 0x1234 gives 0x12 then
    // 0x34.
    void put16(int v)
    {
        put8(v >> 8);
        put8(v);
    }
    // Two halves, high first: 0x01020304 gives 01 02 03 04.
    void put32(long v)
    {
        put16(int((v >> 16) & 0xffff));
        put16(int(v & 0xffff));
    }
    void put_bytes(const std::vector<uint8_t> &v) { bytes.insert(bytes.end(), v.begin(), v.end()); }
};

void put_bitmap(byte_buffer &out, const image &img)
{
    // Colour depth 8, width, height, then the pixel bytes in the order the image holds them.
    out.put16(8);
    out.put16(img.w);
    out.put16(img.h);
    out.put_bytes(img.px);
}

void put_palette(byte_buffer &out)
{
    // Each palette entry as r, g, b and a zero filler byte.
    for (const pal::rgb &c : pal::game_palette()) {
        out.put8(c.r);
        out.put8(c.g);
        out.put8(c.b);
        out.put8(0);
    }
}

// One range of monochrome glyphs, each row padded to whole bytes with the
// leftmost pixel in the top bit.
void put_font(byte_buffer &out, const mono_font &font)
{
    // A zero word, a range count of 1, then for that range a mono flag of 1 and its first and last
    // character codes; 95 glyphs from 32 span 32 to 126.
    out.put16(0);
    out.put16(1);
    out.put8(1);
    out.put32(font.first);
    out.put32(font.first + long(font.glyphs.size()) - 1);
    for (const font_glyph &g : font.glyphs) {
        out.put16(g.w);
        out.put16(g.h);
        // A 10-wide glyph takes 2 bytes per row; bits past its last column stay zero.
        int row_bytes = (g.w + 7) / 8;
        for (int y = 0; y < g.h; ++y) {
            for (int b = 0; b < row_bytes; ++b) {
                int byte = 0;
                for (int bit = 0; bit < 8; ++bit) {
                    int x = b * 8 + bit;
                    // g.bits holds one entry per pixel, row after row; pixel x goes to bit 7 - x %
                    // 8 of its byte.
                    if (x < g.w && g.bits[size_t(y) * size_t(g.w) + size_t(x)]) byte |= 0x80 >> bit;
                }
                out.put8(byte);
            }
        }
    }
}

void put_midi(byte_buffer &out, const midi_song &song)
{
    out.put16(song.divisions);
    // Always 32 slots, each a 32-bit length and its bytes; slots past the song's tracks are
    // written empty.
    for (size_t t = 0; t < 32; ++t) {
        if (t < song.tracks.size()) {
            out.put32(long(song.tracks[t].size()));
            out.put_bytes(song.tracks[t]);
        } else {
            out.put32(0);
        }
    }
}

// Allegro keeps sample data unsigned; 16-bit values are stored low byte
// first, offset by 32768.
void put_sample(byte_buffer &out, const sound_sample &s)
{
    out.put16(s.bits);
    out.put16(s.frequency);
    out.put32(long(s.data.size()));
    // 8-bit values are offset by 128, so -128 becomes 0; 16-bit ones by 32768, so -1 becomes
    // 32767, written 0xff then 0x7f.
    for (int16_t v : s.data) {
        if (s.bits == 8) {
            out.put8(int(v) + 128);
        } else {
            unsigned u = unsigned(int(v) + 32768);
            out.put8(int(u & 0xff));
            out.put8(int(u >> 8));
        }
    }
}

long type_id(dat_object::kind_t kind)
{
    switch (kind) {
    case dat_object::BITMAP: return DAT_BITMAP;
    case dat_object::PALETTE: return DAT_PALETTE;
    case dat_object::FONT: return DAT_FONT;
    case dat_object::MIDI: return DAT_MIDI;
    case dat_object::SAMPLE: return DAT_SAMPLE;
    }
    // A kind outside the five gets type 0.
    return 0;
}

byte_buffer object_data(const dat_object &obj)
{
    byte_buffer out;
    switch (obj.kind) {
    case dat_object::BITMAP: put_bitmap(out, obj.bitmap); break;
    case dat_object::PALETTE: put_palette(out); break;
    case dat_object::FONT: put_font(out, obj.font); break;
    case dat_object::MIDI: put_midi(out, obj.midi); break;
    case dat_object::SAMPLE: put_sample(out, obj.sample); break;
    }
    return out;
}

}  // namespace

bool write_datafile(const std::string &path, const std::vector<dat_object> &objects)
{
    // F_WRITE_NOPACK writes without compression, which is why both sizes written below are the
    // same.
    PACKFILE *f = pack_fopen(path.c_str(), F_WRITE_NOPACK);
    if (!f) return false;
    pack_mputl(DAT_MAGIC, f);
    pack_mputl(long(objects.size()), f);
    for (const dat_object &obj : objects) {
        // Each object opens with its name property: the property marker, the name id, the length
        // and the name bytes with no terminator.
        pack_mputl(DAT_PROPERTY, f);
        pack_mputl(DAT_NAME, f);
        pack_mputl(long(obj.name.size()), f);
        pack_fwrite(obj.name.data(), long(obj.name.size()), f);

        // The data is built first so its size is known before the object header.
        byte_buffer data = object_data(obj);
        pack_mputl(type_id(obj.kind), f);
        pack_mputl(long(data.bytes.size()), f);
        pack_mputl(long(data.bytes.size()), f);
        pack_fwrite(data.bytes.data(), long(data.bytes.size()), f);
    }
    // The error state is read before closing; the write counts only if both it and the close
    // succeed.
    bool ok = !pack_ferror(f);
    return pack_fclose(f) == 0 && ok;
}

bool write_pcx(const std::string &path, const image &img)
{
    BITMAP *bmp = create_bitmap_ex(8, img.w, img.h);
    if (!bmp) return false;
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) bmp->line[y][x] = img.at(x, y);
    PALETTE p;
    const pal::palette &gp = pal::game_palette();
    // The first 256 entries of the game palette become the PCX palette.
    for (int i = 0; i < 256; ++i) {
        p[i].r = gp[size_t(i)].r;
        p[i].g = gp[size_t(i)].g;
        p[i].b = gp[size_t(i)].b;
        p[i].filler = 0;
    }
    // save_pcx returns 0 on success; the bitmap is freed either way.
    bool ok = save_pcx(path.c_str(), bmp, p) == 0;
    destroy_bitmap(bmp);
    return ok;
}

dat_object bitmap_object(const std::string &name, const image &img)
{
    // Fields in order: kind, name, bitmap, font, song, sample; only the one matching the kind is
    // filled.
    dat_object o{dat_object::BITMAP, name, img, {}, {}, {}};
    return o;
}

dat_object palette_object(const std::string &name)
{
    // A palette object carries no data; put_palette writes the game palette when the file is
    // written.
    dat_object o{dat_object::PALETTE, name, {}, {}, {}, {}};
    return o;
}

dat_object font_object(const std::string &name, const mono_font &font)
{
    dat_object o{dat_object::FONT, name, {}, font, {}, {}};
    return o;
}

dat_object midi_object(const std::string &name, const midi_song &song)
{
    dat_object o{dat_object::MIDI, name, {}, {}, song, {}};
    return o;
}

dat_object sample_object(const std::string &name, const sound_sample &sample)
{
    dat_object o{dat_object::SAMPLE, name, {}, {}, {}, sample};
    return o;
}
