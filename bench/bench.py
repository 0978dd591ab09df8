#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Kirr! bench: runs the real binary under a private Xvfb and prints figures.

Nothing here passes or fails; the figures are for people to read and compare.

    bench/bench.py [--game-dir DIR] [--tools-dir DIR] [--bench-program PATH]
                   [--runs N] [SECTION ...]

With no SECTION every section runs, in the order listed by --list, except
the long ones marked there, which run only when named (demo-memory plays 20
demonstration matches, about 20 minutes).  The game folder defaults to
build/game and the X helpers to build/tests/e2e (the same KIRR_GAME_DIR and
KIRR_TOOLS_DIR variables as the end-to-end tests work too); the frame and
pass sections run the bench program kirr_bench, by default bench/kirr_bench
in the game folder's build tree.

Each section is a function that takes the options and returns rows of
(figure, value, unit); add a section by writing one and listing it in
SECTIONS.
"""

import argparse
import contextlib
import os
import shutil
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "tests", "e2e"))
import harness as h  # noqa: E402
import play  # noqa: E402
import soak  # noqa: E402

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
    return timing_rows("exec to window", to_window) + timing_rows("exec to first frame", to_frame)


def timing_rows(name, values):
    """The median and the range of some timings in seconds, as rows in ms."""
    return [(name + ", median of %d" % len(values), statistics.median(values) * 1000, "ms"),
            (name + ", min .. max", "%.0f .. %.0f" % (min(values) * 1000, max(values) * 1000), "ms")]


def bench_big_files(options):
    """Exec to window with a 100 MB kirr.ini of setting lines; screenshots
    written while F1 is held for 2 s in a match."""
    line = "MIDI = 100\n"
    to_window = []
    with h.GameFolder() as folder:
        with open(folder.file("kirr.ini"), "w") as out:
            out.write(line * (100 * 1000 * 1000 // len(line)))
        for _ in range(options.runs):
            # Ended by a kill, so that the exit does not rewrite kirr.ini.
            with h.Xvfb() as xvfb, h.Game(folder, display=xvfb) as game:
                xvfb.wait_window(interval=POLL_INTERVAL)
                to_window.append(time.monotonic() - game.started_at)
    with play.Session() as session:
        session.wait_menu()
        session.start_two_player_match()
        path = session.folder.file("kirr_pic.pcx")
        # Each write gives the name a new file or a new change time.
        writes, last = 0, None
        with session.xvfb.holding("F1"):
            end = time.monotonic() + 2.0
            while time.monotonic() < end:
                with contextlib.suppress(FileNotFoundError):
                    found = os.stat(path)
                    now = (found.st_ino, found.st_ctime_ns)
                    writes += now != last
                    last = now
                time.sleep(0.001)
        size = os.stat(path).st_size
    return timing_rows("exec to window, 100 MB kirr.ini", to_window) + [
        ("screenshots seen written while F1 was held 2 s", "%d" % writes, ""),
        ("size of one screenshot", size / 1024, "KiB"),
    ]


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


def run_kirr_bench(options, *args):
    """Runs kirr_bench beside a copy of the game's data under a private Xvfb;
    returns its "name value" lines as a dict of floats."""
    program = options.bench_program
    if not os.access(program, os.X_OK):
        raise RuntimeError("bench program not found: %s (build the kirr_bench target)" % program)
    with h.Xvfb() as xvfb, h.GameFolder() as folder:
        copy = folder.file("kirr_bench")
        shutil.copy2(program, copy)
        result = subprocess.run(
            [copy, "--server-pid", str(xvfb.process.pid)] + [str(a) for a in args],
            cwd=folder.path, env=h.game_env(folder, xvfb), stdin=subprocess.DEVNULL,
            capture_output=True, timeout=600)
    figures = {}
    for line in result.stdout.decode(errors="replace").splitlines():
        name, _, value = line.partition(" ")
        if name == "error" or result.returncode != 0:
            raise RuntimeError("kirr_bench failed (status %d): %s %s"
                               % (result.returncode, line, result.stderr.decode()[-400:]))
        figures[name] = float(value)
    if result.returncode != 0:
        raise RuntimeError("kirr_bench failed (status %d): %s"
                           % (result.returncode, result.stderr.decode()[-400:]))
    return figures


def bench_frame(options):
    """CPU and wall time of one presented match frame (draw_status), and of
    each stage of it, by the game's own code in kirr_bench."""
    f = run_kirr_bench(options, "--frames", options.frames, "--chains", 0)
    rows = [
        ("frames timed (draw_status calls)", "%d" % f["frames"], ""),
        ("frames seen reaching the screen", "%d" % f["frames_seen_on_screen"], ""),
        ("draw_status: CPU of the whole process", f["draw_status_process_cpu_us"], "us/frame"),
        ("draw_status: CPU of the game's thread", f["draw_status_main_thread_cpu_us"], "us/frame"),
        ("draw_status: wall time", f["draw_status_wall_us"], "us/frame"),
    ]
    if "draw_status_server_cpu_us" in f:
        rows.append(("draw_status: CPU of the X server (Xvfb)",
                     f["draw_status_server_cpu_us"], "us/frame"))
    for stage, name in (("present_frame", "present_frame (no status lines)"),
                        ("board_to_composite", "  board layer -> composite"),
                        ("fighters", "  both fighters onto the composite"),
                        ("composite_to_screen", "  composite -> screen")):
        rows.append((name + ": CPU of the game's thread",
                     f[stage + "_main_thread_cpu_us"], "us/frame"))
        rows.append((name + ": wall time", f[stage + "_wall_us"], "us/frame"))
    return rows


