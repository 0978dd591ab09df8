#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Kirr! soak: demonstration matches in a row, unattended, under a private
Xvfb. After each match (at its glowing victory banner) it reads the game's
resident memory, then Space returns to the menu and "D" starts the next.

    bench/soak.py [--matches N] [--report 1,10,50] [--game-dir DIR] [--tools-dir DIR]

Prints the resident memory after the matches named by --report and at the
end, and whether the game stayed alive. Figures are printed, not judged;
the exit status is 1 only if the game died or hung.
"""

import argparse
import os
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "tests", "e2e"))

MATCH_TIMEOUT = 600.0


def parse_args():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--matches", type=int, default=50)
    parser.add_argument("--report", default="1,10,50",
                        help="match numbers after which to print the resident memory")
    parser.add_argument("--game-dir")
    parser.add_argument("--tools-dir")
    return parser.parse_args()


def resident_kib(pid):
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


class SoakFailure(Exception):
    """The game died or hung during the demonstration matches."""


def play_demonstrations(matches, after_match):
    """Plays `matches` demonstration matches in a row in one game under a
    private Xvfb. At each glowing victory banner calls
    after_match(match number, resident KiB); after the last match quits from
    the menu and returns the game's exit status. Raises SoakFailure when the
    game dies or no banner comes within MATCH_TIMEOUT.

    The game and X helper folders come from harness (KIRR_GAME_DIR and
    KIRR_TOOLS_DIR, or what the caller set there before)."""
    import play  # noqa: E402
    from test_demo import glowing_banner  # noqa: E402

    with play.Session() as session:
        session.wait_menu()
        for match in range(1, matches + 1):
            session.press("d")
            deadline = time.monotonic() + MATCH_TIMEOUT
            while not glowing_banner(session.grab()):
                if not session.game.running():
                    raise SoakFailure("the game ended during match %d: %r"
                                      % (match, session.game.output()[-400:]))
                if time.monotonic() > deadline:
                    raise SoakFailure("no victory banner within %.0f s in match %d"
                                      % (MATCH_TIMEOUT, match))
                time.sleep(1.0)
            after_match(match, resident_kib(session.game.pid))
            session.press("space")
            session.wait_menu(timeout=60)
        return session.quit_from_menu()


def main():
    options = parse_args()
    if options.game_dir:
        os.environ["KIRR_GAME_DIR"] = os.path.abspath(options.game_dir)
    if options.tools_dir:
        os.environ["KIRR_TOOLS_DIR"] = os.path.abspath(options.tools_dir)

    report = {int(n) for n in options.report.split(",") if n}
    started = time.monotonic()

    def print_memory(match, rss):
        if match in report or match == options.matches:
            print("after match %3d: resident memory %6d KiB  (%.0f min so far)"
                  % (match, rss, (time.monotonic() - started) / 60), flush=True)
    try:
        status = play_demonstrations(options.matches, print_memory)
    except SoakFailure as failure:
        print(failure)
        return 1
    print("%d matches, game quit with status %d" % (options.matches, status))
    return 0 if status == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
