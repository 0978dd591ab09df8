# SPDX-License-Identifier: GPL-3.0-or-later
"""The computer's level with real keys: C in the options band steps it
Random, Easy, Medium, Hard, Expert and round again, its line is written
clean each time, kirr.ini keeps it after the five old lines, and at Hard
and Expert the computer takes a corner piece left open on its first turn."""

import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import play  # noqa: E402

WRITTEN = "; Automatically Generated file - Will be overwritten\n\nMIDI = %d\nDIGI = %d\n; EOF"
LEVELS = ["Random", "Easy", "Medium", "Hard", "Expert"]


def level_line_shown(image, midi, digi, level):
    """The band with the level's line, and nothing of a longer name left
    beside it: the line's strip outside its text is the black index."""
    if not play.options_band_shown(image, midi, digi, LEVELS[level]):
        return False
    font = play.images()[play.MAIN_FONT]
    width = font.text_length("Computer (use C): %s" % LEVELS[level])
    left, right = 320 - width // 2, 320 - width // 2 + width
    top, bottom = play.COMPUTER_LINE_Y, play.COMPUTER_LINE_Y + font.height()
    black = {play.screen_colour(play.BLACK)}
    return image.colours(1, top, left, bottom) == black and image.colours(right, top, 639, bottom) == black


class ComputerLevel(unittest.TestCase):
    def test_c_steps_the_level_round_and_quitting_keeps_it(self):
        with play.Session(files={"kirr.ini": "MIDI = 100\nDIGI = 35\n"}) as session:
            session.wait_menu()
            session.press("o")
            session.wait_screen(lambda i: level_line_shown(i, 100, 35, 0), "the band at Random")
            for step in range(1, 9):
                level = step % 5
                session.press("c")
                session.wait_screen(lambda i: level_line_shown(i, 100, 35, level),
                                    "the band at %s after %d presses of C" % (LEVELS[level], step),
                                    timeout=10)
            session.press("q")
            self.assertEqual(session.game.wait(), 0, session.game.output())
            self.assertEqual(session.folder.read("kirr.ini"), WRITTEN % (100, 35) + "\nComputer = 3")

    def test_the_level_read_from_kirr_ini(self):
        cases = [
            # (name, the computer's line, level shown, file written at the end)
            ("as written", "\nComputer = 2", 2, WRITTEN % (200, 150) + "\nComputer = 2"),
            ("expert", "\nComputer = 4", 4, WRITTEN % (200, 150) + "\nComputer = 4"),
            ("out of range", "\nComputer = 5", 0, WRITTEN % (200, 150)),
            ("garbage", "\nComputer = Hard", 0, WRITTEN % (200, 150)),
            ("lower case, no spaces", "\ncomputer=1", 1, WRITTEN % (200, 150) + "\nComputer = 1"),
        ]
        for name, line, level, written in cases:
            with self.subTest(name), \
                    play.Session(files={"kirr.ini": WRITTEN % (200, 150) + line}) as session:
                session.wait_menu()
                # The old lines echo as before; the level's line is silent.
                self.assertIn("MIDI volume: 200\nDIGI volume: 150\n", session.game.output())
                self.assertNotIn("omputer", session.game.output())
                session.press("o")
                session.wait_screen(lambda i: level_line_shown(i, 200, 150, level),
                                    "the band at %s" % LEVELS[level])
                session.press("q")
                self.assertEqual(session.game.wait(), 0, session.game.output())
                self.assertEqual(session.folder.read("kirr.ini"), written)

    def test_hard_and_expert_take_the_corner_left_open_on_the_first_turn(self):
        """Player 1's first piece in a corner is one short of its capacity:
        a drop there takes it, the only piece player 1 has, and wins."""
        for level in (3, 4):
            with self.subTest(LEVELS[level]), \
                    play.Session(files={"kirr.ini": "Computer = %d\n" % level}) as session:
                session.wait_menu()
                session.press("1")
                session.wait_screen(lambda i: play.select_shown(i), "character select")
                session.press("Return")
                session.wait_board(timeout=30)
                session.wait_turn(1)
                session.press("Return")
                session.wait_screen(lambda i: play.banner_extent(i, "blue", row_step=4)[0] > 100,
                                    "player 2's victory banner", timeout=60)
                time.sleep(0.2)
                self.assertFalse(play.banner_extent(session.grab(), "red", row_step=4)[0])

if __name__ == "__main__":
    unittest.main()
