// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/datafile_scan.h"

#include <cstdint>
#include <vector>

#include "present/allegro.h"

namespace {

// ---- reading the packfile stream ----

bool read_exactly(PACKFILE *f, void *into, long n) { return pack_fread(into, n, f) == n; }

// A big-endian 32-bit number, signed as the loader takes its counts and sizes.
bool read_number(PACKFILE *f, long &value)
{
    unsigned char b[4];
    if (!read_exactly(f, b, 4)) return false;
    value = static_cast<int32_t>(uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3]);
    return true;
}

// Reads `size` bytes in pieces, so that a size the file does not back up
// costs no more memory than the bytes really there.
bool read_bytes(PACKFILE *f, long size, std::vector<unsigned char> &out)
{
    constexpr long PIECE = 65536;
    out.clear();
    while (long(out.size()) < size) {
        long n = size - long(out.size());
        if (n > PIECE) n = PIECE;
        size_t at = out.size();
        out.resize(at + size_t(n));
        if (!read_exactly(f, out.data() + at, n)) return false;
    }
    return true;
}

bool skip_bytes(PACKFILE *f, long size)
{
    unsigned char piece[4096];
    while (size > 0) {
        long n = size < long(sizeof piece) ? size : long(sizeof piece);
        if (!read_exactly(f, piece, n)) return false;
        size -= n;
    }
    return true;
}

// ---- the compressed stream of a packed file ----

// A packed file is one LZSS stream over a ring of 4096 bytes. The library's
// decoder clears only the first 4078 bytes of its ring; the last 18 hold
// whatever its memory held before until the stream writes them. A stream
// that copies from them before then decodes differently from one reading to
// the next, so what the scan read is not what the loader will read: such a
// stream is refused. The encoders never do this.
bool packed_stream_is_stable(const char *path)
{
    constexpr int RING = 4096, CLEARED = 4096 - 18;
    PACKFILE *f = pack_fopen(path, F_READ);
    if (!f) return false;
    std::vector<bool> known(RING, false);
    for (int i = 0; i < CLEARED; ++i) known[size_t(i)] = true;
    int at = CLEARED;
    bool stable = true;
    for (int i = 0; i < 4; ++i) pack_getc(f);  // the "slh!" signature
    for (int flags; stable && (flags = pack_getc(f)) != EOF;) {
        for (int token = 0; token < 8 && stable; ++token, flags >>= 1) {
            int first = pack_getc(f);
            if (first == EOF) break;
            if (flags & 1) {  // one literal byte
                known[size_t(at)] = true;
                at = (at + 1) % RING;
                continue;
            }
            int second = pack_getc(f);
            if (second == EOF) break;
            int from = first | (second & 0xF0) << 4, length = (second & 0x0F) + 3;
            for (int k = 0; k < length; ++k) {
                if (!known[size_t((from + k) % RING)]) {
                    stable = false;
                    break;
                }
                known[size_t(at)] = true;
                at = (at + 1) % RING;
            }
        }
    }
    pack_fclose(f);
    return stable;
}

bool is_packed_file(const char *path)
{
    PACKFILE *f = pack_fopen(path, F_READ);
    if (!f) return false;
    long magic = pack_mgetl(f);
    pack_fclose(f);
    return magic == F_PACK_MAGIC;
}

// ---- reading one object's data from memory ----

struct data_reader {
    const unsigned char *at;
    long left;

    bool byte(unsigned &v)
    {
        if (left < 1) return false;
        v = *at++;
        --left;
        return true;
    }
    bool word(unsigned &v)  // big-endian 16 bits
    {
        if (left < 2) return false;
        v = unsigned(at[0]) << 8 | at[1];
        at += 2;
        left -= 2;
        return true;
    }
    bool number(long &v)  // big-endian 32 bits, signed
    {
        if (left < 4) return false;
        v = static_cast<int32_t>(uint32_t(at[0]) << 24 | uint32_t(at[1]) << 16 | uint32_t(at[2]) << 8 | at[3]);
        at += 4;
        left -= 4;
        return true;
    }
    bool skip(long long n)
    {
        if (n < 0 || n > left) return false;
        at += n;
        left -= long(n);
        return true;
    }
};

