// SPDX-License-Identifier: GPL-3.0-or-later
// Checks a loaded datafile against what the game takes its objects to be,
// so that a short or wrong file is refused at load time instead of being
// used blindly later.
#pragma once
#include "present/allegro.h"

bool check_images_datafile(const DATAFILE *d);
bool check_select_datafile(const DATAFILE *d);
// A bitmap for every frame 0..highest_frame.
bool check_character_datafile(const DATAFILE *d, int highest_frame);

// Loads a datafile from the game's data folder and checks it; null when it
// cannot be loaded or fails the check (the file is then released again).
DATAFILE *load_checked_datafile(const char *name, bool (*check)(const DATAFILE *));
DATAFILE *load_character_datafile(const char *name, int highest_frame);
