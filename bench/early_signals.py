#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Kirr! early signals: SIGINT, SIGTERM, SIGHUP and SIGQUIT in turn, sent to the real
game under a private Xvfb while it starts, at delays spread from the first
moment it catches a quit signal to its first menu (closer together at the
start), every other run without sound.

    bench/early_signals.py [--runs 300] [--longest 0.6] [--game-dir DIR] [--tools-dir DIR]

Prints how many runs ended cleanly (status 0, farewell banner, kirr.ini
rewritten whole with the settings the game started with, no core file, no
temporary file, the library's emergency handler never reached), how the
others ended, the time from the start to the game's handlers and from the
signal to the end, and the clean runs by delay. The exit status is 1 when a
run was not clean.
"""

import argparse
import collections
import os
import signal
import statistics
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "tests", "e2e"))


def parse_args():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--runs", type=int, default=300)
    parser.add_argument("--longest", type=float, default=0.6,
                        help="the longest delay in seconds after the game's handlers are in place")
    parser.add_argument("--game-dir")
    parser.add_argument("--tools-dir")
    return parser.parse_args()


def milliseconds(values):
    if not values:
        return "none"
    return "median %.1f ms, max %.1f ms" % (statistics.median(values) * 1000, max(values) * 1000)


def main():
    options = parse_args()
    if options.game_dir:
        os.environ["KIRR_GAME_DIR"] = os.path.abspath(options.game_dir)
    if options.tools_dir:
        os.environ["KIRR_TOOLS_DIR"] = os.path.abspath(options.tools_dir)
    import early_signals  # noqa: E402  (after the folders are set)

    started = time.monotonic()

    def progress(i, run):
        if run.faults():
            print("run %3d: %s" % (i + 1, run.describe()), flush=True)

    runs = early_signals.signal_runs(options.runs, options.longest, progress)
    clean = [run for run in runs if not run.faults()]
    print("%d of %d early signals gave a clean exit with the settings kept (%.0f s)"
          % (len(clean), len(runs), time.monotonic() - started))
    for number in early_signals.SIGNALS:
        mine = [run for run in runs if run.signal == number]
        print("  %-7s %3d of %3d clean" % (signal.Signals(number).name,
                                          sum(1 for run in mine if not run.faults()), len(mine)))
    endings = collections.Counter("stuck" if run.status is None else "status %d" % run.status
                                  for run in runs)
    print("endings: " + ", ".join("%s x%d" % item for item in sorted(endings.items())))
    print("start to the game's handlers: " +
          milliseconds([run.to_handlers for run in runs if run.to_handlers is not None]))
    print("signal to the end of the game: " +
          milliseconds([run.to_exit for run in runs if run.to_exit is not None]))
    print("signal sent later than asked: " + milliseconds([run.late for run in runs]))
    edges = [0.0, 0.005, 0.01, 0.02, 0.05, 0.1, 0.2, 0.4, float("inf")]
    for low, high in zip(edges, edges[1:]):
        mine = [run for run in runs if low <= run.delay < high]
        if mine:
            print("  delay %5.0f ms to %5s: %3d of %3d clean"
                  % (low * 1000, "%.0f ms" % (high * 1000) if high != float("inf") else "end",
                     sum(1 for run in mine if not run.faults()), len(mine)))
    return 0 if len(clean) == len(runs) else 1


if __name__ == "__main__":
    sys.exit(main())