bool bitmap_is_sound(data_reader r)
{
    unsigned bits, w, h;
    if (!r.word(bits) || !r.word(w) || !r.word(h)) return false;
    if (bits != 8) return false;
    if (w < 1 || h < 1 || w > DATAFILE_MAX_PICTURE_SIDE || h > DATAFILE_MAX_PICTURE_SIDE) return false;
    return r.skip(static_cast<long long>(w) * h);
}

bool palette_is_sound(data_reader r) { return r.skip(256 * 4); }

// Only the current font layout (size field 0) with monochrome ranges, the
// kind the game's fonts are: each range a first and last character, each
// glyph a width, a height and its rows of bits.
bool font_is_sound(data_reader r)
{
    unsigned version, ranges;
    if (!r.word(version) || version != 0) return false;
    if (!r.word(ranges) || ranges < 1) return false;
    long characters = 0;
    for (unsigned k = 0; k < ranges; ++k) {
        unsigned kind;
        long begin, end;
        if (!r.byte(kind) || kind != 1) return false;
        if (!r.number(begin) || !r.number(end)) return false;
        if (begin < 0 || end < begin || end > 0x10FFFF) return false;
        characters += end - begin + 1;
        if (characters > DATAFILE_MAX_FONT_CHARACTERS) return false;
        for (long c = begin; c <= end; ++c) {
            unsigned w, h;
            if (!r.word(w) || !r.word(h)) return false;
            if (w > DATAFILE_MAX_GLYPH_SIDE || h > DATAFILE_MAX_GLYPH_SIDE) return false;
            if (!r.skip(static_cast<long long>((w + 7) / 8) * h)) return false;
        }
    }
    return true;
}

// 8 or 16 bits, negative for stereo; a rate of at least 1; all the frames.
bool sample_is_sound(data_reader r)
{
    unsigned bits_field, frequency;
    long length;
    if (!r.word(bits_field) || !r.word(frequency) || !r.number(length)) return false;
    int bits = static_cast<int16_t>(bits_field);
    int channels = bits < 0 ? 2 : 1;
    if (bits < 0) bits = -bits;
    if (bits != 8 && bits != 16) return false;
    if (frequency < 1 || length < 0) return false;
    return r.skip(static_cast<long long>(length) * channels * (bits / 8));
}

// A MIDI variable-length number: at most four bytes.
bool read_variable(data_reader &r, long &value)
{
    value = 0;
    for (int i = 0; i < 4; ++i) {
        unsigned b;
        if (!r.byte(b)) return false;
        value = value << 7 | (b & 0x7F);
        if (!(b & 0x80)) return true;
    }
    return false;
}

// A track is a run of events that the player can step through without
// leaving the track: delta times, channel messages (running status
// allowed), meta events and system-exclusive blocks of stated length,
// tempos of three bytes, and it ends with the end-of-track event. An empty
// track is never played.
bool midi_track_is_sound(data_reader r)
{
    if (r.left == 0) return true;
    unsigned running = 0;
    while (r.left > 0) {
        long delta;
        unsigned status;
        if (!read_variable(r, delta) || !r.byte(status)) return false;
        if (status < 0x80) {
            if (!running) return false;
            // Running status: this byte was the first data byte.
            --r.at;
            ++r.left;
            status = running;
        }
        if (status == 0xFF) {
            unsigned type;
            long length;
            if (!r.byte(type) || !read_variable(r, length)) return false;
            // The player reads a tempo's three bytes whatever the length
            // says, and a tempo of 0 would stop the song's clock.
            if (type == 0x51 && (length != 3 || r.left < 3 || (r.at[0] | r.at[1] | r.at[2]) == 0))
                return false;
            if (!r.skip(length)) return false;
            if (type == 0x2F) return true;
        } else if (status == 0xF0 || status == 0xF7) {
            long length;
            if (!read_variable(r, length) || !r.skip(length)) return false;
            running = 0;
        } else if (status >= 0xF0) {
            return false;
        } else {
            // A channel message: one or two data bytes, each below 0x80 (a
            // byte with the top bit set would be read as the next status).
            running = status;
            unsigned kind = status & 0xF0;
            for (int n = kind == 0xC0 || kind == 0xD0 ? 1 : 2; n > 0; --n) {
                unsigned data;
                if (!r.byte(data) || data >= 0x80) return false;
            }
        }
    }
    return false;
}

