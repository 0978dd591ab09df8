# SPDX-License-Identifier: GPL-3.0-or-later
"""A one-player game at Expert while the Expert thinks: the game stays
alive.  Its cursor on the first cell blinks (the game's frame log shows the
cursor hidden on the display within a think), and the window's close
button ends the game cleanly, without waiting for the think to finish.
The time from the close button to the end of the program is printed; the
quarter of a second it should take is measured by bench/expert_think.py,
not asserted here, since a loaded machine stretches it."""

import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import expert_game  # noqa: E402
import harness as h  # noqa: E402

# Human drops in one game before giving up on catching a think.
DROPS = 8
# Games tried: on a busy machine the close may come only after the think
# it was meant for; the game ends all the same, and another is started.
GAMES = 5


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
            watcher = expert_game.CloseDuringThink(game)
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
