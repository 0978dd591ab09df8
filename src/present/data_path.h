// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game's data files are found: beside the program first, then in
// the folder an installed copy or the Debian package keeps them in (found
// from the program's own place, then at the prefix it was built for).
#pragma once
#include <string>

// The path to open for a data file name such as "images.dat".
std::string data_file_path(const char *name);
// The folder the running program lies in, with a trailing '/'.
std::string program_folder();
