// SPDX-License-Identifier: GPL-3.0-or-later
// Datafile loading as the game does it: the input is written beside the
// target and loaded with each of the game's three checks, as images.dat,
// select.dat and a character datafile with frames 0..15.
#include <cstdint>

#include "fuzz_file.h"
#include "present/allegro.h"
#include "present/datafile_check.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    start_allegro_without_display();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::string name = write_input_beside_program(data, size, ".dat");
    if (DATAFILE *d = load_checked_datafile(name.c_str(), check_images_datafile)) unload_datafile(d);
    if (DATAFILE *d = load_checked_datafile(name.c_str(), check_select_datafile)) unload_datafile(d);
    if (DATAFILE *d = load_character_datafile(name.c_str(), 15)) unload_datafile(d);
    return 0;
}
