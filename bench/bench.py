#!/usr/bin/env python3
"""Kirr! bench: runs the real binary under a private Xvfb and prints figures.

Nothing here passes or fails; the figures are for people to read and compare.

    bench/bench.py [--game-dir DIR] [--tools-dir DIR] [--runs N] [SECTION ...]

With no SECTION every section runs, in the order listed by --list.  The game
folder defaults to build/game and the X helpers to build/tests/e2e (the same
KIRR_GAME_DIR and KIRR_TOOLS_DIR variables as the end-to-end tests work too).

Each section is a function that takes the options and returns rows of
(figure, value, unit); add a section by writing one and listing it in
SECTIONS.
"""

import argparse
import os
import statistics
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "tests", "e2e"))
import harness as h  # noqa: E402

CLOCK_TICKS = os.sysconf("SC_CLK_TCK")
# Seconds between looks at the window list or the screen while timing start-up;
# each look costs a helper run of a few ms, so the figures are that coarse.
POLL_INTERVAL = 0.01


def cpu_seconds(pid):
    """User plus system CPU time of a process so far, from /proc/<pid>/stat."""
    with open("/proc/%d/stat" % pid) as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    # After the command name: state is field 3, utime 14 and stime 15.
    return (int(fields[11]) + int(fields[12])) / CLOCK_TICKS


def status_kib(pid, key):
    """A memory figure such as VmHWM from /proc/<pid>/status, in KiB."""
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith(key + ":"):
                return int(line.split()[1])
    raise KeyError(key)


def first_screen(xvfb, game):
    """Waits until the screen shows anything but black; returns the seconds
    from exec to then (the grab that saw it included)."""
    xvfb.wait_drawn(interval=POLL_INTERVAL)
    return time.monotonic() - game.started_at


def close_game(xvfb, game):
    xvfb.close_window()
    game.wait()


# ---------------------------------------------------------------- sections

def bench_start_up(options):
    """Exec to window, and exec to the first non-black frame on screen."""
    to_window, to_frame = [], []
    for _ in range(options.runs):
        with h.Xvfb() as xvfb, h.GameFolder() as folder, h.Game(folder, display=xvfb) as game:
            xvfb.wait_window(interval=POLL_INTERVAL)
            to_window.append(time.monotonic() - game.started_at)
            to_frame.append(first_screen(xvfb, game))
            close_game(xvfb, game)
    rows = []
    for name, values in (("exec to window", to_window), ("exec to first frame", to_frame)):
        rows.append((name + ", median of %d" % len(values), statistics.median(values) * 1000, "ms"))
        rows.append((name + ", min .. max", "%.0f .. %.0f" % (min(values) * 1000,
                                                             max(values) * 1000), "ms"))
    return rows


def bench_idle(options):
    """CPU share of one core and peak memory while the first screen waits."""
    with h.Xvfb() as xvfb, h.GameFolder() as folder, h.Game(folder, display=xvfb) as game:
        xvfb.wait_window()
        first_screen(xvfb, game)
        time.sleep(options.settle)           # let the fade-in and music start finish
        cpu_before, clock_before = cpu_seconds(game.pid), time.monotonic()
        time.sleep(options.idle_seconds)
        cpu_after, clock_after = cpu_seconds(game.pid), time.monotonic()
        peak = status_kib(game.pid, "VmHWM")
        resident = status_kib(game.pid, "VmRSS")
        close_game(xvfb, game)
    share = (cpu_after - cpu_before) / (clock_after - clock_before)
    return [
        ("CPU while waiting at the first screen (%.0f s)" % (clock_after - clock_before),
         share * 100, "% of one core"),
        ("peak resident memory (VmHWM)", peak / 1024, "MiB"),
        ("resident memory at the end (VmRSS)", resident / 1024, "MiB"),
    ]


SECTIONS = [
    ("start-up", bench_start_up),
    ("idle", bench_idle),
]


# ---------------------------------------------------------------- printing

def print_rows(rows):
    width = max(len(name) for name, _, _ in rows)
    for name, value, unit in rows:
        shown = "%.1f" % value if isinstance(value, float) else str(value)
        print("  %-*s  %10s %s" % (width, name, shown, unit))


def main():
    parser = argparse.ArgumentParser(description="Figures for the Kirr! binary.")
    parser.add_argument("sections", nargs="*", metavar="SECTION")
    parser.add_argument("--list", action="store_true", help="list the sections and stop")
    parser.add_argument("--game-dir", default=h.GAME_DIR)
    parser.add_argument("--tools-dir", default=h.TOOLS_DIR)
    parser.add_argument("--runs", type=int, default=5, help="start-ups to time")
    parser.add_argument("--idle-seconds", type=float, default=10.0)
    parser.add_argument("--settle", type=float, default=2.0,
                        help="seconds after the first frame before idle measuring")
    options = parser.parse_args()

    known = dict(SECTIONS)
    if options.list:
        for name, function in SECTIONS:
            print("%-10s %s" % (name, function.__doc__.strip()))
        return 0
    unknown = [name for name in options.sections if name not in known]
    if unknown:
        parser.error("unknown section(s): %s (see --list)" % ", ".join(unknown))
    h.GAME_DIR, h.TOOLS_DIR = options.game_dir, options.tools_dir

    # A busy machine slows every figure; the load shows how busy it was.
    print("Kirr! bench: %s, %d cores, load average %.1f at the start"
          % (h.game_binary(), os.cpu_count(), os.getloadavg()[0]))
    for name, function in SECTIONS:
        if options.sections and name not in options.sections:
            continue
        print("[%s] %s" % (name, function.__doc__.strip()))
        print_rows(function(options))
    return 0


if __name__ == "__main__":
    sys.exit(main())
