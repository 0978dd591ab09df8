# SPDX-License-Identifier: GPL-3.0-or-later
"""The settings file kirr.ini: how start-up reads and echoes it, how the
normal exit (here through the window's close button) rewrites it, and the
farewell banner."""

import os
import stat
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness as h  # noqa: E402

WRITTEN = "; Automatically Generated file - Will be overwritten\n\nMIDI = %d\nDIGI = %d\n; EOF"


def echo_of(settings):
    """What start-up prints for this kirr.ini, read by a binary with no data
    beside it and no display (so nothing but the echo lies between the start
    banner and the images.dat message)."""
    with h.GameFolder(data_files=[], files={"kirr.ini": settings}) as folder:
        status, output = h.run_game(folder)
    if status != 5 or not output.startswith(h.START_BANNER) or not output.endswith(h.NO_IMAGES):
        raise AssertionError("unexpected run (status %s): %r" % (status, output))
    return output[len(h.START_BANNER):-len(h.NO_IMAGES)]


class SettingsEcho(unittest.TestCase):
    def test_each_line_is_read_by_its_first_letter_and_first_equals_sign(self):
        long_comment = "; " + "a" * 77            # exactly one 79-character read
        cases = [
            ("as written by the game", WRITTEN % (200, 150), "MIDI volume: 200\nDIGI volume: 150\n"),
            ("leading spaces, lower case, no blanks", "   midi=42\n", "MIDI volume: 42\n"),
            ("tab before the key", "\tMIDI = 10\nDIGI = 5\n", "DIGI volume: 5\n"),
            ("only the first letter counts", "Music = 7\ndog=8\n", "MIDI volume: 7\nDIGI volume: 8\n"),
            ("no equals sign leaves the label", "MIDI 100\nDIGI = 7\n", "MIDI volume:DIGI volume: 7\n"),
            ("no digits give 0", "MIDI = loud\n", "MIDI volume: 0\n"),
            ("atoi rules", "DIGI =  -12xyz\nMIDI=+9 \n", "DIGI volume: -12\nMIDI volume: 9\n"),
            ("out of range kept", "MIDI = 300\nDIGI = 99999\n", "MIDI volume: 300\nDIGI volume: 99999\n"),
            ("two settings on one line", "MIDI = 1 DIGI = 2\n", "MIDI volume: 1\n"),
            ("every line echoes", "MIDI = 1\nMIDI = 2\n", "MIDI volume: 1\nMIDI volume: 2\n"),
            ("comments and blank lines", "; MIDI = 5\n\n  \n=4\nXMIDI=3\n", ""),
            ("carriage returns", "MIDI = 77\r\nDIGI = 66\r\n", "MIDI volume: 77\nDIGI volume: 66\n"),
            ("last line without a line break", "DIGI = 33", "DIGI volume: 33\n"),
            ("key letter at the very end", "MIDI = 1\n  d", "MIDI volume: 1\nDIGI volume:"),
            ("a long line is read in pieces", long_comment + "MIDI = 9\n", "MIDI volume: 9\n"),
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

    def test_close_button_keeps_odd_values_and_rewrites_the_file(self):
        settings = ("; my settings\n"
                    "MIDI = 17\n"
                    "   midi=300\n"
                    "\tDIGI = 5\n"
                    "DIGI volume 99\n")
        echo = "MIDI volume: 17\nMIDI volume: 300\nDIGI volume:"
        with h.GameFolder(files={"kirr.ini": settings}) as folder:
            status, output = h.play_and_close(folder)
            self.assertEqual(status, 0, output)
            self.assertTrue(output.startswith(h.START_BANNER + echo), output)
            self.check_farewell(output[len(h.START_BANNER + echo):])
            self.assertEqual(folder.read("kirr.ini"), WRITTEN % (300, 220))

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


if __name__ == "__main__":
    unittest.main(verbosity=2)
