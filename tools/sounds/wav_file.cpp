// SPDX-License-Identifier: GPL-3.0-or-later
// Writing effects as WAV files.
#include "wav_file.h"

// Appends the low `bytes` bytes of value, least significant first: 0x1234 with 2 bytes gives 0x34,
// then 0x12.
static void put_le(std::vector<uint8_t> &out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; i++) out.push_back(uint8_t(value >> (8 * i)));
}

// The terminating null is not written, so "WAVEfmt " adds exactly eight bytes.
static void put_text(std::vector<uint8_t> &out, const char *text)
{
    while (*text) out.push_back(uint8_t(*text++));
}

std::vector<uint8_t> wav_file_bytes(const sound_sample &sample)
{
    int bytes_per_sample = sample.bits / 8;
    uint32_t data_size = uint32_t(sample.data.size() * size_t(bytes_per_sample));
    std::vector<uint8_t> out;
    put_text(out, "RIFF");
    // 36 is the bytes after this field up to the samples: 4 for "WAVE", 24 for the fmt chunk, 8
    // for the data header.
    put_le(out, 36 + data_size, 4);
    put_text(out, "WAVEfmt ");
    put_le(out, 16, 4);
    put_le(out, 1, 2);  // PCM
    put_le(out, 1, 2);  // mono
    put_le(out, uint32_t(sample.frequency), 4);
    // Byte rate and block align use one channel only.
    put_le(out, uint32_t(sample.frequency * bytes_per_sample), 4);
    put_le(out, uint32_t(bytes_per_sample), 2);
    put_le(out, uint32_t(sample.bits), 2);
    put_text(out, "data");
    put_le(out, data_size, 4);
    for (int16_t v : sample.data) {
        if (sample.bits == 16) put_le(out, uint16_t(v), 2);
        else out.push_back(uint8_t(v + 128));  // 8-bit WAV data is unsigned
    }
    return out;
}

