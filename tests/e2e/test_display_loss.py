# SPDX-License-Identifier: GPL-3.0-or-later
"""The display going away under the game (the X server ends) in every screen:
the game ends with status 1 and one line on standard error, without a crash,
and keeps the volumes changed in that run.  And the console descriptors
closed at start: the game neither writes into its X connection nor hangs."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness as h  # noqa: E402
import play  # noqa: E402
from test_faults import (at_character_select, at_credits, at_help, at_match_turn,  # noqa: E402
                         at_menu)

WRITTEN = "; Automatically Generated file - Will be overwritten\n\nMIDI = %d\nDIGI = %d\n; EOF"
SETTINGS = "MIDI = 40\nDIGI = 50\n"
DISPLAY_GONE = "Kirr!: the display went away\n"


def band(midi, digi):
    return lambda image: play.options_band_shown(image, midi, digi)


def change_volumes(session):
    """From the menu: the options band, MIDI up and DIGI down one step each,
    back to the menu.  The volumes are then 45 and 45."""
    session.wait_menu()
    session.press("o")
    session.wait_screen(band(40, 50), "the options band")
    session.press("equal")
    session.wait_screen(band(45, 50), "MIDI 45")
    session.press("comma")
    session.wait_screen(band(45, 45), "DIGI 45")
    session.press("Escape")
    session.wait_menu()


# The other screens are reached as in test_faults; these two show the
# volumes changed in this run.
def at_options(session):
    session.press("o")
    session.wait_screen(band(45, 45), "the options band")


def at_options_over_match(session):
    session.start_two_player_match()
    session.press("Escape")
    session.wait_screen(band(45, 45), "the options band over the match")


SCREENS = [
    ("main menu", at_menu),
    ("help", at_help),
    ("credits", at_credits),
    ("options overlay", at_options),
    ("character select", at_character_select),
    ("human turn of a match", at_match_turn),
    ("options band over a match", at_options_over_match),
]


def closing(*descriptors):
    """A preexec for harness.Game that starts the game with these closed."""
    def close():
        for fd in descriptors:
            os.close(fd)
    return close


class DisplayGone(unittest.TestCase):
    def test_display_going_away_ends_the_game_and_keeps_the_settings(self):
        for name, reach in SCREENS:
            with self.subTest(screen=name), play.Session(files={"kirr.ini": SETTINGS}) as session:
                change_volumes(session)
                reach(session)
                session.xvfb.vanish()
                status = session.game.wait()
                errors = session.game.errors()
                self.assertEqual(status, 1, "%s: %r" % (name, errors[-2000:]))
                self.assertTrue(errors.endswith(DISPLAY_GONE), errors[-2000:])
                self.assertEqual(errors.count(DISPLAY_GONE), 1, errors[-2000:])
                self.assertNotIn("Thanks for playing!", session.game.output())
                self.assertEqual(session.folder.read("kirr.ini"), WRITTEN % (45, 45))

    def test_display_going_away_in_the_greeting_puts_the_terminal_back(self):
        with h.Xvfb() as xvfb, h.GameFolder(files={"kirr.ini": SETTINGS}) as folder, \
                h.Terminal(folder, ["-greet"], display=xvfb) as terminal:
            terminal.wait_lines(h.START_BANNER.count("\n") + 1)
            self.assertTrue(terminal.running(), "the greeting should wait for a key")
            xvfb.vanish()
            self.assertEqual(terminal.wait(), 1)
            self.assertEqual(terminal.settings(), terminal.settings_before,
                             "the terminal settings were not restored")
            self.assertEqual(folder.read("kirr.ini"), SETTINGS)


class ClosedDescriptors(unittest.TestCase):
    def test_game_runs_with_console_descriptors_closed(self):
        for name, descriptors in [("standard output", (1,)), ("all three", (0, 1, 2))]:
            with self.subTest(name), h.Xvfb() as xvfb, \
                    h.GameFolder(files={"kirr.ini": SETTINGS}) as folder, \
                    h.started_game(folder, ["!"], xvfb, preexec=closing(*descriptors)) as (game, _):
                for fd in descriptors:
                    self.assertEqual(os.readlink("/proc/%d/fd/%d" % (game.pid, fd)), "/dev/null")
                xvfb.wait_screen(play.menu_shown, "the main menu")
                xvfb.close_window()
                self.assertEqual(game.wait(), 0)
                self.assertEqual(folder.read("kirr.ini"), WRITTEN % (40, 50))

    def test_greeting_with_standard_output_closed_ends(self):
        with h.Xvfb() as xvfb, h.GameFolder(data_files=[]) as folder, \
                h.Game(folder, ["-greet"], display=xvfb, preexec=closing(1)) as game:
            self.assertEqual(game.wait(), 0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
