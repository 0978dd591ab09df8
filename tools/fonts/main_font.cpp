// SPDX-License-Identifier: GPL-3.0-or-later
// The main font: Terminus Bold 10x20, heavy enough to read over pictures
// and within a 24-pixel menu row.
#include "fonts/font_rasteriser.h"

mono_font make_main_font() { return rasterise_strike(TERMINUS_BOLD_PATH, 20); }
