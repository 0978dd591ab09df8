#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Kirr! Expert's goal table: the Expert as the game plays it (two threads,
the opening book, the whole wall clock of 250 ms a move) against the rival
alpha-beta engine at the same time and at four times it, against every
other level, and against itself on one thread.  Nothing here passes or
fails; it prints figures.

    bench/expert_goals.py OUT_DIR [--rows NAME ...] [--games-scale X]
    bench/expert_goals.py OUT_DIR --summary

Each row runs kirr_arena once, sides alternating, and keeps its raw output
in OUT_DIR/<row>.txt and its per-game lines in OUT_DIR/<row>.games, with
the machine's load (uptime) before and after in OUT_DIR/<row>.load.  The
rows run one after another, never two at once: both sides are timed on
the wall clock, which a second arena would steal from.  Run it at normal
priority on a quiet machine, or above the others (nice -n -10) on a shared
one.  Where the scheduler groups processes by session (autogroup), nice
acts only within the group: start the script in a session of its own
(setsid) and raise that group instead (echo -10 > /proc/PID/autogroup).
--summary (also printed at the end of a run) reads every *.games
file in OUT_DIR and prints games, A's wins, A's share with its 95 % Wilson
interval, and A's wins as the opener and as the answerer.
"""

import argparse
import glob
import math
import os
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))
GAME = "4,t2,wall"

# name, side A, side B, games
ROWS = [
    ("expert_vs_rival250", GAME, "rival:250,wall", 200),
    ("expert_vs_hard", GAME, "3", 100),
    ("two_cores_vs_one", GAME, "4,wall", 100),
    ("expert_vs_rival1000", GAME, "rival:1000,wall", 60),
    ("expert_vs_medium", GAME, "2", 30),
    ("expert_vs_easy", GAME, "1", 30),
    ("expert_vs_random", GAME, "0", 30),
]


def wilson(wins, games, z=1.959964):
    """The 95 % Wilson interval of wins/games, in percent."""
    if games == 0:
        return 0.0, 0.0
    p = wins / games
    d = 1 + z * z / games
    centre = (p + z * z / (2 * games)) / d
    spread = z * math.sqrt(p * (1 - p) / games + z * z / (4 * games * games)) / d
    return 100 * (centre - spread), 100 * (centre + spread)


def summary(out_dir):
    print("%-24s %5s %6s %7s %15s %9s %9s" % ("row", "games", "A wins", "A %", "95 % interval", "A 1st", "A 2nd"))
    for path in sorted(glob.glob(os.path.join(out_dir, "*.games"))):
        games = [line.split() for line in open(path) if line.startswith("game ")]
        n = len(games)
        wins = sum(1 for g in games if g[5] == "A")
        opened = [g for g in games if g[3] == "1"]
        answered = [g for g in games if g[3] == "0"]
        low, high = wilson(wins, n)
        print("%-24s %5d %6d %6.1f%% %6.1f-%5.1f %% %4d/%-4d %4d/%-4d" % (
            os.path.basename(path)[:-6], n, wins, 100.0 * wins / n if n else 0, low, high,
            sum(1 for g in opened if g[5] == "A"), len(opened),
            sum(1 for g in answered if g[5] == "A"), len(answered)), flush=True)


def uptime():
    return subprocess.run(["uptime"], capture_output=True, text=True).stdout.strip()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("out_dir")
    parser.add_argument("--rows", nargs="+", choices=[row[0] for row in ROWS])
    parser.add_argument("--games-scale", type=float, default=1.0)
    parser.add_argument("--seed", type=int, default=2025)
    parser.add_argument("--summary", action="store_true")
    parser.add_argument("--arena", default=os.path.join(os.path.dirname(HERE), "build", "game", "kirr_arena"))
    options = parser.parse_args()
    os.makedirs(options.out_dir, exist_ok=True)
    if not options.summary:
        for name, a, b, games in ROWS:
            if options.rows and name not in options.rows:
                continue
            games = max(2, int(games * options.games_scale))
            base = os.path.join(options.out_dir, name)
            with open(base + ".load", "w") as load:
                load.write("start %s\n" % uptime())
                with open(base + ".txt", "w") as out, open(base + ".games", "w") as per_game:
                    subprocess.run([options.arena, a, b, str(games), str(options.seed)],
                                   stdout=out, stderr=per_game, check=True)
                load.write("end   %s\n" % uptime())
            print("%s done: %s" % (name, open(base + ".txt").read().splitlines()[-1]), flush=True)
    summary(options.out_dir)


if __name__ == "__main__":
    main()
