# SPDX-License-Identifier: GPL-3.0-or-later
"""The ways out a player does not choose: the window's close button in every
screen (a normal exit: farewell banner, settings written, status 0), SIGTERM
and SIGINT in the middle of a match (a normal exit too, the terminal as it
was, kirr.ini rewritten whole), and Ctrl-C in the console greeting.  And data files
broken in ways that make the library's own loaders crash or run away: each
gets the behaviour of a file that cannot be loaded."""

import contextlib
import os
import signal
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness as h  # noqa: E402
import play  # noqa: E402
from test_menu import credits_shown, help_shown  # noqa: E402
from greeting_pages import PAGE_LINES  # noqa: E402

WRITTEN = "; Automatically Generated file - Will be overwritten\n\nMIDI = %d\nDIGI = %d\n; EOF"

# Settings the game starts with in every case here, so that the file it
# writes back can be told from the defaults.
SETTINGS = "MIDI = 40\nDIGI = 50\n"
SETTINGS_ECHO = "MIDI volume: 40\nDIGI volume: 50\n"


# A datafile of one object of type -1: the library's loader calls a null
# reader for it and crashes.
CRASHING_DATAFILE = b"slh.ALL." + (1).to_bytes(4, "big") + b"\xff\xff\xff\xff" + bytes(8)


def huge_pcx():
    """An 8-bit PCX header claiming 65536 x 65536 pixels and no pixel data:
    the library's loader would ask for 4 GB and decode rows from nothing."""
    header = bytearray(128)
    header[0:4] = bytes([10, 5, 1, 8])
    header[8:12] = (0xFFFF).to_bytes(2, "little") * 2
    header[65] = 1
    header[66:68] = (0xFFFF).to_bytes(2, "little")
    return bytes(header)


BACKGROUNDS = ["back%d.pcx" % n for n in range(1, 7)]


class TerminalSession(play.Session):
    """A play.Session whose game runs on a pseudo-terminal that is its
    controlling terminal, as when started from a shell."""

    def __enter__(self):
        self._stack = contextlib.ExitStack()
        try:
            self.xvfb = self._stack.enter_context(h.Xvfb())
            self.folder = self._stack.enter_context(
                h.GameFolder(data_files=self.data_files, files=self.files))
            self.terminal = self._stack.enter_context(
                h.Terminal(self.folder, self.args, display=self.xvfb))
            self.window = self.xvfb.wait_window()
            self.xvfb.focus(self.window)
        except BaseException:
            self._stack.close()
            raise
        return self


def blue_banner_shown(image):
    count, left, right, _ = play.banner_extent(image, "blue")
    return count > 2000 and 118 <= left and right <= 520


def at_menu(session):
    session.wait_menu()


def at_help(session):
    session.wait_menu()
    session.press("h")
    session.wait_screen(help_shown, "the help picture", timeout=10)


def at_credits(session):
    session.wait_menu()
    session.press("a")
    session.wait_screen(credits_shown, "the credits page", timeout=10)


def at_options(session):
    session.wait_menu()
    session.press("o")
    session.wait_screen(lambda i: play.options_band_shown(i, 40, 50), "the options band")


def at_character_select(session):
    session.wait_menu()
    session.press("2")
    session.wait_screen(play.select_shown, "character select")


def at_match_turn(session):
    session.wait_menu()
    session.start_two_player_match()


def at_victory_banner(session):
    # Player 1 drops in the corner, player 2 drops on it: the corner
    # explodes for player 2 and player 1 has nothing left.
    session.wait_menu()
    session.start_two_player_match()
    session.press("Return")
    session.wait_turn(2)
    session.press("Return")
    session.wait_screen(blue_banner_shown, "player 2's victory banner")


SCREENS = [
    ("main menu", at_menu),
    ("help", at_help),
    ("credits", at_credits),
    ("options overlay", at_options),
    ("character select", at_character_select),
    ("human turn of a match", at_match_turn),
    ("victory banner", at_victory_banner),
]


class CloseButton(unittest.TestCase):
    def check_farewell(self, output):
        # play.Session starts the game with "!" (no sound).
        expected_start = h.START_BANNER + h.NO_SOUND + SETTINGS_ECHO
        self.assertTrue(output.startswith(expected_start), output)
        lines = output[len(expected_start):].split("\n")
        self.assertEqual(len(lines), 6, "the farewell should be the last six lines: %r" % output)
        self.assertEqual(lines[:2], h.FAREWELL_FIRST_LINES, output)

    def test_close_button_is_a_normal_exit_in_every_screen(self):
        for name, reach in SCREENS:
            with self.subTest(screen=name):
                with play.Session(files={"kirr.ini": SETTINGS}) as session:
                    reach(session)
                    session.xvfb.close_window()
                    status = session.game.wait()
                    output = session.game.output()
                    self.assertEqual(status, 0, "%s: %r\nstderr: %s"
                                     % (name, output, session.game.errors()[-2000:]))
                    self.check_farewell(output)
                    self.assertEqual(session.folder.read("kirr.ini"), WRITTEN % (40, 50))


