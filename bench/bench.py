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
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "tests", "e2e"))
import harness as h  # noqa: E402
import net_peer  # noqa: E402
import play  # noqa: E402
import soak  # noqa: E402

CLOCK_TICKS = os.sysconf("SC_CLK_TCK")
# Seconds between looks at the window list or the screen while timing start-up;
# each look costs a helper run of a few ms, so the figures are that coarse.
POLL_INTERVAL = 0.01


def cpu_seconds(pid, thread=None):
    """User plus system CPU time of a process so far, from /proc/<pid>/stat,
    or of one of its threads."""
    path = "/proc/%d/stat" % pid if thread is None else "/proc/%d/task/%d/stat" % (pid, thread)
    with open(path) as stat:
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


def run_kirr_bench(options, *args, screen=(h.SCREEN_WIDTH, h.SCREEN_HEIGHT)):
    """Runs kirr_bench beside a copy of the game's data under a private Xvfb
    of the given size; returns its "name value" lines as a dict of floats."""
    program = options.bench_program
    if not os.access(program, os.X_OK):
        raise RuntimeError("bench program not found: %s (build the kirr_bench target)" % program)
    with h.Xvfb(*screen) as xvfb, h.GameFolder() as folder:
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
    """CPU and wall time of one presented match frame (draw_status and the
    display step), and of each stage of it, by the game's own code in
    kirr_bench."""
    f = run_kirr_bench(options, "--frames", options.frames, "--chains", 0)
    rows = [
        ("frames timed (draw_status and display step)", "%d" % f["frames"], ""),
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
                        ("composite_to_screen", "  composite -> the 640x480 picture")):
        rows.append((name + ": CPU of the game's thread",
                     f[stage + "_main_thread_cpu_us"], "us/frame"))
        rows.append((name + ": wall time", f[stage + "_wall_us"], "us/frame"))
    return rows


