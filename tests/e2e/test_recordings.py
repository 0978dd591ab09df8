# SPDX-License-Identifier: GPL-3.0-or-later
"""Recordings on the command line: a recording that does not parse, holds a
move the rules refuse, or cannot be read, and a file that may not be
recorded into, each end the game with one line on stderr naming the file,
the line and the fault, and status 2, before a window opens and without
writing anything."""

import os
import resource
import signal
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness as h  # noqa: E402
import play  # noqa: E402

HEAD = "Kirr! recording 1\nseed 5\nmode two-player\nlevel 0\ncharacters 0 1\nbackdrop 3\n"


class RefusedAtTheStart(unittest.TestCase):
    def run_refused(self, args, files=None, plant=None):
        """Runs the game with a display; returns (status, stderr, window
        seen, the folder's names afterwards)."""
        with h.Xvfb() as xvfb, h.GameFolder(files=files) as folder:
            if plant:
                plant(folder)
            before = set(os.listdir(folder.path))
            with h.Game(folder, args, display=xvfb) as game:
                status = game.wait()
                errors = game.errors()
                window = xvfb.window()
            return status, errors, window, set(os.listdir(folder.path)) - before

    def test_a_bad_recording_names_the_file_the_line_and_the_fault(self):
        cases = [
            ("not a recording", "MIDI = 220\n", "bad.kirr:1: expected \"Kirr! recording 1\""),
            ("no move", HEAD + "c3\nz9\n", "bad.kirr:8: \"z9\" is neither a move nor a result"),
            ("a piece on a wall", HEAD + "c3\nd4\nWb2\nb2\n", "bad.kirr:10: the rules refuse a piece on b2, where a wall stands"),
            ("a wall before a piece", HEAD + "Wa1\n", "bad.kirr:7: the rules refuse a wall on a1 by player 1, "
             "who has no piece on the board"),
            ("a wrong result", HEAD + "a1\na4\na4\nresult player 2\n",
             "bad.kirr:10: the result says player 2 but the moves give player 1"),
            ("cut short", HEAD + "a1\n", "bad.kirr:7: the recording ends before the match's result"),
        ]
        for name, text, message in cases:
            with self.subTest(name):
                status, errors, window, new = self.run_refused(["!", "-replay", "bad.kirr"], files={"bad.kirr": text})
                self.assertEqual(status, 2)
                self.assertEqual(errors, "kirr: %s\n" % message)
                self.assertIsNone(window, "a window opened before the fault was reported")
                self.assertEqual(new, set(), "the refused run wrote files")

    def test_files_that_cannot_be_used(self):
        def link_to_precious(folder):
            folder.write("precious", "keep me\n")
            os.symlink("precious", folder.file("games.kirr"))

        def fifo(folder):
            os.mkfifo(folder.file("games.kirr"))

        cases = [
            (["-replay", "missing.kirr"], None, "kirr: missing.kirr: no such file\n"),
            (["-replay", "."], None, "kirr: .: not a regular file\n"),
            (["-replay"], None, "kirr: -replay: a file name is needed\n"),
            (["-record", "games.kirr"], link_to_precious, "kirr: games.kirr: cannot record here: it is a symbolic link\n"),
            (["-record", "games.kirr"], fifo, "kirr: games.kirr: cannot record here: it is not a regular file\n"),
        ]
        for args, plant, message in cases:
            with self.subTest(args=args):
                status, errors, window, new = self.run_refused(["!"] + args, plant=plant)
                self.assertEqual(status, 2)
                self.assertEqual(errors, message)
                self.assertIsNone(window)
                self.assertEqual(new, set())

    def test_hostile_text_is_quoted_short_and_escaped(self):
        # A huge line, escape sequences that would retitle the window and
        # clear the screen, and a file name with a newline: each fault is one
        # short line on stderr with nothing the terminal would obey.
        huge = "x" * (1024 * 1024)
        cases = [
            ("a huge line", ["-replay", "bad.kirr"], {"bad.kirr": HEAD + "c3\n" + huge + "\n"},
             "kirr: bad.kirr:8: \"%s...\" is neither a move nor a result\n" % ("x" * 60)),
            ("escape sequences", ["-replay", "bad.kirr"], {"bad.kirr": HEAD + "\x1b]0;owned\x07\x1b[2J\n"},
             "kirr: bad.kirr:7: \"\\x1b]0;owned\\x07\\x1b[2J\" is neither a move nor a result\n"),
            ("a newline in the name", ["-replay", "bad\nname.kirr"], None,
             "kirr: bad\\x0aname.kirr: no such file\n"),
        ]
        for name, args, files, message in cases:
            with self.subTest(name):
                status, errors, window, new = self.run_refused(["!"] + args, files=files)
                self.assertEqual(status, 2)
                self.assertEqual(errors, message)
                self.assertIsNone(window)
                self.assertEqual(new, set())

    def test_a_sound_recording_passes_the_check(self):
        # The same short match as above with its true result, also after a
        # UTF-8 byte-order mark as some editors write it: the game goes on
        # past the check to its window.
        good = HEAD + "a1\na4\na4\nresult player 1\n"
        for name, text in (("plain", good), ("with a byte-order mark", b"\xef\xbb\xbf" + good.encode())):
            with self.subTest(name), h.Xvfb() as xvfb, h.GameFolder(files={"good.kirr": text}) as folder:
                with h.started_game(folder, ["!", "-replay", "good.kirr"], xvfb) as (game, _):
                    self.assertEqual(game.errors(), "")

    def test_record_beside_replay_is_reported_and_nothing_is_recorded(self):
        # Even a path that could not be recorded into is only reported: the
        # replay goes on, and no file appears.
        good = HEAD + "a1\na4\na4\nresult player 1\n"
        for target in ("games.kirr", "no/such/folder/games.kirr"):
            with self.subTest(target), h.Xvfb() as xvfb, h.GameFolder(files={"good.kirr": good}) as folder:
                with h.started_game(folder, ["!", "-record", target, "-replay", "good.kirr"], xvfb) as (game, _):
                    h.wait_for(game.errors, 10, "the line about -record")
                    self.assertEqual(game.errors(), "kirr: -record: not used with -replay, "
                                     "replayed matches are not recorded again\n")
                    self.assertFalse(folder.exists("games.kirr"))


