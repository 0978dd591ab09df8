// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/recording_setup.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "files/folder_files.h"
#include "files/recording_file.h"
#include "rules/quoted_text.h"
#include "rules/recording.h"
#include "session/replays.h"
#include "shell/command_line.h"

namespace {

// Far more than any number of matches a person would keep in one file.
constexpr std::size_t LONGEST_RECORDING = 4 * 1024 * 1024;

// "kirr: FILE: what" or "kirr: FILE:LINE: what"; the file name is quoted
// as any outside text is, so that a name with a newline or an escape
// sequence in it still makes one plain line.
[[noreturn]] void refuse(const std::string &file, const std::string &what, int line = 0)
{
    std::string place = quoted_text(file);
    if (line > 0) place += ":" + std::to_string(line);
    std::fprintf(stderr, "kirr: %s: %s\n", place.c_str(), what.c_str());
    std::exit(RECORDING_FAULT_STATUS);
}

void read_replay(const char *file)
{
    if (*file == '\0') refuse("-replay", "a file name is needed");
    std::string text;
    errno = 0;
    switch (read_regular_file(file, LONGEST_RECORDING + 1, text)) {
    case NO_REGULAR_FILE: refuse(file, errno == ENOENT ? "no such file" : "not a regular file");
    case FILE_UNREADABLE: refuse(file, std::string("cannot be read: ") + std::strerror(errno));
    case FILE_READ: break;
    }
    if (text.size() > LONGEST_RECORDING) refuse(file, "longer than a recording can be");
    recording_fault fault;
    if (!read_recording(text, matches_to_replay, fault)) refuse(file, fault.what, fault.line);
}

}  // namespace

void prepare_recordings()
{
    if (replay_file_name) read_replay(replay_file_name);
    // Replayed matches are not recorded again; the player hears that the
    // file given to record into is left alone.
    if (record_file_name && replay_file_name)
        std::fprintf(stderr, "kirr: -record: not used with -replay, replayed matches are not recorded again\n");
    if (record_file_name && !replay_file_name) {
        std::string why;
        if (*record_file_name == '\0') refuse("-record", "a file name is needed");
        if (!open_recording_file(record_file_name, why)) refuse(record_file_name, "cannot record here: " + why);
    }
}
