// SPDX-License-Identifier: GPL-3.0-or-later
// Default options of the address, leak and undefined-behaviour checkers,
// linked into every program of the sanitizer build, so that the game stops
// at the first fault with a stack even when it is started with a clean
// environment, as the end-to-end tests start it. Options set in the
// environment (scripts/sanitize-tests sets the same) still apply on top.
extern "C" const char *__asan_default_options()
{
    // Full stacks for every allocation (the libraries have no frame
    // pointers), so that leak suppressions can name the library call.
    return "halt_on_error=1:print_stacktrace=1:detect_leaks=1:fast_unwind_on_malloc=0:"
           "strict_string_checks=1:check_initialization_order=1:detect_stack_use_after_return=1";
}

extern "C" const char *__lsan_default_options()
{
    return "suppressions=" KIRR_LSAN_SUPPRESSIONS ":print_suppressions=0";
}

extern "C" const char *__ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }
