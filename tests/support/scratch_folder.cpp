// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <sstream>

std::string make_folder()
{
    // mkdtemp fills in the six X's in place, so the template must be this writable array rather
    // than a string literal.
    char name[] = "/tmp/kirr_files_XXXXXX";
    return mkdtemp(name);
}

void remove_folder(const std::string &folder)
{
    // Permissions are restored first so rm can enter and delete folders a test made unreadable;
    // the single quotes let the path hold spaces.
    std::string command = "chmod -R u+rwx '" + folder + "' && rm -rf '" + folder + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
}

std::string file_text(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The temporary stream is flushed and closed at the end of this statement.
void put_file(const std::string &path, const std::string &text) { std::ofstream(path, std::ios::binary) << text; }

std::set<std::string> folder_entries(const std::string &folder)
{
    std::set<std::string> names;
    DIR *d = opendir(folder.c_str());
    if (!d) return names;
    while (dirent *e = readdir(d))
        if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.insert(e->d_name);
    closedir(d);
    return names;
}
