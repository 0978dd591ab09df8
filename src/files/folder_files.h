// SPDX-License-Identifier: GPL-3.0-or-later
// The files the game keeps in its folder (kirr.ini and kirr_pic.pcx). That
// folder may be shared or downloaded, and the game may run as root, so its
// names are never followed into anything else: a read takes only a regular
// file, a write never writes through what stands under the name, and no name
// the game writes can be taken in advance by someone else.
#pragma once
#include <cstddef>
#include <string>

enum file_reading { NO_REGULAR_FILE, FILE_READ, FILE_UNREADABLE };

// Reads at most `limit` bytes of `path` into `text`. Only a regular file is
// read (a link to one counts), opened without blocking; a missing name, a
// FIFO, a device or a folder is NO_REGULAR_FILE. A regular file that cannot
// be opened or read is FILE_UNREADABLE.
file_reading read_regular_file(const char *path, std::size_t limit, std::string &text);

// What replace_file gives when a FIFO, a device or a socket stands under
// the name: no errno value says that.
constexpr int NOT_A_REGULAR_FILE = -1;

// Puts `size` bytes in place of the file `path`: they are written to a new
// temporary file beside it, under a name of its own that no one could know
// beforehand, which is then renamed over the name, so the name always holds
// either the old file or the whole new one. Only a regular file or a link
// is replaced (the link itself, never what it names); a FIFO, a device or a
// folder stays, and so does a regular file that may not be written. The new
// file keeps the old one's mode and, where the process may, its owner. The
// first failed write gives up. Before writing, the temporaries a killed game
// left are removed: regular files under a temporary name of `path`, owned
// by the process's user, not written for a minute and not being written.
// Returns 0 when the file was replaced; otherwise `path` is as it was and
// the result says why: an errno value or NOT_A_REGULAR_FILE.
int replace_file(const char *path, const void *data, std::size_t size);

// The temporaries of `path` are named `path` + TEMPORARY_MARK + six random
// letters and digits.
constexpr const char *TEMPORARY_MARK = ".new-";
constexpr int TEMPORARY_RANDOM_LENGTH = 6;

// Whether the folder entry `name` is named as a temporary of the file named
// `base` (a name without a folder).
bool is_temporary_name(const std::string &name, const std::string &base);

// Why a save failed, in words: the system's text for an errno value.
std::string saving_failure_text(int error);

// Says on standard error, in one line, that a save was not made:
// "Kirr!: <what>: <path>: <why>", for instance
// "Kirr!: the settings were not saved: kirr.ini: Read-only file system".
void report_unsaved(const char *what, const char *path, int error);
