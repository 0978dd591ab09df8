// SPDX-License-Identifier: GPL-3.0-or-later
// Which General MIDI programs and drum keys a song plays, read back from
// its track bytes, so the patch set can hold exactly those.
#pragma once
#include <set>

#include "assets.h"

struct song_instruments {
    std::set<int> programs;  // counted from 0, as in the MIDI bytes
    std::set<int> drum_keys; // keys struck on the drum channel
};

// Adds what `song` plays to `found`. A channel plays program 0 until its
// first program change.
void collect_instruments(const midi_song &song, song_instruments &found);