def bench_pass(options):
    """Length of a chain-reaction pass (goal 100 ms, 7 ticks): a 37-pass
    chain run through resolve_explosions, timed frame to frame."""
    f = run_kirr_bench(options, "--frames", 0, "--chains", options.chains)
    return [
        ("chains run (resolve_explosions calls)", "%d" % f["chains"], ""),
        ("calls that let the match go on", "%d" % f["chain_calls_going_on"], ""),
        ("passes presented", "%d" % f["passes"], ""),
        ("pass length, mean", "%.2f" % f["pass_mean_ms"], "ms"),
        ("pass length, median", "%.2f" % f["pass_median_ms"], "ms"),
        ("pass length, min .. max", "%.2f .. %.2f" % (f["pass_min_ms"], f["pass_max_ms"]), "ms"),
        ("pass length, standard deviation", "%.2f" % f["pass_stdev_ms"], "ms"),
        ("pass lengths outside 97 .. 103 ms", "%d" % f["passes_outside_97_103_ms"], "passes"),
        ("whole calls / passes", "%.2f" % f["pass_mean_whole_calls_ms"], "ms"),
        ("CPU per pass: the whole process", "%.2f" % f["pass_process_cpu_ms"], "ms"),
        ("CPU per pass: the game's thread", "%.2f" % f["pass_main_thread_cpu_ms"], "ms"),
        ("CPU per pass: the X server (Xvfb)", "%.2f" % f["pass_server_cpu_ms"], "ms"),
        ("the same 7-tick wait without a frame (%d waits)" % f["empty_waits"],
         "%.2f" % f["empty_wait_ms"], "ms"),
        ("  its CPU: the whole process", "%.2f" % f["empty_wait_process_cpu_ms"], "ms"),
        ("  its CPU: the game's thread", "%.2f" % f["empty_wait_main_thread_cpu_ms"], "ms"),
        ("  its CPU: the X server (Xvfb)", "%.2f" % f["empty_wait_server_cpu_ms"], "ms"),
    ]


def bench_demo_memory(options):
    """Resident memory after 1 and after N demonstration matches in one game
    (only when named: 20 matches take about 20 minutes)."""
    resident = {}
    started = time.monotonic()

    def note(match, kib):
        resident[match] = kib
        print("    after match %2d: %d KiB (%.1f min)" % (match, kib, (time.monotonic() - started) / 60),
              flush=True)
    status = soak.play_demonstrations(options.matches, note)
    last = max(resident)
    return [
        ("resident memory after match 1", resident[1] / 1024, "MiB"),
        ("resident memory after match %d" % last, resident[last] / 1024, "MiB"),
        ("growth from match 1 to match %d" % last, "%d" % (resident[last] - resident[1]), "KiB"),
        ("minutes for %d matches" % last, (time.monotonic() - started) / 60, "min"),
        ("the game's exit status after quitting", "%d" % status, ""),
    ]


# (name, function, runs without being named)
SECTIONS = [
    ("start-up", bench_start_up, True),
    ("idle", bench_idle, True),
    ("frame", bench_frame, True),
    ("pass", bench_pass, True),
    ("demo-memory", bench_demo_memory, False),
    ("big-files", bench_big_files, True),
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
    parser.add_argument("--bench-program", default=None,
                        help="the kirr_bench program (default: bench/kirr_bench beside the game folder)")
    parser.add_argument("--frames", type=int, default=5000, help="frames to time in 'frame'")
    parser.add_argument("--chains", type=int, default=3, help="37-pass chains to time in 'pass'")
    parser.add_argument("--matches", type=int, default=20,
                        help="demonstration matches in 'demo-memory'")
    options = parser.parse_args()
    if options.bench_program is None:
        options.bench_program = os.path.join(os.path.dirname(os.path.abspath(options.game_dir)),
                                             "bench", "kirr_bench")

    known = {name: function for name, function, _ in SECTIONS}
    if options.list:
        for name, function, by_default in SECTIONS:
            doc = " ".join(function.__doc__.split())
            print("%-12s %s%s" % (name, doc, "" if by_default else " [runs only when named]"))
        return 0
    unknown = [name for name in options.sections if name not in known]
    if unknown:
        parser.error("unknown section(s): %s (see --list)" % ", ".join(unknown))
    h.GAME_DIR, h.TOOLS_DIR = options.game_dir, options.tools_dir

    # A busy machine slows every figure; the load shows how busy it was.
    print("Kirr! bench: %s, %d cores, load average %.1f at the start"
          % (h.game_binary(), os.cpu_count(), os.getloadavg()[0]))
    for name, function, by_default in SECTIONS:
        if name not in options.sections and (options.sections or not by_default):
            continue
        print("[%s] %s" % (name, " ".join(function.__doc__.split())), flush=True)
        print_rows(function(options))
    return 0


if __name__ == "__main__":
    sys.exit(main())
