// SPDX-License-Identifier: GPL-3.0-or-later
// The main datafile and typed access to its objects by catalogue number.
#pragma once
#include "present/allegro.h"
#include "present/catalogue.h"

extern DATAFILE *images;  // images.dat, held from start-up to exit

inline BITMAP *image_bitmap(int n) { return static_cast<BITMAP *>(images[n].dat); }
inline FONT *image_font(int n) { return static_cast<FONT *>(images[n].dat); }
inline MIDI *image_midi(int n) { return static_cast<MIDI *>(images[n].dat); }
// Null for a sound past the end of a shorter images.dat.
SAMPLE *image_sample(int n);
inline RGB *game_palette() { return static_cast<RGB *>(images[GAME_PALETTE].dat); }
