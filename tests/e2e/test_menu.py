# SPDX-License-Identifier: GPL-3.0-or-later
"""The main menu with real keys: help, credits and the options overlay and
the way back from each, the selection flash, two item keys held together,
and quitting with the settings written."""

import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness as h  # noqa: E402
import play  # noqa: E402

WRITTEN = "; Automatically Generated file - Will be overwritten\n\nMIDI = %d\nDIGI = %d\n; EOF"

HELP_TOP = 117
HELP_ITEM_Y = 146 + 24 * 6       # the line "H)elp", below "P)uzzles", and its flash strip
FLASH_LEFT, FLASH_WIDTH, FLASH_HEIGHT = 155, 330, 24

# Credit lines fixed word for word: (text, font, y).
CREDIT_LINES = [
    ("(but not finished until much, much later... tsk on me.)", play.STATUS_FONT, 170),
    ("Background Graphics from various clipart collections", play.STATUS_FONT, 220),
    ("and conversion.", play.STATUS_FONT, 270),
    ("Try 'kirr -greet' for more babble", play.STATUS_FONT, 370),
    ("ENJOY! :)", play.MAIN_FONT, 410),
]


def help_shown(image):
    return play.shows_picture(image, 0, HELP_TOP, play.images()[play.HELP_PICTURE])


def credits_shown(image):
    """The credits page: the menu picture on top (down to the first credit
    line at y 124) and the fixed lines in the white index over the colour of
    the menu picture's top-left pixel."""
    menu_picture = play.images()[play.MENU_PICTURE]
    cleared = menu_picture.index(0, 0)
    if not play.shows_picture(image, 0, 0, menu_picture, rows=range(124)):
        return False
    return all(play.text_shown(image, font, text, 320, y, play.WHITE, cleared)
               for text, font, y in CREDIT_LINES)


class MenuTest(unittest.TestCase):
    def keep(self, image, name):
        return play.save_picture(image, os.environ.get("TMPDIR", "/tmp"),
                                 "kirr_%s_%d" % (name, os.getpid()))

    def wait_back_without_fade(self, session, shown_before):
        """After ESC on a sub-screen: the menu comes back at once, without a
        fade: every grab until then still shows the top of the menu picture
        in full colour (the sub-screen leaves it or draws it too)."""
        picture = play.images()[play.MENU_PICTURE]
        top_rows = range(HELP_TOP)
        deadline = time.monotonic() + h.START_TIMEOUT
        while True:
            image = session.grab()
            if not play.shows_picture(image, 0, 0, picture, rows=top_rows):
                self.fail("the top of the screen changed on the way back to the menu "
                          "(a fade?); grab kept as %s" % self.keep(image, "back"))
            if play.menu_shown(image) and not shown_before(image):
                return image
            if time.monotonic() > deadline:
                self.fail("the menu did not come back; grab kept as %s" % self.keep(image, "back"))
            time.sleep(0.02)


def font_height(font_object):
    return play.images()[font_object].height()


