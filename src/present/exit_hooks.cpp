// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/exit_hooks.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Null until install_exit_hooks runs; a later install replaces both, and passing null brings back
// the plain fallback exit.
fatal_exit_hook fatal_hook = nullptr;
normal_exit_hook normal_hook = nullptr;

}  // namespace

void install_exit_hooks(fatal_exit_hook fatal, normal_exit_hook normal)
{
    fatal_hook = fatal;
    normal_hook = normal;
}

void leave_with_fatal_error(const char *message)
{
    // A hook that returns still falls through to the printed message and exit status 5.
    if (fatal_hook) fatal_hook(message);
    std::printf("%s\n", message);
    std::fflush(stdout);
    std::exit(5);
}

void leave_normally()
{
    if (normal_hook) normal_hook();
    std::fflush(stdout);
    std::exit(0);
}
