// SPDX-License-Identifier: GPL-3.0-or-later
// Kirr!: a chain-reaction board game for one or two players.
#include <cstdio>

#include "present/allegro.h"
#include "present/exit_hooks.h"
#include "shell/exits.h"
#include "shell/main_cycle.h"
#include "shell/startup.h"

int main(int argc, char **argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    install_exit_hooks(fatal_exit, normal_exit);
    start_up(argc, argv);
    run_main_cycle();
}
END_OF_MAIN()
