// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the instruments back out of a song's tracks.
#include "song_instruments.h"

#include <cstddef>
#include <stdexcept>

#include "composer.h"

// Decodes each track's event bytes to find what the song plays. Each track keeps its own
// per-channel programs, all starting at 0, and a running status. Every note-on with nonzero
// velocity adds its key to drum_keys on drum_channel, and otherwise adds its channel's current
// program to programs. Meta and system-exclusive events are skipped by their length, and meta type
// 0x2f ends the track. Bytes that run out mid-event throw runtime_error.
void collect_instruments(const midi_song &song, song_instruments &found)
{
    for (const std::vector<uint8_t> &track : song.tracks) {
        int program[16] = {};
        size_t pos = 0;
        int running = 0;
        auto byte = [&]() -> int {
            if (pos >= track.size()) throw std::runtime_error("song track ends inside an event");
            return track[pos++];
        };
        // Variable-length number: 7 bits a byte, and a set high bit means more follow, so 0x81
        // 0x00 gives 128.
        auto number = [&]() {
            int value = 0, b;
            do {
                b = byte();
                value = (value << 7) | (b & 0x7f);
            } while (b & 0x80);
            return value;
        };
        while (pos < track.size()) {
            number();  // delta time
            // A data byte where the status should be is not consumed and reuses the last channel
            // status.
            int status = track[pos] & 0x80 ? byte() : running;
            if (status == 0xff) {
                int type = byte();
                pos += size_t(number());
                if (type == 0x2f) break;
                continue;
            }
            if (status == 0xf0 || status == 0xf7) {
                pos += size_t(number());
                continue;
            }
            if (status < 0x80) throw std::runtime_error("song track has data without a status");
            running = status;
            int channel = status & 15, kind = status & 0xf0;
            int first = byte();
            // Program change and channel pressure carry one data byte; the other channel messages
            // carry two.
            int second = (kind == 0xc0 || kind == 0xd0) ? 0 : byte();
            if (kind == 0xc0) program[channel] = first;
            // A note-on with velocity 0 acts as a note-off, so it is not counted.
            if (kind == 0x90 && second > 0) {
                if (channel == drum_channel) found.drum_keys.insert(first);
                else found.programs.insert(program[channel]);
            }
        }
    }
}
