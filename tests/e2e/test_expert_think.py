# SPDX-License-Identifier: GPL-3.0-or-later
"""A one-player game at Expert while the Expert thinks: the game stays
alive.  Its cursor on the first cell blinks (the game's frame log shows the
cursor hidden on the display within a think), and the window's close
button ends the game cleanly, without waiting for the think to finish.
The time from the close button to the end of the program is printed; the
quarter of a second it should take is measured by bench/expert_think.py,
not asserted here, since a loaded machine stretches it."""

import os
import subprocess
import sys
import threading
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import expert_game  # noqa: E402
import harness as h  # noqa: E402

# A think still going this long after it started is a search, not an
# answer from the opening book; the close button is pressed then.
SEARCHING_AFTER_NS = 30 * 1000 * 1000
# Human drops in one game before giving up on catching a think.
DROPS = 8
# Games tried: on a busy machine the close may come only after the think
# it was meant for; the game ends all the same, and another is started.
GAMES = 3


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


class ExpertThink(unittest.TestCase):
    def test_the_cursor_blinks_while_the_expert_thinks(self):
        with expert_game.ExpertGame() as game:
            for _ in range(DROPS):
                start = game.drop_and_wait_think()
                end = game.wait_think_end()[1]
                hidden = [moment for moment, what in game.log_lines()
                          if what == "thinking cursor hidden" and start < moment < end]
                if hidden:
                    return
            self.fail("no think of %d showed its cursor hidden: %r" % (DROPS, game.thinks()))

    def close_during_a_think(self):
        """One game: drops until the close button has been pressed in a
        think.  Returns (the press to the end of the program in seconds,
        the close seen after the think's start in seconds), or None when
        the close came after the think had ended."""
        with expert_game.ExpertGame() as game:
            watcher = CloseDuringThink(game)
            watcher.start()
            try:
                for _ in range(DROPS):
                    if watcher.pressed is not None:
                        break
                    start = game.drop_and_wait_think()
                    h.wait_for(lambda: watcher.pressed is not None or not game.session.game.running()
                               or game.thinks()[-1][1] is not None, 10, "the think's end or the close")
                self.assertIsNotNone(watcher.pressed, "no think lasted long enough in %d drops" % DROPS)
                status = game.session.game.wait()
                ended = time.monotonic()
            finally:
                watcher.finish()
            self.assertEqual(status, 0, game.session.game.output())
            close = [moment for moment, what in game.log_lines() if what == "close button"]
            self.assertTrue(close, "the game saw the close button")
            think_end = next(t[1] for t in game.thinks() if t[0] == watcher.think_start)
            if think_end is not None and think_end < close[0]:
                return None
            return ended - watcher.pressed, (close[0] - watcher.think_start) / 1e9

    def test_the_close_button_during_a_think_ends_the_game(self):
        for _ in range(GAMES):
            caught = self.close_during_a_think()
            if caught:
                print("\nclose button to the end of the program: %.0f ms (seen %.0f ms into the think)"
                      % (caught[0] * 1e3, caught[1] * 1e3), file=sys.stderr)
                return
        self.fail("in %d games the close button never came while the Expert thought" % GAMES)


if __name__ == "__main__":
    unittest.main()