// Beat divisions (metrical, at least 1), then 32 tracks, each a length and
// its events.
bool midi_is_sound(data_reader r)
{
    unsigned divisions;
    if (!r.word(divisions) || divisions < 1 || divisions > 0x7FFF) return false;
    for (int t = 0; t < 32; ++t) {
        long length;
        if (!r.number(length) || length < 0 || length > r.left) return false;
        if (!midi_track_is_sound(data_reader{r.at, length})) return false;
        r.skip(length);
    }
    return true;
}

// Kinds the library loads with its own readers that the game never uses;
// their layouts are not checked, so they are not accepted.
bool is_unused_library_kind(long type)
{
    return type == DAT_RLE_SPRITE || type == DAT_C_SPRITE || type == DAT_XC_SPRITE || type == DAT_PATCH ||
           type == DAT_FLI;
}

// Type ids of objects and properties are four characters, such as "BMP ",
// "DATA" or "NAME". Anything else is refused: the loader looks unknown ids up in a table whose free slots hold
// the id -1 and no reader, so an object of type -1 makes it call nothing.
bool is_type_id(long type)
{
    for (int shift = 0; shift < 32; shift += 8) {
        long c = (type >> shift) & 0xFF;
        if (c < 0x20 || c > 0x7E) return false;
    }
    return true;
}

bool objects_are_sound(PACKFILE *f, int depth);

// One object: its chunk (packed or not) opened as the loader opens it, its
// data read in full and checked for its kind.
bool object_is_sound(PACKFILE *f, long type, int depth)
{
    if (!is_type_id(type) || is_unused_library_kind(type)) return false;
    PACKFILE *chunk = pack_fopen_chunk(f, FALSE);
    if (!chunk) return false;
    long size = chunk->normal.todo;
    bool sound = false;
    // An object compressed on its own is decoded from the ring the same way
    // as a packed file, but its compressed bytes cannot be seen through the
    // packfile functions to check them; the game's files never have them.
    bool packed_alone = chunk->normal.flags & PACKFILE_FLAG_PACK;
    if (size >= 0 && !packed_alone) {
        if (type == DAT_FILE) {
            sound = depth < DATAFILE_MAX_NESTING && objects_are_sound(chunk, depth + 1);
        } else if (size <= DATAFILE_MAX_OBJECT_BYTES) {
            std::vector<unsigned char> data;
            sound = read_bytes(chunk, size, data) && object_data_is_sound(type, data.data(), size);
        }
    }
    pack_fclose_chunk(chunk);
    return sound;
}

// An object count, then that many objects, each after its properties.
bool objects_are_sound(PACKFILE *f, int depth)
{
    long count;
    if (!read_number(f, count) || count < 0 || count > DATAFILE_MAX_OBJECTS) return false;
    for (long n = 0; n < count;) {
        long type;
        if (!read_number(f, type)) return false;
        if (type == DAT_PROPERTY) {
            long property_type, size;
            // A property of type -1 would end the object's property list
            // early and its text would never be released.
            if (!read_number(f, property_type) || !read_number(f, size) || !is_type_id(property_type))
                return false;
            if (size < 0 || size > DATAFILE_MAX_PROPERTY_BYTES || !skip_bytes(f, size)) return false;
            continue;
        }
        if (!object_is_sound(f, type, depth)) return false;
        ++n;
    }
    return true;
}

}  // namespace

bool object_data_is_sound(long type, const unsigned char *data, long size)
{
    data_reader r{data, size};
    if (size < 0) return false;
    if (type == DAT_BITMAP) return bitmap_is_sound(r);
    if (type == DAT_PALETTE) return palette_is_sound(r);
    if (type == DAT_FONT) return font_is_sound(r);
    if (type == DAT_SAMPLE) return sample_is_sound(r);
    if (type == DAT_MIDI) return midi_is_sound(r);
    if (!is_type_id(type) || type == DAT_FILE || is_unused_library_kind(type)) return false;
    return true;  // a plain block of data, kept as it is
}

bool datafile_is_sound(const char *path)
{
    if (is_packed_file(path) && !packed_stream_is_stable(path)) return false;
    PACKFILE *f = pack_fopen(path, F_READ_PACKED);
    if (!f) return false;
    long magic;
    bool sound = read_number(f, magic) && magic == DAT_MAGIC && objects_are_sound(f, 0);
    pack_fclose(f);
    return sound;
}
