// SPDX-License-Identifier: GPL-3.0-or-later
// Turns one bitmap strike of a font file into a monochrome font of
// characters 32..126, every glyph as wide as its advance and as high as
// the strike.
#pragma once
#include <string>

#include "assets.h"

// Where the Terminus bitmap fonts of Debian's fonts-terminus-otb lie.
extern const char *const TERMINUS_BOLD_PATH;

// Renders the strike of the given pixel height; exits the builder with a
// message if the font file or the strike is missing.
mono_font rasterise_strike(const std::string &path, int pixel_height);