class HelpAndCredits(MenuTest):
    def test_help_flashes_its_line_then_covers_the_lower_screen_until_escape(self):
        with play.Session() as session:
            session.wait_menu()
            # The grabs below are compared with this one row for row: it
            # must show the last fade step on every row, not only the top.
            menu = session.wait_screen(play.whole_menu_shown, "the whole menu faded in", timeout=10)

            # While H is held nothing happens; the flash follows the release.
            with session.xvfb.holding("h"):
                time.sleep(0.5)
                held = session.grab()
            self.assertEqual(held.rgb, menu.rgb, "the menu changed while H was still held; "
                             "grab kept as %s" % self.keep(held, "held"))
            lit = None
            deadline = time.monotonic() + 10
            while lit is None and time.monotonic() < deadline:
                image = session.grab()
                if help_shown(image):
                    break
                strip = image.colours(FLASH_LEFT, HELP_ITEM_Y, FLASH_LEFT + FLASH_WIDTH,
                                      HELP_ITEM_Y + FLASH_HEIGHT)
                if play.screen_colour(play.WHITE) not in strip:
                    lit = image
            self.assertIsNotNone(lit, "the H)elp line never flashed")
            self.assertTrue(play.rows_equal(lit, menu, 0, HELP_ITEM_Y) and
                            play.rows_equal(lit, menu, HELP_ITEM_Y + FLASH_HEIGHT, 480),
                            "the flash changed more than its line; grab kept as %s"
                            % self.keep(lit, "flash"))
            # The flash inverts the line against the black index (1): white
            # letters (253) turn into entry 252, the rest of the strip too.
            self.assertIn(play.screen_colour(play.WHITE ^ play.BLACK),
                          lit.colours(FLASH_LEFT, HELP_ITEM_Y, FLASH_LEFT + FLASH_WIDTH,
                                      HELP_ITEM_Y + FLASH_HEIGHT))
            for x in (FLASH_LEFT - 1, FLASH_LEFT + FLASH_WIDTH):
                self.assertEqual(lit.pixel(x, HELP_ITEM_Y + 5), menu.pixel(x, HELP_ITEM_Y + 5),
                                 "the flash strip is 330 pixels wide from x 155")

            shown = session.wait_screen(help_shown, "the help picture", timeout=10)
            self.assertTrue(play.rows_equal(shown, menu, 0, HELP_TOP),
                            "the help screen should keep rows 0..116 of the menu; grab kept as %s"
                            % self.keep(shown, "help"))
            time.sleep(0.5)
            self.assertTrue(help_shown(session.grab()), "the help screen went away by itself")

            session.press("Escape")
            self.wait_back_without_fade(session, help_shown)

    def test_space_turns_to_the_second_page_escape_returns_from_either(self):
        def second_page(image):
            return play.text_shown(image, play.MAIN_FONT, "Capture and corners", 320, HELP_TOP + 4,
                                   play.WHITE, play.BLACK)
        font = play.images()[play.STATUS_FONT]
        keys = [(text, HELP_TOP + 40 + 2 * 62 + 18 + font_height(play.MAIN_FONT) + 4 + 12 * y)
                for text, y in (("Mouse", 0), ("F11", 1), ("U, Ctrl+Z", 2), ("Ctrl+Y", 3), ("H", 4), ("L", 5),
                                ("P", 6))]

        def key_named(image, text, top):
            return play.shows_picture(image, 24, top, font.render(text, play.WHITE, play.BLACK))
        with play.Session() as session:
            menu = session.wait_menu()
            session.press("h")
            session.wait_screen(help_shown, "the help picture", timeout=10)
            session.press("space")
            page = session.wait_screen(second_page, "the second help page", timeout=10)
            self.assertTrue(play.rows_equal(page, menu, 0, HELP_TOP),
                            "the second page should keep rows 0..116 of the menu; grab kept as %s"
                            % self.keep(page, "help_2"))
            # The page reaches the window a band of rows at a time, its
            # caption first: the keys further down are read from a grab
            # that shows them all.
            try:
                session.wait_screen(lambda i: second_page(i) and all(key_named(i, text, top) for text, top in keys),
                                    "the second help page down to its last key", timeout=10)
            except TimeoutError as failure:
                image = session.grab()
                self.fail("the second page should name %r; %s; grab kept as %s"
                          % ([text for text, top in keys if not key_named(image, text, top)], failure,
                             self.keep(image, "help_keys")))
            session.press("Escape")
            self.wait_back_without_fade(session, second_page)

    def test_escape_already_down_ends_help_at_once(self):
        with play.Session() as session:
            session.wait_menu()
            with session.xvfb.holding("Escape"):
                session.press("h")
                time.sleep(2.0)             # the flash takes one second
                image = session.grab()
                self.assertTrue(play.menu_shown(image) and not help_shown(image),
                                "with ESC held the help screen should end at once; grab kept "
                                "as %s" % self.keep(image, "help_esc"))
            session.press("a")
            session.wait_screen(credits_shown, "the credits page after ESC was released",
                                timeout=10)

    def test_about_shows_the_credits_until_escape(self):
        with play.Session() as session:
            session.wait_menu()
            session.press("a")
            session.wait_screen(credits_shown, "the credits page", timeout=10)
            session.press("Escape")
            self.wait_back_without_fade(session, credits_shown)

    def test_nine_lines_the_network_game_and_the_puzzles_below_the_two_player_game(self):
        items = play.MENU_ITEMS
        background = play.images()[play.MENU_PICTURE].index(0, 0)
        font = play.images()[play.MAIN_FONT]
        with play.Session() as session:
            session.wait_menu()
            # The last step of the fade may reach the lower rows a moment
            # after the top ones: look at a grab that shows the last item.
            last = font.render(items[-1], play.WHITE, background)
            image = session.wait_screen(lambda i: play.shows_picture(i, 155, 170 + 24 * (len(items) - 1), last),
                                        "the menu's last line", timeout=10)
            for n, text in enumerate(items):
                self.assertTrue(play.shows_picture(image, 155, 170 + 24 * n,
                                                   font.render(text, play.WHITE, background)),
                                "%r should stand at (155, %d); grab kept as %s"
                                % (text, 170 + 24 * n, self.keep(image, "items")))
            session.press("n")
            # The window takes a new screen a band of rows at a time, so a
            # grab may catch "H)ost" before "J)oin": wait for the whole pair.
            join = font.render("J)oin a game", play.WHITE, background)
            session.wait_screen(lambda i: play.network_screen_shown(i)
                                and play.shows_picture(i, 155, 194, join),
                                "the network screen, J)oin under H)ost")
            session.press("Escape")
            self.wait_back_without_fade(session, play.network_screen_shown)

    def test_two_item_keys_together_the_later_one_decides(self):
        # H and A held together: both are waited out, A (later in the order) wins.
        with play.Session() as session:
            session.wait_menu()
            session.xvfb.key_down("h")
            session.xvfb.key_down("a")
            time.sleep(0.2)
            session.xvfb.key_up("h")
            time.sleep(0.2)
            session.xvfb.key_up("a")
            image = session.wait_screen(lambda i: credits_shown(i) or help_shown(i),
                                        "the credits page", timeout=10)
            self.assertFalse(help_shown(image), "the help screen showed for H and A held together")


