// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file kirr.ini: the music and effects volumes.
#pragma once
#include <cstdio>

constexpr const char *SETTINGS_FILE = "kirr.ini";

// Reads settings lines from an open file into the two volumes, echoing each
// setting it finds to `echo`. Lines are read in pieces of at most 79
// characters; the first non-space character picks the volume (M or D), the
// first "=" after it starts the value, read by the atoi rules.
void read_settings_from(FILE *file, int &midi, int &digi, FILE *echo);

// Sets both volumes to their defaults, then reads kirr.ini if it exists.
void read_settings();

// Writes the five-line settings file for the given volumes to `path`,
// through a temporary file in the same folder renamed over it, so the file
// is always either the old one or the new one. Returns false, leaving any
// old file untouched, when it cannot be written.
bool write_settings_file(const char *path, int midi, int digi);

// Writes kirr.ini with the current volumes; silent on failure.
void write_settings();
