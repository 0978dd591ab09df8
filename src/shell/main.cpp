// SPDX-License-Identifier: GPL-3.0-or-later
// Kirr!: a chain-reaction board game for one or two players.
#include <cstdio>

#include "present/allegro.h"
#include "shell/main_cycle.h"
#include "shell/startup.h"

int main(int argc, char **argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    start_up(argc, argv);
    run_main_cycle();
}
END_OF_MAIN()
