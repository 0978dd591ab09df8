// SPDX-License-Identifier: GPL-3.0-or-later
// Effects as WAV files, for listening to them outside the game.
#pragma once
#include <cstdint>
#include <vector>

#include "assets.h"

// A mono PCM WAV file of the sample.
std::vector<uint8_t> wav_file_bytes(const sound_sample &sample);