class Options(MenuTest):
    def test_volume_keys_escape_and_r_then_quit_from_the_overlay(self):
        steps = [
            # (key, MIDI, DIGI shown afterwards)
            ("equal", 225, 220),
            ("equal", 230, 220),
            ("minus", 225, 220),
            ("comma", 225, 215),
            ("period", 225, 220),
            ("Left", 225, 215),
            ("Right", 225, 220),
            ("KP_Add", 230, 220),
            ("KP_Subtract", 225, 220),
            ("comma", 225, 215),
        ]
        with play.Session() as session:
            session.wait_menu()
            session.press("o")
            session.wait_screen(lambda i: play.options_band_shown(i, 220, 220), "the options band")
            for key, midi, digi in steps:
                with self.subTest(key=key, midi=midi, digi=digi):
                    session.press(key)
                    session.wait_screen(lambda i: play.options_band_shown(i, midi, digi),
                                        "MIDI %d and DIGI %d after %s" % (midi, digi, key),
                                        timeout=10)
            # A held volume key counts once.
            with session.xvfb.holding("equal"):
                time.sleep(0.6)
            session.wait_screen(lambda i: play.options_band_shown(i, 230, 215),
                                "MIDI 230 after one long press", timeout=10)
            session.press("minus")
            session.wait_screen(lambda i: play.options_band_shown(i, 225, 215), "MIDI back at 225",
                                timeout=10)

            session.press("Escape")
            session.wait_screen(play.menu_shown, "the menu after ESC in the overlay", timeout=10)
            session.press("o")
            session.wait_screen(lambda i: play.options_band_shown(i, 225, 215),
                                "the band again with the changed volumes", timeout=10)
            session.press("r")
            session.wait_screen(play.menu_shown, "the menu after R in the overlay", timeout=10)

            session.press("o")
            session.wait_screen(lambda i: play.options_band_shown(i, 225, 215), "the band a third time",
                                timeout=10)
            session.press("q")
            self.assertEqual(session.game.wait(), 0, session.game.output())
            self.assertEqual(session.folder.read("kirr.ini"), WRITTEN % (225, 215))
            self.assertIn("Thanks for playing!", session.game.output())


class VolumeBounds(MenuTest):
    def test_steps_stop_at_the_bounds_from_any_starting_value(self):
        cases = [
            # (name, MIDI and DIGI in kirr.ini, shown on opening, [(key, MIDI, DIGI shown)], written)
            ("up to 255", (250, 250), (250, 250),
             [("equal", 255, 250), ("equal", 255, 250), ("period", 255, 255),
              ("Right", 255, 255)], (255, 255)),
            ("down to 0", (5, 5), (5, 5),
             [("minus", 0, 5), ("KP_Subtract", 0, 5), ("comma", 0, 0), ("Left", 0, 0)], (0, 0)),
            ("off the steps of 5", (248, 7), (248, 7),
             [("equal", 253, 7), ("KP_Add", 253, 7), ("comma", 253, 2), ("comma", 253, 2)],
             (253, 2)),
            # Brought into the range when read.
            ("outside the range, from the file", (300, -5), (255, 0),
             [("equal", 255, 0), ("minus", 250, 0), ("period", 250, 5)], (250, 5)),
        ]
        for name, (midi, digi), (first_midi, first_digi), steps, written in cases:
            settings = "MIDI = %d\nDIGI = %d\n" % (midi, digi)
            with self.subTest(name), play.Session(files={"kirr.ini": settings}) as session:
                session.wait_menu()
                session.press("o")
                session.wait_screen(lambda i: play.options_band_shown(i, first_midi, first_digi),
                                    "the options band with MIDI %d and DIGI %d" % (first_midi, first_digi))
                for key, shown_midi, shown_digi in steps:
                    session.press(key)
                    # Let the key be handled before looking: a volume that
                    # must not move shows the same band either way.
                    time.sleep(0.2)
                    session.wait_screen(
                        lambda i: play.options_band_shown(i, shown_midi, shown_digi),
                        "MIDI %d and DIGI %d after %s" % (shown_midi, shown_digi, key), timeout=10)
                session.press("q")
                self.assertEqual(session.game.wait(), 0, session.game.output())
                self.assertEqual(session.folder.read("kirr.ini"), WRITTEN % written)


class Quit(unittest.TestCase):
    def test_q_in_the_menu_writes_the_settings_and_ends_with_status_0(self):
        with play.Session(files={"kirr.ini": "MIDI = 100\nDIGI = 35\n"}) as session:
            session.wait_menu()
            self.assertEqual(session.quit_from_menu(), 0, session.game.output())
            self.assertEqual(session.folder.read("kirr.ini"), WRITTEN % (100, 35))
            self.assertIn("Thanks for playing!", session.game.output())


if __name__ == "__main__":
    unittest.main(verbosity=2)
