# SPDX-License-Identifier: GPL-3.0-or-later
"""The options overlay opened by ESC in a match: it stays open while the ESC
that opened it is held, closes with a fresh ESC, R leaves the match for the
menu (and a new match can follow), Q quits with the settings written."""

import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import play  # noqa: E402

WRITTEN = "; Automatically Generated file - Will be overwritten\n\nMIDI = %d\nDIGI = %d\n; EOF"
START_LINES = play.status_lines("Kirr Li", 0, "Rkirr", 0, 3, 3)


def band(midi=220, digi=220):
    return lambda image: play.options_band_shown(image, midi, digi)


def board_without_band(image):
    """The match screen redrawn by the turn: the status lines, and the
    frame's tiles where the band lay (rows 96..284)."""
    tile = play.images()[play.FRAME_TILE]
    return play.status_on_screen(image, *START_LINES) and \
        all(play.shows_picture(image, 16, y, tile) for y in (0, 93, 124, 155, 186, 217, 248))


class OverlayInMatch(unittest.TestCase):
    def keep(self, image, name):
        return play.save_picture(image, os.environ.get("TMPDIR", "/tmp"),
                                 "kirr_%s_%d" % (name, os.getpid()))

    def test_held_escape_keeps_it_open_and_r_returns_to_the_menu(self):
        with play.Session() as session:
            session.wait_menu()
            session.start_two_player_match()
            # The band is drawn at once; its texts follow once ESC is up.
            with session.xvfb.holding("Escape"):
                session.wait_screen(play.empty_options_band_shown,
                                    "the empty options band over the match", timeout=10)
                time.sleep(0.8)
                image = session.grab()
                self.assertTrue(play.empty_options_band_shown(image),
                                "the band changed while ESC was held; grab kept as %s"
                                % self.keep(image, "held"))
            session.wait_screen(band(), "the options texts after ESC was released", timeout=10)
            # Had the overlay closed, the turn's next frame (every 16 ticks)
            # would have covered the band.
            time.sleep(0.8)
            image = session.grab()
            self.assertTrue(band()(image), "the overlay closed when the ESC that opened it "
                            "was released; grab kept as %s" % self.keep(image, "released"))

            session.press("Escape")
            session.wait_screen(board_without_band, "the match redrawn after ESC", timeout=10)

            session.press("Escape")
            session.wait_screen(band(), "the options band a second time", timeout=10)
            session.press("r")
            session.wait_menu()

            # The main cycle goes on: another match can be played.
            session.start_two_player_match()
            shot = session.screenshot()
            self.assertTrue(play.status_shown(shot, *START_LINES),
                            "the new match should start with empty scores and 3 walls each")
            session.press("Escape")
            session.wait_screen(band(), "the options band in the second match", timeout=10)
            session.press("q")
            self.assertEqual(session.game.wait(), 0, session.game.output())

    def test_q_quits_from_the_match_with_the_changed_volume_written(self):
        with play.Session(files={"kirr.ini": "MIDI = 220\nDIGI = 40\n"}) as session:
            session.wait_menu()
            session.start_two_player_match()
            session.press("Return")       # a piece on the board: the match is under way
            session.wait_turn(2)
            session.press("Escape")
            session.wait_screen(band(220, 40), "the options band over the match", timeout=10)
            session.press("equal")
            session.wait_screen(band(225, 40), "MIDI 225", timeout=10)
            session.press("period")
            session.wait_screen(band(225, 45), "DIGI 45", timeout=10)
            session.press("q")
            self.assertEqual(session.game.wait(), 0, session.game.output())
            self.assertEqual(session.folder.read("kirr.ini"), WRITTEN % (225, 45))
            self.assertIn("Thanks for playing!", session.game.output())


class OverlayInDemonstration(unittest.TestCase):
    def test_escape_held_during_the_computers_walk_opens_it_and_r_leaves(self):
        with play.Session() as session:
            session.wait_menu()
            session.press("d")
            session.wait_board()
            # The computer looks at ESC at the end of each hop of its cursor;
            # a turn without hops does not, so hold it until the band shows.
            with session.xvfb.holding("Escape"):
                session.wait_screen(play.empty_options_band_shown,
                                    "the options band over the demonstration", timeout=60)
            session.wait_screen(band(), "the options texts after ESC was released", timeout=10)
            session.press("r")
            session.wait_menu()
            self.assertEqual(session.quit_from_menu(), 0, session.game.output())


if __name__ == "__main__":
    unittest.main(verbosity=2)
