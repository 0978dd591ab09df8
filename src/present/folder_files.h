// SPDX-License-Identifier: GPL-3.0-or-later
// The files the game keeps in the folder it is started from (kirr.ini and
// kirr_pic.pcx). That folder may be shared or downloaded, and the game may
// run as root, so its names are never followed into anything else: a read
// takes only a regular file, a write never writes through what stands
// under the name.
#pragma once
#include <cstddef>
#include <string>

enum file_reading { NO_REGULAR_FILE, FILE_READ, FILE_UNREADABLE };

// Reads at most `limit` bytes of `path` into `text`. Only a regular file is
// read (a link to one counts), opened without blocking; a missing name, a
// FIFO, a device or a folder is NO_REGULAR_FILE. A regular file that cannot
// be opened or read is FILE_UNREADABLE.
file_reading read_regular_file(const char *path, std::size_t limit, std::string &text);

// Puts `size` bytes in place of the file `path`: they are written to a
// fresh temporary file beside it, which is then renamed over the name, so
// the name always holds either the old file or the whole new one. Only a
// regular file or a link is replaced (the link itself, never what it names);
// a FIFO, a device or a folder stays, and so does a regular file that may
// not be written. The new file keeps the old one's mode and, where the
// process may, its owner. The first failed write gives up. Returns false,
// leaving `path` as it was, when nothing was replaced.
bool replace_file(const char *path, const void *data, std::size_t size);

// The temporary name replace_file writes `path` under. It is always the
// same, so a write cut short (the game killed) leaves at most one, which the
// next write clears.
std::string temporary_name(const char *path);
