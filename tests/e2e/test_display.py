# SPDX-License-Identifier: GPL-3.0-or-later
"""The game on desktops bigger than its picture: the window's size chosen
from the desktop, its pixels whole blocks of the game's own picture, full
screen and back in the middle of a match, and the Window line of kirr.ini."""

import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness as h  # noqa: E402
import play  # noqa: E402

FULL_HD = (1920, 1080)
FIVE_LINES = "; Automatically Generated file - Will be overwritten\n\nMIDI = %d\nDIGI = %d\n; EOF" % (220, 220)
PLAYER_1, PLAYER_2 = "Kirr Li", "Rkirr"


def differences_from_shot(picture, shot, skip):
    """Pixels (x, y) where a grabbed 640x480 picture does not show the
    screenshot's palette index in the game palette's colour, leaving out
    those skip(x, y, index) names."""
    colours = [play.screen_colour(i) for i in range(256)]
    wrong = []
    for y in range(h.SCREEN_HEIGHT):
        for x in range(h.SCREEN_WIDTH):
            index = shot.index(x, y)
            if not skip(x, y, index) and picture.pixel(x, y) != colours[index]:
                wrong.append((x, y))
    return wrong


class DisplayTest(unittest.TestCase):
    def start(self, session, size, place):
        """Checks the window's size and reads the picture from `place`."""
        width, height = size
        session.xvfb.wait_window_size(session.window, width, height)
        session.xvfb.picture = place

    def assert_blocks(self, session, scale, left, top):
        """Waits for a grab of the whole display whose picture is made of
        whole scale x scale blocks; returns it.  A new frame reaches the
        window a band of rows at a time, so a grab taken while one arrives
        (the fade's last steps, the turn's cursor and fighters) may show a
        block's upper rows new and its lower rows as they were."""
        last = []

        def whole():
            last[:] = [session.xvfb.grab_display()]
            return not last[0].broken_blocks(scale, left, top)
        try:
            h.wait_for(whole, h.START_TIMEOUT, "a grab of whole blocks")
        except TimeoutError:
            self.assertEqual(last[0].broken_blocks(scale, left, top), [],
                             "rows whose %dx%d blocks are not of one colour" % (scale, scale))
        return last[0]


class ScaledWindow(DisplayTest):
    def test_full_hd_window_is_the_screenshot_in_2x2_blocks(self):
        with play.Session(screen=FULL_HD) as session:
            self.start(session, (1280, 960), (2, 0, 0))
            session.wait_menu()
            session.start_two_player_match()
            shot = session.screenshot()
            cursor = play.cursor_rectangle(0, 0)

            def skip(x, y, index):
                # Colour 254 cycles; the cursor blinks.
                return index == play.CYCLED or (cursor[0] <= x < cursor[2] and cursor[1] <= y < cursor[3])

            # The fighters change stance on every frame: some grab shows the
            # stance of the screenshot.
            def same_as_shot():
                image = session.xvfb.grab_display()
                if image.broken_blocks(2, 0, 0):
                    return False
                return not differences_from_shot(image.game_picture(2, 0, 0), shot, skip)
            h.wait_for(same_as_shot, h.START_TIMEOUT, "the window to show the F1 screenshot in 2x2 blocks")

    def test_uhd_window_is_four_times_the_picture(self):
        with play.Session(screen=(3840, 2160)) as session:
            self.start(session, (2560, 1920), (4, 0, 0))
            session.wait_menu()
            self.assert_blocks(session, 4, 0, 0)

    def test_window_1_gives_todays_screen(self):
        with play.Session(args=("!", "-window", "1"), screen=FULL_HD) as session:
            self.start(session, (640, 480), None)
            session.wait_menu()
            self.assertEqual(session.quit_from_menu(), 0)
            self.assertEqual(session.folder.read("kirr.ini"), FIVE_LINES, "a run's own choice is not kept")


