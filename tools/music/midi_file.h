// SPDX-License-Identifier: GPL-3.0-or-later
// Songs as standard MIDI files, for listening to them outside the game and
// for picking the patch set's instruments.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "assets.h"

// A format-1 standard MIDI file holding the song's tracks.
std::vector<uint8_t> midi_file_bytes(const midi_song &song);
bool write_bytes(const std::string &path, const std::vector<uint8_t> &bytes);