def bench_pass(options):
    """Length of a chain-reaction pass (goal 100 ms, 7 ticks): a 37-pass
    chain played and shown as in a match (play_move_shown with the chain's
    show), timed from one pass's start to the next."""
    f = run_kirr_bench(options, "--frames", 0, "--chains", options.chains)
    return [
        ("chains run (play_move_shown calls)", "%d" % f["chains"], ""),
        ("calls that let the match go on", "%d" % f["chain_calls_going_on"], ""),
        ("passes shown", "%d" % f["passes"], ""),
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


# How the game meets a 1920x1080 desktop: name, the game's arguments,
# kirr_bench's arguments, where the picture lies (scale, left, top).
FULL_HD = (1920, 1080)
DISPLAYS = [
    ("scale 1", ["-window", "1"], ["--window", 1], (1, 0, 0)),
    ("scale 2", [], [], (2, 0, 0)),
    ("full screen", ["-fullscreen"], ["--fullscreen"], (2, 320, 60)),
]


def bench_display_frame(options):
    """CPU of a presented match frame (drawn, then brought to the display)
    and of the display step alone, on a 1920x1080 desktop at scale 1, scale
    2 and full screen (goal at scale 2: under 1 ms)."""
    rows = []
    for name, _, bench_args, _ in DISPLAYS:
        f = run_kirr_bench(options, "--frames", options.frames, "--chains", 0, *bench_args, screen=FULL_HD)
        shown = "%s (%dx%d display, picture x%d)" % (name, f["display_width"], f["display_height"],
                                                       f["display_scale"])
        rows += [
            (shown + ": presented frame, CPU of the game's thread",
             f["draw_status_main_thread_cpu_us"], "us/frame"),
            ("  presented frame, CPU of the whole process", f["draw_status_process_cpu_us"], "us/frame"),
            ("  presented frame, CPU of the X server", f.get("draw_status_server_cpu_us", -1), "us/frame"),
            ("  presented frame, wall time", f["draw_status_wall_us"], "us/frame"),
            ("  display step with nothing changed, game's thread",
             f["update_display_nothing_changed_main_thread_cpu_us"], "us"),
        ]
    return rows


def cpu_share(tasks, seconds):
    """CPU share of one core of each (pid, thread or None) over the next
    `seconds`."""
    before, started = [cpu_seconds(*task) for task in tasks], time.monotonic()
    time.sleep(seconds)
    elapsed = time.monotonic() - started
    return [(cpu_seconds(*task) - b) / elapsed * 100 for task, b in zip(tasks, before)]


def bench_display_wait(options):
    """CPU share of one core while the game waits, on a 1920x1080 desktop at
    scale 1, scale 2 and full screen: the menu, a human turn with an
    outline in the cycling colour 254, the victory glow (goal at scale 2:
    under 2 %)."""
    rows = []
    for name, game_args, _, place in DISPLAYS:
        with play.Session(args=["!"] + game_args, screen=FULL_HD) as session:
            session.xvfb.picture = place
            game_pid = session.game.pid
            # The game's own thread (the main flow and the display step)
            # beside the whole process, which holds Allegro's background
            # thread (X events, timers, the colour cycler) too.
            tasks = ((game_pid, None), (game_pid, game_pid), (session.xvfb.process.pid, None))

            def measure(what):
                time.sleep(options.settle)
                game, main_thread, server = cpu_share(tasks, options.wait_seconds)
                rows.append(("%s, %s: the game" % (name, what), game, "% of one core"))
                rows.append(("  its main thread", main_thread, "% of one core"))
                rows.append(("  the X server", server, "% of one core"))

            session.wait_menu()
            measure("menu")
            session.start_two_player_match()
            session.press("Return")            # player 1 in the corner: one short, outlined
            session.wait_turn(2)
            measure("human turn, colour 254 cycling")
            session.press("Return")            # player 2 fills the corner and wins
            session.wait_screen(lambda i: play.banner_extent(i, "blue", row_step=8)[3] - {0},
                                "the victory glow")
            measure("victory glow")
            session.press("space")
            session.wait_menu()
            session.quit_from_menu()
    return rows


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
def changed_pixels(image, baseline, rectangle):
    """Pixels of a rectangle that differ from a baseline grab, leaving out
    those the colour cycler changes by itself (the critical outlines)."""
    left, top, right, bottom = rectangle
    changed = 0
    for y in range(top, bottom):
        for x in range(left, right):
            before = baseline.pixel(x, y)
            if before in play.CYCLE_COLOURS:
                continue
            changed += image.pixel(x, y) != before
    return changed


def read_frame_log(path):
    """The lines of a KIRR_FRAME_LOG file: (seconds on the monotonic clock,
    what happened)."""
    moments = []
    with open(path) as log:
        for line in log:
            ns, what = line.rstrip("\n").split(" ", 1)
            moments.append((int(ns) / 1e9, what))
    return moments


def drop_delays(logs, moves):
    """For each move number 1..moves, from the mover's last key press before
    it sent the move to the moment the other game's display had the drop,
    both from the games' own logs (one monotonic clock for both)."""
    delays = []
    for number in range(1, moves + 1):
        mover, other = (logs[0], logs[1]) if number % 2 == 1 else (logs[1], logs[0])
        sent = [i for i, (_, what) in enumerate(mover) if what == "move sent %d" % number]
        shown = [t for t, what in other if what == "drop shown %d" % number]
        if not sent or not shown:
            continue
        keys = [t for t, what in mover[:sent[0]] if what.startswith("key ")]
        if keys:
            delays.append(shown[0] - keys[-1])
    return delays


def bench_network(options):
    """Two games over 127.0.0.1 under two X servers: from the key press of a
    move on one side to the frame on the other that shows its drop, from
    the games' own frame logs (KIRR_FRAME_LOG: key presses as the keyboard
    thread sees them, frames once the X server has them), over the moves of
    a long match; and CPU while a game waits for a player."""
    port = net_peer.free_port()
    with net_peer.Peer() as oracle:
        oracle.do("plan %d" % options.network_moves)
        plan = oracle.expect("plan").split()[1:]
    args = ("!", "-port", str(port))
    logs_folder = tempfile.mkdtemp(prefix="kirr_frame_logs_")
    log_paths = [os.path.join(logs_folder, name) for name in ("host.log", "guest.log")]
    for path in log_paths:
        open(path, "w").close()
    try:
        with play.Session(args=args, env={"USER": "host", "KIRR_FRAME_LOG": log_paths[0]}) as a, \
                play.Session(args=args, env={"USER": "guest", "KIRR_FRAME_LOG": log_paths[1]}) as b:
            a.wait_menu()
            b.wait_menu()
            net_peer.start_hosting(a)
            time.sleep(options.settle)
            cpu_before, clock_before = cpu_seconds(a.game.pid), time.monotonic()
            time.sleep(options.idle_seconds)
            waiting_share = (cpu_seconds(a.game.pid) - cpu_before) / (time.monotonic() - clock_before)

            net_peer.start_joining(b, "127.0.0.1:%d" % port)
            for s in (a, b):
                s.wait_screen(play.select_shown, "character select")
            a.press("Return")
            b.press("Return")
            sides = {1: a, 2: b}
            for s in (a, b):
                s.wait_board()
            for n, move in enumerate(plan):
                player = 1 if n % 2 == 0 else 2
                mover = sides[player]
                mover.wait_turn(player)
                column, row = ord(move[0]) - ord("a"), int(move[1]) - 1
                for _ in range(column):
                    mover.press("Right", hold=0.03)
                for _ in range(row):
                    mover.press("Down", hold=0.03)
                time.sleep(0.1)
                mover.press("Return", hold=0.05)
                h.wait_for(lambda: any(line.rstrip("\n").endswith(" drop shown %d" % (n + 1))
                                       for line in open(log_paths[1 - (player - 1)])),
                           10, "move %d on the other screen" % (n + 1))
        logs = [read_frame_log(path) for path in log_paths]
    except BaseException:
        print("the games' frame logs are kept in %s" % logs_folder)
        raise
    shutil.rmtree(logs_folder, ignore_errors=True)
    delays = drop_delays(logs, len(plan))
    return [("CPU while hosting and waiting for a player (%.0f s)" % options.idle_seconds,
             waiting_share * 100, "% of one core")] + \
        timing_rows("move's key press to its drop shown on the other screen", delays) + \
        [("moves measured, of the moves played", "%d of %d" % (len(delays), len(plan)), "")]


SECTIONS = [
    ("start-up", bench_start_up, True),
    ("idle", bench_idle, True),
    ("frame", bench_frame, True),
    ("pass", bench_pass, True),
    ("display-frame", bench_display_frame, True),
    ("display-wait", bench_display_wait, True),
    ("demo-memory", bench_demo_memory, False),
    ("big-files", bench_big_files, True),
    ("network", bench_network, True),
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
    parser.add_argument("--wait-seconds", type=float, default=5.0,
                        help="seconds of each waiting screen timed in 'display-wait'")
    parser.add_argument("--network-moves", type=int, default=50,
                        help="moves of the network match timed in 'network'")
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
