// Songs and effects as ordinary files (standard MIDI, WAV), for listening
// to them outside the game and for picking the patch set's instruments.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "assets.h"

// A format-1 standard MIDI file holding the song's tracks.
std::vector<uint8_t> midi_file_bytes(const midi_song &song);
// A mono PCM WAV file of the sample.
std::vector<uint8_t> wav_file_bytes(const sound_sample &sample);
bool write_bytes(const std::string &path, const std::vector<uint8_t> &bytes);
