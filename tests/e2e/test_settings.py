# SPDX-License-Identifier: GPL-3.0-or-later
"""The settings file kirr.ini: how start-up reads and echoes it (lines read
whole, past a byte-order mark and blanks, volumes brought into the options'
range), how the normal exit (here through the window's close button) and a
fatal error later in a run rewrite it, and the farewell banner."""

import os
import stat
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness as h  # noqa: E402
import play  # noqa: E402

WRITTEN = "; Automatically Generated file - Will be overwritten\n\nMIDI = %d\nDIGI = %d\n; EOF"


def echo_of(settings):
    """What start-up prints for this kirr.ini, read by a binary with no data
    beside it and no display (so nothing but the echo lies between the start
    banner and the images.dat message).  A start that fails leaves the file
    as it was."""
    with h.GameFolder(data_files=[], files={"kirr.ini": settings}) as folder:
        status, output = h.run_game(folder)
        left = folder.read("kirr.ini")
    if status != 5 or not output.startswith(h.START_BANNER) or not output.endswith(h.NO_IMAGES):
        raise AssertionError("unexpected run (status %s): %r" % (status, output))
    original = settings.decode("latin-1") if isinstance(settings, bytes) else settings
    if left != original:
        raise AssertionError("a failed start rewrote kirr.ini: %r" % left)
    return output[len(h.START_BANNER):-len(h.NO_IMAGES)]


class SettingsEcho(unittest.TestCase):
    def test_each_line_is_read_by_its_first_letter_and_first_equals_sign(self):
        long_comment = "; " + "-" * 77            # the old reader's 79-character piece
        cases = [
            ("as written by the game", WRITTEN % (200, 150), "MIDI volume: 200\nDIGI volume: 150\n"),
            ("leading spaces, lower case, no blanks", "   midi=42\n", "MIDI volume: 42\n"),
            ("blanks before the key", "\tMIDI = 10\n \t DIGI = 5\n", "MIDI volume: 10\nDIGI volume: 5\n"),
            ("byte-order mark before the first line", b"\xef\xbb\xbfMIDI = 10\nDIGI = 5\n",
             "MIDI volume: 10\nDIGI volume: 5\n"),
            ("byte-order mark and a tab", b"\xef\xbb\xbf\tDIGI = 5\n", "DIGI volume: 5\n"),
            ("only the first letter counts", "Music = 7\ndog=8\n", "MIDI volume: 7\nDIGI volume: 8\n"),
            ("no equals sign leaves the label", "MIDI 100\nDIGI = 7\n", "MIDI volume:DIGI volume: 7\n"),
            ("no digits give 0", "MIDI = loud\n", "MIDI volume: 0\n"),
            ("atoi rules", "DIGI =  +12xyz\nMIDI=\t9 \n", "DIGI volume: 12\nMIDI volume: 9\n"),
            ("above the range", "MIDI = 300\nDIGI = 99999999999999999999\n",
             "MIDI volume: 255\nDIGI volume: 255\n"),
            ("below the range", "MIDI = -100\nDIGI = -99999999999999999999\n",
             "MIDI volume: 0\nDIGI volume: 0\n"),
            ("two settings on one line", "MIDI = 1 DIGI = 2\n", "MIDI volume: 1\n"),
            ("every line echoes", "MIDI = 1\nMIDI = 2\n", "MIDI volume: 1\nMIDI volume: 2\n"),
            ("comments and blank lines", "; MIDI = 5\n\n  \n=4\nXMIDI=3\n", ""),
            ("carriage returns", "MIDI = 77\r\nDIGI = 66\r\n", "MIDI volume: 77\nDIGI volume: 66\n"),
            ("last line without a line break", "DIGI = 33", "DIGI volume: 33\n"),
            ("key letter at the very end", "MIDI = 1\n  d", "MIDI volume: 1\nDIGI volume:"),
            ("a long comment is read whole", long_comment + "MIDI = 9\n", ""),
            ("a key far from its value", "MIDI" + " " * 200 + "= 9\n", "MIDI volume: 9\n"),
            ("empty file", "", ""),
        ]
        for name, settings, expected in cases:
            with self.subTest(name, settings=settings):
                self.assertEqual(echo_of(settings), expected)


