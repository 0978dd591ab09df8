// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/data_path.h"

#include <climits>
#include <unistd.h>

#ifndef KIRR_INSTALLED_DATA_DIR
#define KIRR_INSTALLED_DATA_DIR "/usr/local/share/kirr"
#endif
#ifndef KIRR_DATA_DIR_FROM_PROGRAM
#define KIRR_DATA_DIR_FROM_PROGRAM "../share/kirr"
#endif

std::string program_folder()
{
    char path[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return "./";
    path[n] = '\0';
    std::string p(path);
    return p.substr(0, p.rfind('/') + 1);
}

std::string data_file_path(const char *name)
{
    std::string beside = program_folder() + name;
    if (access(beside.c_str(), R_OK) == 0) return beside;
    std::string installed_beside = program_folder() + KIRR_DATA_DIR_FROM_PROGRAM + "/" + name;
    if (access(installed_beside.c_str(), R_OK) == 0) return installed_beside;
    std::string installed = std::string(KIRR_INSTALLED_DATA_DIR) + "/" + name;
    if (access(installed.c_str(), R_OK) == 0) return installed;
    return beside;
}
