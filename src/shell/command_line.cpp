// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/command_line.h"

#include <cstdio>
#include <cstring>

#include "shell/exits.h"
#include "shell/greeting.h"

bool no_sound = false;

void check_usage(int argc, char **argv)
{
    if (argc > 1 && argv[1][0] == '?') fatal_exit(USAGE_MESSAGE);
}

void handle_arguments(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] == '!') {
            no_sound = true;
            std::printf("No sound!\n");
        }
        if (std::strcmp(argv[i], "-greet") == 0) greeting_mode();
    }
}
