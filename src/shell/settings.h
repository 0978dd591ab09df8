// The settings file kirr.ini: the music and effects volumes.
#pragma once
#include <cstdio>

constexpr const char *SETTINGS_FILE = "kirr.ini";

// Reads settings lines from an open file into the two volumes, echoing each
// setting it finds to `echo`. Lines are read in pieces of at most 79
// characters; the first non-space character picks the volume (M or D), the
// first "=" after it starts the value, read by the atoi rules. A line that
// begins with the word "Computer" sets *computer, when given, to the level
// after its "=" (0 for anything that is not a level), without an echo.
void read_settings_from(FILE *file, int &midi, int &digi, FILE *echo, int *computer = nullptr);

// Sets both volumes and the computer's level to their defaults, then reads
// kirr.ini if it exists.
void read_settings();

// Writes the five-line settings file for the given volumes to `path`, and
// after them a line "Computer = N" when the computer's level is not 0,
// through a temporary file in the same folder renamed over it, so the file
// is always either the old one or the new one. Returns false, leaving any
// old file untouched, when it cannot be written.
bool write_settings_file(const char *path, int midi, int digi, int computer = 0);

// Writes kirr.ini with the current volumes and level; silent on failure.
void write_settings();
