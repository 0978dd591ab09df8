// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "present/allegro.h"
#include "present/data_path.h"

namespace {

// Set on the first call and reused, so each later input overwrites the same file.
std::string input_path;

void remove_input() { unlink(input_path.c_str()); }

}  // namespace

void start_allegro_without_display()
{
    install_allegro(SYSTEM_NONE, &errno, atexit);
    set_color_depth(8);
}

std::string write_input_beside_program(const uint8_t *data, size_t size, const char *extension)
{
    // The process id keeps parallel fuzzing processes off each other's files.
    std::string name = "fuzz_input_" + std::to_string(getpid()) + extension;
    if (input_path.empty()) {
        input_path = program_folder() + name;
        // Registered once, since input_path is filled only once.
        std::atexit(remove_input);
    }
    FILE *f = std::fopen(input_path.c_str(), "wb");
    if (!f) std::abort();
    // An empty input leaves an empty file.
    if (size && std::fwrite(data, 1, size, f) != size) std::abort();
    if (std::fclose(f) != 0) std::abort();
    return name;
}
