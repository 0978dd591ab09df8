// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/data_path.h"

#include <climits>
#include <unistd.h>

#ifndef KIRR_INSTALLED_DATA_DIR
// The build can define these to replace the defaults below.
#define KIRR_INSTALLED_DATA_DIR "/usr/local/share/kirr"
#endif
#ifndef KIRR_DATA_DIR_FROM_PROGRAM
#define KIRR_DATA_DIR_FROM_PROGRAM "../share/kirr"
#endif
#ifndef KIRR_PACKAGE_DATA_DIR_FROM_PROGRAM
#define KIRR_PACKAGE_DATA_DIR_FROM_PROGRAM "../share/games/kirr"
#endif

namespace {

// Where an installed copy keeps its data, seen from the program: share/kirr
// beside bin/ (cmake --install), share/games/kirr beside games/ (the Debian
// package).
const char *const DATA_DIRS_FROM_PROGRAM[] = {KIRR_DATA_DIR_FROM_PROGRAM,
                                              KIRR_PACKAGE_DATA_DIR_FROM_PROGRAM};

bool readable(const std::string &path) { return access(path.c_str(), R_OK) == 0; }

}  // namespace

std::string program_folder()
{
    char path[PATH_MAX];
    // One byte is kept free because readlink adds no terminating NUL; a failure or empty result
    // falls back to the current folder.
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return "./";
    path[n] = '\0';
    std::string p(path);
    // Keeps everything up to and including the last '/', so /opt/kirr/bin/kirr gives
    // /opt/kirr/bin/; with no '/' npos + 1 wraps to 0 and the result is empty.
    return p.substr(0, p.rfind('/') + 1);
}

std::string data_file_path(const char *name)
{
    std::string beside = program_folder() + name;
    if (readable(beside)) return beside;
    for (const char *folder : DATA_DIRS_FROM_PROGRAM) {
        // For a program in /usr/bin/ this tries /usr/bin/../share/kirr/images.dat, then the
        // package folder.
        std::string installed_beside = program_folder() + folder + "/" + name;
        if (readable(installed_beside)) return installed_beside;
    }
    std::string installed = std::string(KIRR_INSTALLED_DATA_DIR) + "/" + name;
    if (readable(installed)) return installed;
    // When no candidate is readable the path beside the program is returned, so the later open
    // fails there.
    return beside;
}
