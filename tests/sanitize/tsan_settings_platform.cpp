// SPDX-License-Identifier: GPL-3.0-or-later
// The little of the platform the settings read and write (the volumes and
// the window's setting), without a display, for the ThreadSanitizer build
// of the settings copy's test (tsan-settings).
#include "present/display_mode.h"
#include "present/sound.h"

int midi_volume = DEFAULT_VOLUME;
int digi_volume = DEFAULT_VOLUME;
int window_scale = LARGEST_FITTING_SCALE;
bool full_screen = false;

window_setting_text describe_window_setting() { return {}; }
void take_window_setting(const char *) {}
