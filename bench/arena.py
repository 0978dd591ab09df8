#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Kirr! arena table: every pair of the computer's levels, played by
kirr_arena, and a figure per pair.  Nothing here passes or fails.

    bench/arena.py [--games N] [--seed S] [--jobs J] [--arena PATH] [--same]
    bench/arena.py --expert [--games N] [--engine-games M] [--hard-engine]
                   [--expert-nodes K] [--against LEVEL ...] [--rival-games R]
    bench/arena.py --pair A B [--games N]

Each pair of the levels Random to Hard plays N games (400 by default), the
higher level as A, sides alternating; --same adds each level against
itself, whose think times are that level's alone.  --expert gives instead
the table of Expert against every other level (N games each) and against
the sparring engine given Expert's time a move and four times that (M
games each), and the same against the rival alpha-beta engine (R games
each, 40 by default); --hard-engine adds Hard against the engine at Hard's own
mean time; --expert-nodes has Expert count K boards a move instead of
its clock, so that a table repeats exactly; --against keeps only the
rows against the levels named (numbers 0 to 3).  --pair plays one row of
any two kirr_arena sides by name, such as "4 rival:1000" or "3 rival:21".  Columns "A 1st" and
"A 2nd" give A's wins in the games it opened and in those it answered.
Think times in an
Expert row are Expert's own.  The think times are CPU milliseconds of one search, as
kirr_arena measures them; a busy machine stretches the wall clock but
hardly these.  Run it at a low priority on a shared machine:

    nice -n 19 bench/arena.py
"""

import argparse
import concurrent.futures
import os
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))
LEVELS = ["Random", "Easy", "Medium", "Hard", "Expert"]
EXPERT = 4
EXPERT_MS = 250
HARD_MS = 21


def name(side):
    """A row's name for a level number or a kirr_arena side."""
    if isinstance(side, int):
        return LEVELS[side]
    if side.startswith("engine:"):
        return "Engine %sms" % side.split(":")[1]
    if side.startswith("rival:"):
        return "Rival %sms" % side.split(":")[1]
    return side


def play_pair(arena, a, b, games, seed):
    """Runs kirr_arena; returns its last two lines, side A's line and the
    line of A's wins by colour."""
    out = subprocess.run([arena, str(a), str(b), str(games), str(seed)], check=True,
                         capture_output=True, text=True).stdout.strip().splitlines()
    side_a = next((line for line in out if line.startswith("side A ")), "")
    colours = next(line for line in out if line.startswith("colours "))
    return out[-2], out[-1], side_a, colours


def value(line, name):
    """The word after `name` in one of kirr_arena's lines."""
    words = line.split()
    return words[words.index(name) + 1]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--games", type=int, default=400)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=1)
    parser.add_argument("--same", action="store_true", help="also each level against itself")
    parser.add_argument("--expert", action="store_true", help="Expert against every level and the engine")
    parser.add_argument("--engine-games", type=int, default=40)
    parser.add_argument("--rival-games", type=int, default=40)
    parser.add_argument("--pair", nargs=2, metavar=("A", "B"), help="one row: any two kirr_arena sides")
    parser.add_argument("--hard-engine", action="store_true", help="also Hard against the engine")
    parser.add_argument("--expert-nodes", type=int, default=0, help="Expert counts boards, not time")
    parser.add_argument("--against", type=int, nargs="+", choices=range(EXPERT),
                        help="only Expert against these levels, no engine")
    parser.add_argument("--arena", default=os.path.join(os.path.dirname(HERE), "build", "game", "kirr_arena"))
    options = parser.parse_args()

    if options.pair:
        pairs = [(options.pair[0], options.pair[1], options.games)]
    elif options.expert:
        expert = "%d@%d" % (EXPERT, options.expert_nodes) if options.expert_nodes > 0 else EXPERT
        pairs = [(expert, b, options.games) for b in (options.against or range(EXPERT))]
        if not options.against:
            pairs += [(expert, "engine:%d" % ms, options.engine_games) for ms in (EXPERT_MS, 4 * EXPERT_MS)]
            pairs += [(expert, "rival:%d" % ms, options.rival_games) for ms in (EXPERT_MS, 4 * EXPERT_MS)]
        if options.hard_engine:
            pairs.append((3, "engine:%d" % HARD_MS, options.engine_games))
    else:
        pairs = [(a, b, options.games) for a in range(EXPERT) for b in range(a)]
        if options.same:
            pairs += [(a, a, options.games) for a in range(1, EXPERT)]
    print("%-22s %6s %6s %6s %7s %7s %7s %9s %9s %9s %9s %6s" % (
        "A against B", "A wins", "B wins", "unfin", "A won %", "A 1st", "A 2nd", "think-ms", "median", "max",
        "boards", "depth"), flush=True)
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        runs = [(pair, pool.submit(play_pair, options.arena, *pair, options.seed)) for pair in pairs]
        # Each row as soon as its pair is done, in the table's order.
        for (a, b, games), run in runs:
            details, result, side_a, colours = run.result()
            # A's wins in the games it opened and in those it answered:
            # the second player wins most games between equal levels.
            first = "%s/%s" % (value(colours, "A-first-wins"), value(colours, "of"))
            words = colours.split()
            second = "%s/%s" % (value(colours, "A-second-wins"), words[-1])
            wins_a = int(value(result, "A"))
            # Against a weaker level or the engine, A's own think times.
            median, longest = value(details, "think-median-ms"), value(result, "think-max-ms")
            if options.expert or options.pair:
                median, longest = value(details, "A-median-ms"), value(details, "A-max-ms")
            # The median depth the Expert finished, when A is the Expert.
            depth = value(side_a, "depth-median") if "depth-median" in side_a.split() else "-"
            print("%-22s %6d %6s %6s %7.1f %7s %7s %9s %9s %9s %9s %6s" % (
                "%s-%s" % (name(a), name(b)), wins_a, value(result, "B"), value(result, "unfinished"),
                100.0 * wins_a / games, first, second, value(result, "think-mean-ms"), median, longest,
                value(details, "boards-per-search"), depth), flush=True)


if __name__ == "__main__":
    main()
