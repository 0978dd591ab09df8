// The settings file kirr.ini: the music and effects volumes, and after them
// how the game is shown (a Window line, which the volume reader ignores).
#pragma once
#include <cstdio>

constexpr const char *SETTINGS_FILE = "kirr.ini";

// Reads settings lines from an open file into the two volumes, echoing each
// setting it finds to `echo`. Lines are read in pieces of at most 79
// characters; the first non-space character picks the volume (M or D), the
// first "=" after it starts the value, read by the atoi rules.
void read_settings_from(FILE *file, int &midi, int &digi, FILE *echo);

// Reads the Window line ("Window = 2", "Window = full"): a line whose first
// non-space character is W or w, its value after the first "="; the last
// such line wins. The volume lines are left to read_settings_from.
void read_window_setting_from(FILE *file);

// Sets both volumes to their defaults, then reads kirr.ini if it exists.
void read_settings();

// Writes the five-line settings file for the given volumes to `path`, and
// after it a Window line with `window` when that is not empty,
// through a temporary file in the same folder renamed over it, so the file
// is always either the old one or the new one. Returns false, leaving any
// old file untouched, when it cannot be written.
bool write_settings_file(const char *path, int midi, int digi, const char *window = "");

// Writes kirr.ini with the current volumes; silent on failure.
void write_settings();
