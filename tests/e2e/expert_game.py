# SPDX-License-Identifier: GPL-3.0-or-later
"""A one-player game against the Expert, played with real keys, and its
thinks read from the game's frame log (KIRR_FRAME_LOG): each think is the
moment the game logged "expert thinks" and the moment it logged "expert
moves", on the system's monotonic clock, the clock time.monotonic_ns()
reads too.  Shared by the end-to-end test of a think and by the bench that
measures think times in the game.  Standard library only."""

import os
import subprocess
import tempfile
import threading
import time

import harness as h
import play

EXPERT_LEVEL = 4
# The cells player 1 drops on, in turn, from the cursor's start at (0, 0):
# away from the corners, which the Expert takes at once while they hold a
# lone piece.  When the drop is refused (the cell is a wall), the cursor
# steps on to the next cell of the list.
HUMAN_CELLS = [(2, 1), (3, 2), (1, 2), (4, 1), (2, 2), (3, 1), (1, 1), (4, 2),
               (2, 0), (3, 3), (0, 1), (5, 2), (2, 3), (3, 0), (1, 3), (4, 3)]
# A human drop shows as the Expert's next think within this time, or it
# was refused.
DROP_SEEN_TIMEOUT = 5.0
# A think still going this long after it started is a search, not an
# answer from the opening book.
SEARCHING_AFTER_NS = 30 * 1000 * 1000


class ExpertGame:
    """Use as a context manager: starts the game, one-player at Expert,
    with a frame log, and waits for player 1's first turn."""

    def __init__(self):
        self._log_dir = None
        self.session = None
        self.log_path = None
        self.cell_index = 0

    def __enter__(self):
        self._log_dir = tempfile.TemporaryDirectory(prefix="kirr-think-")
        self.log_path = os.path.join(self._log_dir.name, "frames.log")
        self.session = play.Session(files={"kirr.ini": "Computer = %d\n" % EXPERT_LEVEL},
                                    env={"KIRR_FRAME_LOG": self.log_path})
        try:
            self.session.__enter__()
            self.session.wait_menu()
            self.session.press("1")
            self.session.wait_screen(play.select_shown, "character select")
            self.session.press("Return")
            self.session.wait_board(timeout=30)
            self.session.wait_turn(1, timeout=30)
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *exc):
        try:
            if self.session:
                self.session.__exit__(*exc)
        finally:
            self._log_dir.cleanup()
        return False

    def log_lines(self):
        """The frame log as (nanoseconds, event) pairs."""
        try:
            with open(self.log_path) as log:
                lines = log.read().splitlines()
        except FileNotFoundError:
            return []
        pairs = []
        for line in lines:
            moment, _, what = line.partition(" ")
            if moment.isdigit() and what:
                pairs.append((int(moment), what))
        return pairs

    def thinks(self):
        """Every think so far as [start ns, end ns or None]."""
        found = []
        for moment, what in self.log_lines():
            if what == "expert thinks":
                found.append([moment, None])
            elif what == "expert moves" and found and found[-1][1] is None:
                found[-1][1] = moment
        return found

    def drop_and_wait_think(self):
        """Player 1 drops on the next cell of the list (the turn waits for
        its cursor first); returns the start of the Expert's think that
        follows, in nanoseconds.  A refused drop steps on to the next cell."""
        thinks_before = len(self.thinks())
        self.session.wait_turn(1, timeout=30)
        column, row = 0, 0
        while True:
            target = HUMAN_CELLS[self.cell_index % len(HUMAN_CELLS)]
            self.cell_index += 1
            for key, steps in (("Right", target[0] - column), ("Left", column - target[0]),
                               ("Down", target[1] - row), ("Up", row - target[1])):
                for _ in range(max(0, steps)):
                    self.session.press(key, hold=0.05)
            column, row = target
            self.session.press("Return", hold=0.05)
            try:
                h.wait_for(lambda: len(self.thinks()) > thinks_before, DROP_SEEN_TIMEOUT,
                           "the Expert's think after the drop", interval=0.002)
                return self.thinks()[thinks_before][0]
            except TimeoutError:
                if not self.session.game.running():
                    raise

    def wait_think_end(self, timeout=10.0):
        """Waits until the last think has ended; returns its [start, end]."""
        return h.wait_for(lambda: (self.thinks() or [[0, None]])[-1][1] is not None and self.thinks()[-1],
                          timeout, "the end of the Expert's think", interval=0.01)


class CloseDuringThink(threading.Thread):
    """Watches the frame log and presses the close button once a think has
    gone on for a moment.  The close helper is started beforehand and
    waits for a line on its input, so that pressing costs no start-up."""

    def __init__(self, game):
        super().__init__(daemon=True)
        self.game = game
        self.closer = subprocess.Popen(["/bin/sh", "-c", 'read go && exec "$0" "$1"', h.tool("x_close"), h.WINDOW_TITLE],
                                       stdin=subprocess.PIPE, env=game.session.xvfb.env(),
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.pressed = None     # time.monotonic() of the press
        self.think_start = None
        self.done = threading.Event()

    def run(self):
        while not self.done.is_set():
            thinks = self.game.thinks()
            if thinks and thinks[-1][1] is None and time.monotonic_ns() - thinks[-1][0] > SEARCHING_AFTER_NS:
                self.think_start = thinks[-1][0]
                self.pressed = time.monotonic()
                self.closer.stdin.write(b"go\n")
                self.closer.stdin.close()
                return
            time.sleep(0.001)

    def finish(self):
        self.done.set()
        self.join(timeout=5)
        if self.closer.poll() is None:
            self.closer.kill()
        self.closer.wait()


def median(values):
    ordered = sorted(values)
    return ordered[len(ordered) // 2] if ordered else 0.0
