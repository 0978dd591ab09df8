# SPDX-License-Identifier: GPL-3.0-or-later
"""The game played with the mouse alone on a 1920x1080 desktop: menu items,
portraits, cells (a piece by the left button, a wall by the right), the
victory banner; and a click on a black bar of the full screen doing
nothing."""

import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness as h  # noqa: E402
import play  # noqa: E402

FULL_HD = (1920, 1080)
TWO_PLAYER_ITEM_Y = 170 + 24 * 2 + 10     # inside the menu line "2) Player game"
QUIT_ITEM_Y = 170 + 24 * 8 + 10           # inside "Q)uit to OS"
ITEM_X = 300


WRITTEN = "; Automatically Generated file - Will be overwritten\n\nMIDI = %d\nDIGI = %d\n; EOF"
NETWORK_ITEM_Y = 170 + 24 * 3 + 10        # "N)etwork game", below "2) Player game"
PUZZLES_ITEM_Y = 170 + 24 * 4 + 10        # "P)uzzles", below "N)etwork game"
HELP_ITEM_Y = 170 + 24 * 5 + 10
ABOUT_ITEM_Y = 170 + 24 * 6 + 10
OPTIONS_ITEM_Y = 170 + 24 * 7 + 10


class MouseTest(unittest.TestCase):
    def click(self, session, x, y, button=1):
        """A click on the game's point (x, y), through the picture's place."""
        scale, left, top = session.xvfb.picture
        session.xvfb.click(left + x * scale + scale // 2, top + y * scale + scale // 2, button)


def help_second_page_shown(image):
    return play.text_shown(image, play.MAIN_FONT, "Capture and corners", 320, 121, play.WHITE, play.BLACK)


class MouseOnly(MouseTest):
    def click_cell(self, session, column, row, button=1):
        x, y = play.cell_origin(column, row)
        self.click(session, x + 32, y + 31, button)

    def click_portrait(self, session, side, character):
        x, top, width = play.select_layout()[character]
        self.click(session, x + width // 2 + (0 if side == 1 else 320), (top + 290) // 2)

    def test_a_two_player_game_to_a_win(self):
        with play.Session(screen=FULL_HD) as session:
            session.xvfb.wait_window_size(session.window, 1280, 960)
            session.xvfb.picture = (2, 0, 0)
            session.wait_menu()

            self.click(session, ITEM_X, TWO_PLAYER_ITEM_Y)
            session.wait_screen(lambda i: play.select_shown(i) and play.select_name_shown(i, 1, "Kirr Li"),
                                "character select waiting for player 1")
            self.click_portrait(session, 1, 0)
            session.wait_screen(lambda i: play.chosen_picture_shown(i, 1, 0)
                                and play.select_name_shown(i, 2, "Kirr Li"),
                                "Kirr Li chosen by a click, character select waiting for player 2")
            self.click_portrait(session, 2, 1)
            session.wait_board()
            session.wait_turn(1)

            self.click_cell(session, 1, 0)                 # player 1: a piece on (1, 0)
            session.wait_turn(2)
            self.click_cell(session, 0, 0)                 # player 2: a piece in the corner
            session.wait_turn(1)
            self.click_cell(session, 5, 3, button=3)       # player 1: a wall
            session.wait_turn(2)
            self.click_cell(session, 5, 0, button=3)       # player 2: a wall
            session.wait_turn(1)
            lines = play.status_lines("Kirr Li", 1, "Rkirr", 1, 2, 2)
            session.wait_screen(lambda i: play.status_on_screen(i, *lines),
                                "the status lines with one piece and two walls each")

            self.click_cell(session, 0, 0)                 # player 1 takes the corner: a win
            session.wait_screen(lambda i: play.banner_extent(i, "red", row_step=8)[3] - {0},
                                "the red banner glowing")
            self.click(session, 320, 240)                  # ends the glow as Space does
            session.wait_menu()
            self.click(session, ITEM_X, QUIT_ITEM_Y)
            self.assertEqual(session.game.wait(), 0)


class MenuScreens(MouseTest):
    def test_help_credits_and_the_options_band_by_clicks(self):
        with play.Session() as session:
            session.xvfb.picture = (1, 0, 0)
            session.wait_menu()
            for item_y, shown in ((HELP_ITEM_Y, "help"), (ABOUT_ITEM_Y, "credits")):
                with self.subTest(screen=shown):
                    self.click(session, ITEM_X, item_y)
                    session.wait_screen(lambda i: not play.menu_shown(i), "the %s screen" % shown)
                    if shown == "help":
                        # A click turns to the second help page, the next one ends it.
                        self.click(session, 320, 300)
                        session.wait_screen(help_second_page_shown, "the second help page")
                    self.click(session, 320, 300)
                    session.wait_screen(play.menu_shown, "the menu after a click on %s" % shown)

            self.click(session, ITEM_X, PUZZLES_ITEM_Y)
            session.wait_screen(lambda i: play.board_shown(i) and not play.menu_shown(i), "the puzzle screen")
            session.press("Escape")
            # Presses made before the band opens are not the band's.
            session.wait_screen(lambda i: play.options_band_shown(i, 220, 220), "the band over the puzzle")
            session.press("r")
            session.wait_screen(play.menu_shown, "the menu after the puzzles")

            self.click(session, ITEM_X, NETWORK_ITEM_Y)
            session.wait_screen(play.network_screen_shown, "the network screen")
            session.press("Escape")
            session.wait_screen(lambda i: play.menu_shown(i) and not play.network_screen_shown(i),
                                "the menu after the network screen")

            self.click(session, ITEM_X, OPTIONS_ITEM_Y)
            session.wait_screen(lambda i: play.options_band_shown(i, 220, 220), "the options band")
            clicks = [
                # (x, y, MIDI, DIGI shown afterwards): the volume lines' halves
                (480, 160, 225, 220),
                (600, 170, 230, 220),
                (100, 160, 225, 220),
                (160, 185, 225, 215),
                (500, 190, 225, 220),
                (20, 195, 225, 215),
                # The title line does nothing.
                (320, 110, 225, 215),
            ]
            for x, y, midi, digi in clicks:
                with self.subTest(x=x, y=y):
                    self.click(session, x, y)
                    session.wait_screen(lambda i: play.options_band_shown(i, midi, digi),
                                        "MIDI %d and DIGI %d after a click at (%d, %d)" % (midi, digi, x, y),
                                        timeout=10)
            # The computer's line steps the level as C does, wherever it is
            # clicked.
            for x, level in ((320, "Easy"), (40, "Medium")):
                with self.subTest(computer=level):
                    self.click(session, x, 135)
                    session.wait_screen(lambda i: play.options_band_shown(i, 225, 215, level),
                                        "the computer at %s after a click on its line" % level,
                                        timeout=10)
            self.click(session, 320, 210)                  # "<ESC> To Return to Game"
            session.wait_screen(play.menu_shown, "the menu after a click on the ESC line", timeout=10)
            self.click(session, ITEM_X, OPTIONS_ITEM_Y)
            session.wait_screen(lambda i: play.options_band_shown(i, 225, 215, "Medium"), "the band again")
            self.click(session, 320, 262)                  # "<Q> To Quit to System"
            self.assertEqual(session.game.wait(), 0)
            self.assertEqual(session.folder.read("kirr.ini"), WRITTEN % (225, 215) + "\nComputer = 2")


class BlackBars(unittest.TestCase):
    def test_a_click_on_a_bar_does_nothing(self):
        with play.Session(args=("!", "-fullscreen"), screen=FULL_HD) as session:
            session.xvfb.wait_window_size(session.window, *FULL_HD)
            session.xvfb.picture = (2, 320, 60)
            session.wait_menu()
            # Left of the picture, level with "2) Player game": without the
            # bar's offset this would be the item.
            session.xvfb.click(316, 60 + 2 * TWO_PLAYER_ITEM_Y)
            time.sleep(1.5)
            self.assertTrue(play.menu_shown(session.grab()), "the menu stays after a click on the bar")
            session.xvfb.click(320 + 2 * ITEM_X, 60 + 2 * TWO_PLAYER_ITEM_Y)
            session.wait_screen(play.select_shown, "character select after a click on the item")


if __name__ == "__main__":
    unittest.main()