class FullScreen(DisplayTest):
    def test_f11_and_alt_enter_in_the_middle_of_a_match(self):
        with play.Session(screen=FULL_HD) as session:
            self.start(session, (1280, 960), (2, 0, 0))
            session.wait_menu()
            session.start_two_player_match()

            session.press("F11")
            self.start(session, FULL_HD, (2, 320, 60))
            session.wait_turn(1)
            session.wait_screen(play.board_shown, "the board in full screen")
            image = self.assert_blocks(session, 2, 320, 60)
            for bar in ((0, 0, 320, 1080), (1600, 0, 1920, 1080), (320, 0, 1600, 60), (320, 1020, 1600, 1080)):
                self.assertEqual(image.colours(*bar), {(0, 0, 0)}, "the bar %r is black" % (bar,))

            # Alt+Enter switches back and drops nothing.
            with session.xvfb.holding("Alt_L"):
                session.press("Return")
            self.start(session, (1280, 960), (2, 0, 0))
            session.wait_turn(1)
            time.sleep(0.5)
            shot = session.screenshot()
            self.assertTrue(play.status_shown(shot, *play.status_lines(PLAYER_1, 0, PLAYER_2, 0, 3, 3)),
                            "no piece was dropped by Alt+Enter")
            session.press("Escape")
            session.wait_screen(lambda i: play.options_band_shown(i, 220, 220), "the options band")
            session.press("q")
            self.assertEqual(session.game.wait(), 0)
            self.assertEqual(session.folder.read("kirr.ini"), FIVE_LINES,
                             "back in the window that fits, which needs no line")


WINDOW_2 = ((1280, 960), (2, 0, 0))
FILLED = (FULL_HD, (2, 320, 60))


class WindowLine(DisplayTest):
    def run_and_quit(self, ini, shown, keys=(), shown_after=None):
        """Runs the game with this kirr.ini, checks it is shown as `shown`
        (window size, picture place), presses the keys, checks `shown_after`,
        quits from the menu; returns the kirr.ini left."""
        with play.Session(screen=FULL_HD, files={"kirr.ini": ini}) as session:
            self.start(session, *shown)
            for key in keys:
                session.press(key)
            if shown_after:
                self.start(session, *shown_after)
            session.wait_menu()
            self.assertEqual(session.quit_from_menu(), 0)
            return session.folder.read("kirr.ini")

    def test_kept_across_a_run_after_the_five_lines(self):
        cases = [
            ("Window = 1", ((640, 480), None), "\nWindow = 1"),
            ("  window=full", FILLED, "\nWindow = full"),
            ("Window = 99", WINDOW_2, "\nWindow = 99"),
            # Not a choice: the largest scale that fits, and no line.
            ("Window = banana", WINDOW_2, ""),
            # Only the whole word names the line.
            ("Wallpaper = 1", WINDOW_2, ""),
            ("\tWindow = 1", ((640, 480), None), "\nWindow = 1"),
        ]
        for line, shown, kept in cases:
            with self.subTest(line=line):
                text = self.run_and_quit(FIVE_LINES + "\n" + line + "\n", shown)
                self.assertEqual(text, FIVE_LINES + kept)

    def test_f11_is_remembered(self):
        text = self.run_and_quit(FIVE_LINES, WINDOW_2, keys=("F11",), shown_after=FILLED)
        self.assertEqual(text, FIVE_LINES + "\nWindow = full")
        text = self.run_and_quit(text, FILLED, keys=("F11",), shown_after=WINDOW_2)
        self.assertEqual(text, FIVE_LINES, "back to the window that fits, which needs no line")

    def test_f11_comes_back_to_the_scale_written_after_quitting_in_full_screen(self):
        window_1 = ((640, 480), None)
        text = self.run_and_quit(FIVE_LINES + "\nWindow = 1\n", window_1, keys=("F11",), shown_after=FILLED)
        self.assertEqual(text, FIVE_LINES + "\nWindow = full 1", "the written scale is kept beside full screen")
        text = self.run_and_quit(text, FILLED, keys=("F11",), shown_after=window_1)
        self.assertEqual(text, FIVE_LINES + "\nWindow = 1")


if __name__ == "__main__":
    unittest.main()
