#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Kirr! Expert's think times in the game itself: the real binary under
Xvfb, one-player games at Expert with player 1's drops made by real key
presses, each think read from the game's frame log (from "expert thinks"
to "expert moves", on the wall clock).  Prints the median and the longest
think, of every think and of those that searched (the opening book answers
at once), then presses the window's close button during one more think
and prints the time from the game seeing it to the program's end.  Nothing
here passes or fails.

    bench/expert_think.py [--games N]

Run it on a quiet machine, or in a session of its own raised above the
others (setsid; echo -10 > /proc/PID/autogroup): the think is timed on the
wall clock, and a busy machine both shortens its search and stretches its
last moments.
"""

import argparse
import os
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "tests", "e2e"))
import expert_game  # noqa: E402
import harness as h  # noqa: E402


def play_one_game(thinks, drops=30):
    """Plays until the game is over (no turn of player 1 comes back) or
    `drops` drops were made; adds each finished think's milliseconds."""
    with expert_game.ExpertGame() as game:
        for _ in range(drops):
            try:
                game.drop_and_wait_think()
                game.wait_think_end()
            except (TimeoutError, AssertionError):
                break
        thinks.extend((end - start) / 1e6 for start, end in game.thinks() if end is not None)


def close_latency():
    """(ms from the close seen by the game to the program's end, ms from
    the press to the end, ms into the think the close was seen) or None."""
    with expert_game.ExpertGame() as game:
        watcher = expert_game.CloseDuringThink(game)
        watcher.start()
        try:
            for _ in range(10):
                if watcher.pressed is not None:
                    break
                game.drop_and_wait_think()
                h.wait_for(lambda: watcher.pressed is not None or not game.session.game.running()
                           or game.thinks()[-1][1] is not None, 10, "the think's end or the close")
            if watcher.pressed is None:
                return None
            game.session.game.process.wait()
            ended_ns = time.monotonic_ns()
        finally:
            watcher.finish()
        close = [moment for moment, what in game.log_lines() if what == "close button"]
        if not close:
            return None
        return ((ended_ns - close[0]) / 1e6, (ended_ns / 1e9 - watcher.pressed) * 1e3,
                (close[0] - watcher.think_start) / 1e6)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--games", type=int, default=3)
    options = parser.parse_args()
    thinks = []
    for number in range(options.games):
        play_one_game(thinks)
        print("game %d: %d thinks so far" % (number + 1, len(thinks)), flush=True)
    searched = [t for t in thinks if t > expert_game.SEARCHING_AFTER_NS / 1e6]
    for name, values in (("every think", thinks), ("searched", searched)):
        if values:
            print("%-12s count %3d median-ms %6.1f longest-ms %6.1f" % (
                name, len(values), expert_game.median(values), max(values)))
    latency = close_latency()
    if latency:
        print("close button seen-to-exit-ms %.1f press-to-exit-ms %.1f seen-into-think-ms %.1f" % latency)
    else:
        print("close button: not caught within a think")


if __name__ == "__main__":
    main()
