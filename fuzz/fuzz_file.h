// SPDX-License-Identifier: GPL-3.0-or-later
// What the fuzz targets share: Allegro brought up without a display, and
// each input written to a file beside the target, where the game's loaders
// look for their data.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// install_allegro without a system driver, 8-bit colour.
void start_allegro_without_display();

// Writes the input to `name` in the target's own folder, a name unique to
// this process with the given extension; returns the bare name to hand to
// the loaders. The file is removed at exit.
std::string write_input_beside_program(const uint8_t *data, size_t size, const char *extension);