class NormalExit(unittest.TestCase):
    def check_farewell(self, text):
        lines = text.split("\n")
        self.assertEqual(len(lines), 6, "the farewell should be six lines, the last "
                                         "without a line break: %r" % text)
        self.assertEqual(lines[:2], h.FAREWELL_FIRST_LINES)
        self.assertEqual(lines[4], "", "the fifth farewell line should be empty: %r" % text)
        for number in (2, 3, 5):
            self.assertTrue(lines[number].strip(), "farewell line %d is empty: %r"
                            % (number + 1, text))

    def test_close_button_rewrites_odd_lines_as_read(self):
        # A byte-order mark before the first line, a tab before a key, a
        # value out of range, a long comment whose tail looks like a setting,
        # a key without "=".
        settings = (b"\xef\xbb\xbfMIDI = 17\n"
                    b"   midi=300\n"
                    b"\tDIGI = 5\n"
                    b"; " + b"-" * 77 + b"DIGI = 1\n"
                    b"DIGI volume 99\n")
        echo = "MIDI volume: 17\nMIDI volume: 255\nDIGI volume: 5\nDIGI volume:"
        with h.GameFolder(files={"kirr.ini": settings}) as folder:
            status, output = h.play_and_close(folder)
            self.assertEqual(status, 0, output)
            self.assertTrue(output.startswith(h.START_BANNER + echo), output)
            self.check_farewell(output[len(h.START_BANNER + echo):])
            self.assertEqual(folder.read("kirr.ini"), WRITTEN % (255, 5))

    def test_no_settings_file_gives_the_defaults(self):
        with h.GameFolder() as folder:
            status, output = h.play_and_close(folder)
            self.assertEqual(status, 0, output)
            self.assertTrue(output.startswith(h.START_BANNER), output)
            self.check_farewell(output[len(h.START_BANNER):])
            self.assertEqual(folder.read("kirr.ini"), WRITTEN % (220, 220))

    def test_settings_that_cannot_be_written_are_skipped_silently(self):
        # A folder in place of the file cannot be opened for writing by anyone.
        with h.GameFolder() as folder:
            os.mkdir(folder.file("kirr.ini"))
            folder.write("kirr.ini/keep", "MIDI = 1\n")
            status, output = h.play_and_close(folder)
            self.assertEqual(status, 0, output)
            self.assertTrue(output.startswith(h.START_BANNER), output)
            self.check_farewell(output[len(h.START_BANNER):])
            self.assertTrue(os.path.isdir(folder.file("kirr.ini")))
            self.assertEqual(os.listdir(folder.file("kirr.ini")), ["keep"])

    def test_read_only_settings_file_is_left_untouched(self):
        # File and folder without write permission; root ignores permissions,
        # so as root the game runs as an unprivileged user.
        settings = "MIDI = 40\nDIGI = 50\n"
        with h.GameFolder(files={"kirr.ini": settings}) as folder:
            os.chmod(folder.file("kirr.ini"), stat.S_IRUSR | stat.S_IRGRP | stat.S_IROTH)
            os.chmod(folder.path, 0o555)
            status, output = h.play_and_close(folder, user=h.unprivileged_user())
            self.assertEqual(status, 0, output)
            echo = "MIDI volume: 40\nDIGI volume: 50\n"
            self.assertTrue(output.startswith(h.START_BANNER + echo), output)
            self.check_farewell(output[len(h.START_BANNER + echo):])
            self.assertEqual(folder.read("kirr.ini"), settings)


class VolumesOutOfRange(unittest.TestCase):
    def test_shown_stepped_and_written_within_the_options_range(self):
        # From 3,000,000 up the menu's music fade would overflow on the way
        # in; the sanitizer build stops there if it does.
        cases = [
            ("huge and negative", "MIDI = 99999999999999999999\nDIGI = -100\n", 255, 0),
            ("past the fade's reach", "MIDI = 3000000\nDIGI = 256\n", 255, 255),
        ]
        for name, settings, midi, digi in cases:
            with self.subTest(name), play.Session(files={"kirr.ini": settings}) as session:
                session.wait_menu()
                session.press("o")
                session.wait_screen(lambda i: play.options_band_shown(i, midi, digi),
                                    "the band at MIDI %d, DIGI %d" % (midi, digi))
                # One step down from the top, one up from the bottom.
                session.press("minus" if midi == 255 else "equal")
                session.press("period" if digi == 0 else "comma")
                midi, digi = midi - 5 if midi == 255 else midi + 5, digi + 5 if digi == 0 else digi - 5
                session.wait_screen(lambda i: play.options_band_shown(i, midi, digi),
                                    "the band at MIDI %d, DIGI %d" % (midi, digi))
                session.press("q")
                self.assertEqual(session.game.wait(), 0, session.game.output())
                self.assertEqual(session.folder.read("kirr.ini"), WRITTEN % (midi, digi))


class FatalExitLater(unittest.TestCase):
    def test_a_missing_character_file_keeps_the_settings_changed_before(self):
        # Player 2 takes Rkirr (one step right), whose rkirr2.dat is missing;
        # before that the music goes up a step and the level to Easy.
        others = [name for name in h.DATA_FILES if name != "rkirr2.dat"]
        with play.Session(data_files=others, files={"kirr.ini": "MIDI = 40\nDIGI = 50\n"}) as session:
            session.wait_menu()
            session.press("o")
            session.wait_screen(lambda i: play.options_band_shown(i, 40, 50), "the options band")
            session.press("equal")
            session.press("c")
            session.wait_screen(lambda i: play.options_band_shown(i, 45, 50, "Easy"), "the band changed")
            session.press("Escape")
            session.wait_menu()
            session.choose_two_characters()
            status = session.game.wait()
            output = session.game.output()
            self.assertEqual(status, 5, output)
            self.assertTrue(output.endswith("\nCannot load character\n"), output)
            self.assertEqual(session.folder.read("kirr.ini"), WRITTEN % (45, 50) + "\nComputer = 1")


if __name__ == "__main__":
    unittest.main(verbosity=2)
