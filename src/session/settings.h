// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file kirr.ini: the music and effects volumes, and after them
// how the game is shown (a Window line, which the volume reader ignores).
#pragma once
#include <cstdio>
#include <string>

constexpr const char *SETTINGS_FILE = "kirr.ini";

// Reads settings lines from an open file into the two volumes, echoing each
// setting it finds to `echo`. Lines are read whole, past a byte-order mark
// before the first one; the first character that is not a blank (space or
// tab) picks the volume (M or D), the first "=" after it starts the value,
// read by the atoi rules and brought into the options' range 0..255. A
// line that begins with the word "Computer" sets *computer, when given, to
// the level after its "=" (0 for anything that is not a level), without an
// echo.
void read_settings_from(FILE *file, int &midi, int &digi, FILE *echo, int *computer = nullptr);

// Reads the Window line ("Window = 2", "Window = full", "Window = full 2"):
// a line that begins with the word "Window", its value after the first "=";
// the last such line wins. The volume lines are left to read_settings_from.
void read_window_setting_from(FILE *file);

// The address last joined in a network game, offered again the next time:
// a line "Peer = 192.168.1.20" after the others. Empty when there is none.
extern std::string last_peer_address;
constexpr std::size_t MAX_PEER_ADDRESS_SIZE = 64;
// Reads the Peer line: a line whose first non-space character is P or p,
// the text after its first "=" without the spaces around it; only printable
// ASCII is kept, at most MAX_PEER_ADDRESS_SIZE characters. The last such
// line wins.
void read_peer_setting_from(FILE *file);

// How many puzzles of the ladder the player has solved: a line
// "Puzzles = N" after the others, written when N is above 0; the last
// such line wins, anything below 0 counts as 0.
extern int puzzles_solved;
void read_puzzles_setting_from(FILE *file);

// Sets both volumes and the computer's level to their defaults, then reads
// the first 64 KiB of kirr.ini if it is a regular file. Anything else
// under the name counts as no settings file, silently.
void read_settings();

// The whole text of the settings file for the given volumes: the five
// lines every version of the game reads, then a line "Computer = N" when
// the computer's level is not 0, then a line "Window = ..." when `window`
// is not empty, then a line "Peer = ..." when `peer` is not empty, then a
// line "Puzzles = N" when `puzzles` is above 0.
std::string settings_text(int midi, int digi, int computer = 0, const char *window = "", const char *peer = "",
                          int puzzles = 0);

// Writes the settings file for the given volumes in place of `path` (see
// replace_file: never through a link, the old mode kept, the old file
// untouched on any failure). Returns 0, or why nothing was written (as
// replace_file tells it).
int save_settings_file(const char *path, int midi, int digi, int computer = 0, const char *window = "",
                       const char *peer = "", int puzzles = 0);
// The same, true when the file was written.
bool write_settings_file(const char *path, int midi, int digi, int computer = 0, const char *window = "",
                         const char *peer = "", int puzzles = 0);

// Writes kirr.ini with the current volumes, level and window setting. A
// kirr.ini that exists but could not be read at start-up is left as it is.
// When the settings are not saved, one line on standard error says why.
// The main flow's call: it reads the settings themselves.
void write_settings();

// Copies the settings as they stand now for write_settings_snapshot. Only
// the main flow calls it: at start-up once they are read, and at its waits.
void keep_settings_snapshot();
// write_settings for another thread (Xlib's, when the display goes away):
// it writes the copy last kept, never the settings the main flow is changing.
void write_settings_snapshot();