class Signals(unittest.TestCase):
    def test_sigterm_and_sigint_in_a_match_end_the_game_and_keep_the_settings_whole(self):
        for number in (signal.SIGTERM, signal.SIGINT):
            with self.subTest(signal=signal.Signals(number).name):
                with TerminalSession(files={"kirr.ini": SETTINGS}) as session:
                    session.wait_menu()
                    session.start_two_player_match()
                    session.press("Return")
                    session.wait_turn(2)
                    os.kill(session.terminal.process.pid, number)
                    status = session.terminal.wait()
                    written = session.terminal.raw_output()
                    self.assertEqual(status, 0, "the signal should end the game through the "
                                     "normal exit: %r" % written)
                    self.assertEqual(session.terminal.settings(), session.terminal.settings_before,
                                     "the terminal settings were not restored")
                    self.assertEqual(session.folder.read("kirr.ini"), WRITTEN % (40, 50),
                                     "kirr.ini should be rewritten whole")
                    leftovers = [n for n in os.listdir(session.folder.path)
                                 if n.startswith("kirr.ini") and n != "kirr.ini"]
                    self.assertEqual(leftovers, [], "temporary settings files left behind")


class BrokenData(unittest.TestCase):
    def test_broken_images_dat_ends_the_game_with_its_message(self):
        others = [name for name in h.DATA_FILES if name != "images.dat"]
        with h.Xvfb() as xvfb, h.GameFolder(data_files=others,
                                            files={"images.dat": CRASHING_DATAFILE}) as folder:
            status, output = h.run_game(folder, display=xvfb)
        self.assertEqual((status, output), (5, h.START_BANNER + h.NO_IMAGES))

    def test_broken_character_datafile_ends_the_game_after_select(self):
        # Player 2 takes Rkirr (one step right): rkirr2.dat is loaded.
        others = [name for name in h.DATA_FILES if name != "rkirr2.dat"]
        with play.Session(data_files=others, files={"rkirr2.dat": CRASHING_DATAFILE}) as session:
            session.wait_menu()
            session.choose_two_characters()
            status = session.game.wait()
            output = session.game.output()
        self.assertEqual(status, 5, output)
        self.assertTrue(output.endswith("Cannot load character\n"), output)

    def test_broken_select_dat_gives_random_characters(self):
        others = [name for name in h.DATA_FILES if name != "select.dat"]
        with play.Session(data_files=others, files={"select.dat": CRASHING_DATAFILE}) as session:
            session.wait_menu()
            session.press("2")
            self.assertFalse(session.wait_board_noting_select(),
                             "character select showed with a broken select.dat")
            shot = session.screenshot()
            pairs = [(a, b) for a in range(4) for b in range(4) if play.fighters_shown(shot, a, b)]
            self.assertEqual(len(pairs), 1, "one pair of the roster's fighters should stand "
                             "there, found %s" % pairs)

    def test_broken_background_pictures_give_the_black_backdrop(self):
        others = [name for name in h.DATA_FILES if name not in BACKGROUNDS]
        with play.Session(data_files=others,
                          files={name: huge_pcx() for name in BACKGROUNDS}) as session:
            session.wait_menu()
            session.start_two_player_match()
            shot = session.screenshot()
        # Beside the board frame, and just below it away from the fighters
        # (x 248..392), only the backdrop shows.
        strips = [(x, y) for y in range(0, 480, 4) for x in list(range(16)) + list(range(624, 640))]
        strips += [(x, y) for y in range(403, 410) for x in range(16, 624, 4) if not 244 <= x <= 396]
        wrong = [(x, y, shot.index(x, y)) for x, y in strips if shot.index(x, y) != play.BLACK]
        self.assertEqual(wrong[:5], [], "the backdrop should be all black index")


class GreetingInterrupted(unittest.TestCase):
    def test_ctrl_c_in_the_greeting_restores_the_terminal(self):
        banner_lines = h.START_BANNER.count("\n")
        for with_display in (False, True):
            with self.subTest(display=with_display):
                with contextlib.ExitStack() as stack:
                    xvfb = stack.enter_context(h.Xvfb()) if with_display else None
                    folder = stack.enter_context(h.GameFolder(data_files=[]))
                    terminal = stack.enter_context(h.Terminal(folder, ["-greet"], display=xvfb))
                    seen = terminal.wait_lines(banner_lines + PAGE_LINES[0])
                    self.assertTrue(terminal.running(), "the greeting did not wait: %r" % seen)
                    self.assertNotEqual(terminal.settings(), terminal.settings_before,
                                        "the greeting should take the terminal for its key wait")
                    terminal.type("\x03")
                    status = terminal.wait()
                    self.assertEqual(status, -signal.SIGINT, terminal.raw_output())
                    self.assertEqual(terminal.settings(), terminal.settings_before,
                                     "the terminal settings were not restored")
                    self.assertFalse(folder.exists("kirr.ini"))


if __name__ == "__main__":
    unittest.main(verbosity=2)
