// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/greeting.h"

#include <initializer_list>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include "shell/greeting_pages.h"

namespace {

// The game's window sees no keys here, so the greeting waits for a key on
// the terminal: without line buffering and echo, and with the terminal's
// own settings put back on every way out.
termios saved_terminal;
volatile sig_atomic_t terminal_changed = 0;

void restore_terminal()
{
    if (terminal_changed) {
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_terminal);
        terminal_changed = 0;
    }
}

void restore_terminal_and_die(int signal_number)
{
    restore_terminal();
    std::signal(signal_number, SIG_DFL);
    raise(signal_number);
}

void take_terminal()
{
    if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &saved_terminal) != 0) return;
    termios raw = saved_terminal;
    raw.c_lflag &= ~(ICANON | ECHO);  // Ctrl-C still interrupts
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    std::atexit(restore_terminal);
    std::at_quick_exit(restore_terminal);
    for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) std::signal(s, restore_terminal_and_die);
    if (tcsetattr(STDIN_FILENO, TCSAFLUSH, &raw) == 0) terminal_changed = 1;
}

// Waits for one key, then throws away every key typed ahead with it.
void wait_for_key()
{
    if (!terminal_changed) return;
    std::fflush(stdout);
    char c;
    if (read(STDIN_FILENO, &c, 1) <= 0) return;
    tcflush(STDIN_FILENO, TCIFLUSH);
    int flags = fcntl(STDIN_FILENO, F_GETFL);
    fcntl(STDIN_FILENO, F_SETFL, flags | O_NONBLOCK);
    while (read(STDIN_FILENO, &c, 1) > 0) {
    }
    fcntl(STDIN_FILENO, F_SETFL, flags);
}

void print_page(const char *const lines[], int count)
{
    for (int i = 0; i < count; ++i) std::printf("%s", lines[i]);
}

}  // namespace

void greeting_mode()
{
    take_terminal();
    print_page(GREETING_PAGE_1, GREETING_PAGE_1_LINES);
    wait_for_key();
    print_page(GREETING_PAGE_2, GREETING_PAGE_2_LINES);
    wait_for_key();
    print_page(GREETING_PAGE_3, GREETING_PAGE_3_LINES);
    std::fflush(stdout);
    restore_terminal();
    std::exit(0);
}