FILLED = 400


def small_file_limit():
    """Files of this process may grow to FILLED bytes, and a write past that
    fails (EFBIG) instead of ending it: the recording's file system is full
    as far as the game can tell, while kirr.ini, much shorter, is still
    written."""
    resource.setrlimit(resource.RLIMIT_FSIZE, (FILLED, FILLED))
    signal.signal(signal.SIGXFSZ, signal.SIG_IGN)


class RecordingThatCannotBeWritten(unittest.TestCase):
    def test_a_match_that_cannot_be_recorded_is_told_and_the_file_kept_whole(self):
        kept = "x" * FILLED
        with play.Session(args=("!", "-record", "games.kirr"), files={"games.kirr": kept},
                          preexec=small_file_limit) as session:
            session.wait_menu()
            session.start_two_player_match()
            session.press("Return")
            session.wait_turn(2)
            session.press("Escape")
            session.wait_screen(lambda i: play.empty_options_band_shown(i) or play.options_band_shown(i, 220, 220),
                                "the options band", timeout=10)
            session.press("r")
            session.wait_menu()
            h.wait_for(session.game.errors, 10, "the line about the match")
            self.assertEqual(session.game.errors(), "Kirr!: the match was not recorded: games.kirr: "
                             "File too large\n")
            self.assertEqual(session.quit_from_menu(), 1, session.game.output())
            self.assertEqual(session.folder.read("games.kirr"), kept, "the file was not left as it was")
            self.assertIn("MIDI = 220", session.folder.read("kirr.ini"))


if __name__ == "__main__":
    unittest.main()
