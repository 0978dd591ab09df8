# SPDX-License-Identifier: GPL-3.0-or-later
"""Presses that are over before the game next looks: a tap on a menu item
and on the portraits, and keys pressed and let go in one message, on a
1920x1080 desktop where a frame of the doubled window takes longest. Each
must act exactly once."""

import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness as h  # noqa: E402
import play  # noqa: E402

FULL_HD = (1920, 1080)
ITEM_X = 300
TWO_PLAYER_ITEM_Y = 170 + 24 * 2 + 10     # inside "2) Player game"
HELP_ITEM_Y = 170 + 24 * 5 + 10           # inside "H)elp", below "P)uzzles"


class Taps(unittest.TestCase):
    def tap(self, session, x, y):
        scale, left, top = session.xvfb.picture
        session.xvfb.tap(left + x * scale + scale // 2, top + y * scale + scale // 2)

    def tap_portrait(self, session, side, character):
        x, top, width = play.select_layout()[character]
        self.tap(session, x + width // 2 + (0 if side == 1 else 320), (top + 290) // 2)

    def start(self, session):
        session.xvfb.wait_window_size(session.window, 1280, 960)
        session.xvfb.picture = (2, 0, 0)
        session.wait_menu()

    def test_taps_on_a_menu_item_and_on_both_portraits(self):
        with play.Session(screen=FULL_HD) as session:
            self.start(session)
            # Help by a tap, its second page by a tap, and back by a tap anywhere on it.
            self.tap(session, ITEM_X, HELP_ITEM_Y)
            session.wait_screen(lambda i: not play.menu_shown(i), "the help page after a tap")
            self.tap(session, 320, 300)
            session.wait_screen(lambda i: play.text_shown(i, play.MAIN_FONT, "Capture and corners", 320, 121,
                                                          play.WHITE, play.BLACK), "the second help page")
            self.tap(session, 320, 300)
            session.wait_screen(play.menu_shown, "the menu after a tap on the help page")

            self.tap(session, ITEM_X, TWO_PLAYER_ITEM_Y)
            session.wait_screen(lambda i: play.select_shown(i) and play.select_name_shown(i, 1, "Kirr Li"),
                                "character select after a tap on the item")
            self.tap_portrait(session, 1, 2)
            session.wait_screen(lambda i: play.chosen_picture_shown(i, 1, 2)
                                and play.select_name_shown(i, 2, "Kirr Li"),
                                "the third portrait taken by a tap, player 2 choosing")
            self.tap_portrait(session, 2, 3)
            session.wait_board()
            session.wait_turn(1)
            shot = session.screenshot()
            lines = play.status_lines(play.ROSTER_NAMES[2], 0, play.ROSTER_NAMES[3], 0, 3, 3)
            self.assertTrue(play.status_shown(shot, *lines), "the tapped characters' names in the status lines")

    def test_key_taps_step_the_select_cursor_once_each(self):
        with play.Session(screen=FULL_HD) as session:
            self.start(session)
            session.xvfb.tap_key("2")
            session.wait_screen(lambda i: play.select_shown(i) and play.select_name_shown(i, 1, "Kirr Li"),
                                "character select after a tapped 2")
            # Three taps to the right, one to the left: the third character.
            for key in ("Right", "Right", "Right", "Left"):
                session.xvfb.tap_key(key)
                time.sleep(0.3)
            session.wait_screen(lambda i: play.select_name_shown(i, 1, play.ROSTER_NAMES[2]),
                                "the cursor on the third character")
            session.xvfb.tap_key("Return")
            session.wait_screen(lambda i: play.chosen_picture_shown(i, 1, 2),
                                "the third character chosen by a tapped Enter")


if __name__ == "__main__":
    unittest.main()
