// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/background_picture.h"

#include <string>

#include "present/data_path.h"
#include "present/picture_scan.h"

BITMAP *load_background_picture(const char *name)
{
    std::string path = data_file_path(name);
    // load_pcx is only reached for a file the picture scan passed.
    if (!picture_is_sound(path.c_str())) return nullptr;
    // load_pcx needs somewhere to write the file's palette; it is dropped on return.
    PALETTE ignored;
    return load_pcx(path.c_str(), ignored);
}
