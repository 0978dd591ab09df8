// SPDX-License-Identifier: GPL-3.0-or-later
// Writing songs as standard MIDI files.
#include "midi_file.h"

#include <cstdio>

// Builds a format-1 standard MIDI file: put_be writes the low `bytes` bytes of a value most
// significant first (6 in 4 bytes gives 00 00 00 06). midi_file_bytes emits the "MThd" header of
// length 6 holding the format, track count and divisions, then each track as "MTrk", its 4-byte
// length and its event bytes copied unchanged. write_bytes writes a buffer to a file.
static void put_be(std::vector<uint8_t> &out, uint32_t value, int bytes)
{
    while (bytes--) out.push_back(uint8_t(value >> (8 * bytes)));
}

static void put_text(std::vector<uint8_t> &out, const char *text)
{
    while (*text) out.push_back(uint8_t(*text++));
}

std::vector<uint8_t> midi_file_bytes(const midi_song &song)
{
    std::vector<uint8_t> out;
    put_text(out, "MThd");
    put_be(out, 6, 4);
    put_be(out, 1, 2);
    put_be(out, uint32_t(song.tracks.size()), 2);
    put_be(out, uint32_t(song.divisions), 2);
    for (const std::vector<uint8_t> &track : song.tracks) {
        put_text(out, "MTrk");
        // The track's length, counting only its own event bytes.
        put_be(out, uint32_t(track.size()), 4);
        out.insert(out.end(), track.begin(), track.end());
    }
    return out;
}

bool write_bytes(const std::string &path, const std::vector<uint8_t> &bytes)
{
    FILE *f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // The file is closed even after a short write, and a failed close also reports false.
    return std::fclose(f) == 0 && ok;
}
