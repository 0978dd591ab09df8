// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a match's background picture from the game's data folder.
#pragma once
#include "present/allegro.h"

// The PCX picture `name` (its own palette thrown away), or null when it is
// missing or fails the picture scan.
BITMAP *load_background_picture(const char *name);
