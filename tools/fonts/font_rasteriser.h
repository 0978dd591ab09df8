// SPDX-License-Identifier: GPL-3.0-or-later
// Turns a font file into a monochrome font of characters 32..126, every
// glyph as wide as its advance and as high as the font's box.
#pragma once
#include <string>

#include "assets.h"

// Where the Terminus bitmap fonts of Debian's fonts-terminus-otb lie.
extern const char *const TERMINUS_BOLD_PATH;
// League Spartan Bold, a geometric display face (Debian's
// fonts-league-spartan, SIL Open Font License 1.1).
extern const char *const LEAGUE_SPARTAN_BOLD_PATH;

// Renders the bitmap strike of the given pixel height; exits the builder
// with a message if the font file or the strike is missing.
mono_font rasterise_strike(const std::string &path, int pixel_height);

// Renders an outline font at the given pixel size, hinted by FreeType's
// autohinter for whole-pixel stems, into glyphs box_height rows high whose
// baseline is the row below `baseline`; `tracking` pixels are added to
// every advance.
mono_font rasterise_outline(const std::string &path, int pixel_size, int box_height, int baseline, int tracking);
