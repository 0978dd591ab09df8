// SPDX-License-Identifier: GPL-3.0-or-later
// Test entry point: brings Allegro up without a display, timer or keyboard,
// so memory bitmaps, fonts and datafiles work in plain unit tests.
#include <gtest/gtest.h>

#include "present/allegro.h"

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    install_allegro(SYSTEM_NONE, &errno, atexit);
    set_color_depth(8);
    return RUN_ALL_TESTS();
}
