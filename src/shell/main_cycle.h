// SPDX-License-Identifier: GPL-3.0-or-later
// The main cycle: menu, character select, the characters, set-up and match.
#pragma once

[[noreturn]] void run_main_cycle();

// Loads both players' chosen characters, replacing those of the last match.
void load_characters();
