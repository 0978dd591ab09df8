# SPDX-License-Identifier: GPL-3.0-or-later
"""Quit signals sent to the real game while it starts: SIGINT, SIGTERM,
SIGHUP and SIGQUIT in turn, at delays spread over the whole start, from the first
moment the game catches any of them (read from /proc: before that the
dynamic loader is still at work and no program can catch anything) to its
first menu.  Each run must end by the normal exit: status 0, the farewell
banner, kirr.ini rewritten whole with the settings it was started with, no
core file, no temporary file left, and the library's own emergency handler
never reached.

Used by tests/e2e/test_early_signals.py (a few dozen runs) and by
bench/early_signals.py (300 runs, with figures).  Standard library only."""

import contextlib
import os
import resource
import signal
import subprocess
import time

import harness as h

SETTINGS = "; mine\nMIDI = 40\nDIGI = 50\nComputer = 2\n"
WRITTEN = ("; Automatically Generated file - Will be overwritten\n\nMIDI = 40\nDIGI = 50\n; EOF"
           "\nComputer = 2")
SIGNALS = (signal.SIGINT, signal.SIGTERM, signal.SIGHUP, signal.SIGQUIT)
QUIT_MASK = sum(1 << (number - 1) for number in SIGNALS)

# A run that has not ended this long after its signal is stuck.
HANG_TIMEOUT = 20.0


def spread_delays(count, longest):
    """`count` delays from 0 to `longest` seconds, closer together at the
    start, where the library is being brought up."""
    if count == 1:
        return [0.0]
    return [longest * (i / (count - 1)) ** 2 for i in range(count)]


def caught_signals(pid):
    """The set of signals the process catches (SigCgt of /proc), as a mask;
    None when it has gone."""
    try:
        with open("/proc/%d/status" % pid) as status:
            for line in status:
                if line.startswith("SigCgt:"):
                    return int(line.split()[1], 16)
    except OSError:
        return None
    return 0


def allow_core_files():
    """In the child: a crash would leave a core file in the game folder."""
    with contextlib.suppress(ValueError, OSError):
        resource.setrlimit(resource.RLIMIT_CORE, (resource.RLIM_INFINITY, resource.RLIM_INFINITY))


class Run:
    """What one run gave."""

    def __init__(self, number, delay, late):
        self.signal = number
        self.delay = delay          # asked for, after the first caught signal
        self.late = late            # how much later than asked it was sent
        self.status = None          # exit status, negative for a signal, None: stuck
        self.output = ""
        self.errors = ""
        self.settings = None
        self.leftovers = []
        self.to_handlers = None     # seconds from the start to the first caught signal
        self.to_exit = None         # seconds from the signal to the end

    def faults(self):
        """What was wrong with this run; empty for a clean exit."""
        found = []
        if self.to_handlers is None:
            found.append("the game never caught a quit signal (status %s)" % self.status)
        if self.status is None:
            found.append("did not end within %.0f s of the signal" % HANG_TIMEOUT)
        elif self.status != 0:
            found.append("ended with status %d" % self.status)
        if self.settings != WRITTEN:
            found.append("kirr.ini is %r" % self.settings)
        if not all(line in self.output for line in h.FAREWELL_FIRST_LINES):
            found.append("no farewell banner in %r" % self.output[-200:])
        if "Shutting down Allegro" in self.errors:
            found.append("the library's emergency handler ran")
        if self.leftovers:
            found.append("left behind: %s" % ", ".join(self.leftovers))
        return found

    def describe(self):
        return "%s at %.1f ms: %s" % (signal.Signals(self.signal).name, self.delay * 1000,
                                      "; ".join(self.faults()) or "clean")


def one_run(folder, xvfb, number, delay, args):
    """Starts the game, sends the signal `delay` seconds after it first
    catches a quit signal, and waits for its end."""
    folder.write("kirr.ini", SETTINGS)
    for name in os.listdir(folder.path):
        if name.startswith("core"):
            os.remove(folder.file(name))
    run = Run(number, delay, 0.0)
    with h.Game(folder, args, display=xvfb, preexec=allow_core_files) as game:
        started = time.monotonic()
        deadline = started + h.START_TIMEOUT
        while True:
            caught = caught_signals(game.pid)
            if caught is None or not game.running() or time.monotonic() > deadline:
                break
            if caught & QUIT_MASK:
                run.to_handlers = time.monotonic() - started
                break
        if run.to_handlers is not None:
            moment = started + run.to_handlers + delay
            while time.monotonic() < moment:
                pass
            sent = time.monotonic()
            run.late = sent - moment
            with contextlib.suppress(ProcessLookupError):
                os.kill(game.pid, number)
            try:
                run.status = game.process.wait(timeout=HANG_TIMEOUT)
                run.to_exit = time.monotonic() - sent
            except subprocess.TimeoutExpired:
                run.status = None
        else:
            with contextlib.suppress(subprocess.TimeoutExpired):
                run.status = game.process.wait(timeout=HANG_TIMEOUT)
        game._reader.join(timeout=10)
        run.output = game.output()
        run.errors = game.errors()
    run.settings = folder.read("kirr.ini") if folder.exists("kirr.ini") else None
    run.leftovers = sorted(name for name in os.listdir(folder.path)
                           if name.startswith("core") or
                           (name.startswith("kirr.ini") and name != "kirr.ini"))
    for name in run.leftovers:
        with contextlib.suppress(OSError):
            os.remove(folder.file(name))
    return run


def signal_runs(count, longest, progress=None):
    """`count` runs, the signals in turn, the delays spread from 0 to
    `longest` seconds; every other run without sound ("!").  Returns the
    runs."""
    runs = []
    with h.Xvfb() as xvfb, h.GameFolder() as folder:
        for i, delay in enumerate(spread_delays(count, longest)):
            number = SIGNALS[i % len(SIGNALS)]
            args = ("!",) if i % 2 else ()
            run = one_run(folder, xvfb, number, delay, args)
            runs.append(run)
            if progress:
                progress(i, run)
    return runs
