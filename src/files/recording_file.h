// SPDX-License-Identifier: GPL-3.0-or-later
// The file a run records its matches into. It is opened once, before the
// window, for appending only; each match is added to its end in one write.
// The name is never followed anywhere else: a link, a FIFO, a device or a
// folder under it is refused, and nothing but that one file is written.
#pragma once
#include <string>

// Opens (or creates, readable by all and writable by its owner) the file
// for appending. False, with the reason in `why`, when it may not be used.
bool open_recording_file(const char *path, std::string &why);
// Whether a recording file is open.
bool recording_matches();
// Adds the text to the end of the file; nothing when none is open. False
// when the write failed: the file is then cut back to what it held, so
// that no half match spoils the matches before it, and the failure is
// kept for recording_failure.
bool record_text(const std::string &text);
// The file's name as given, and the error of the last write that failed
// (0 when none did).
const std::string &recording_file_name();
int recording_failure();
void close_recording_file();
