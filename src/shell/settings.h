// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file kirr.ini: the music and effects volumes.
#pragma once
#include <cstdio>
#include <string>

constexpr const char *SETTINGS_FILE = "kirr.ini";

// Reads settings lines from an open file into the two volumes, echoing each
// setting it finds to `echo`. Lines are read in pieces of at most 79
// characters; the first non-space character picks the volume (M or D), the
// first "=" after it starts the value, read by the atoi rules.
void read_settings_from(FILE *file, int &midi, int &digi, FILE *echo);

// Sets both volumes to their defaults, then reads the first 64 KiB of
// kirr.ini if it is a regular file. Anything else under the name counts as
// no settings file, silently.
void read_settings();

// The whole text of the settings file for the given volumes.
std::string settings_text(int midi, int digi);

// Writes the settings file for the given volumes in place of `path` (see
// replace_file: never through a link, the old mode kept, the old file
// untouched on any failure). Returns false when nothing was written.
bool write_settings_file(const char *path, int midi, int digi);

// Writes kirr.ini with the current volumes; silent on failure. A kirr.ini
// that exists but could not be read at start-up is left as it is.
void write_settings();
