# SPDX-License-Identifier: GPL-3.0-or-later
"""Without any X display: the console parts still work, and a normal start
ends with the graphics-mode message instead of crashing."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness as h  # noqa: E402

from greeting_pages import PAGE_LINES, PageChecks, split_pages  # noqa: E402


class NoDisplay(unittest.TestCase, PageChecks):
    def test_usage_request(self):
        with h.GameFolder() as folder:
            status, output = h.run_game(folder, ["?"])
        self.assertEqual(output, h.USAGE)
        self.assertEqual(status, 5)

    def test_normal_start_ends_at_the_graphics_mode(self):
        settings = "MIDI = 12\nDIGI = 34\n"
        cases = [
            ("no arguments", [], {}, ""),
            ("no sound", ["!"], {}, h.NO_SOUND),
            ("with settings", [], {"kirr.ini": settings}, "MIDI volume: 12\nDIGI volume: 34\n"),
        ]
        for name, args, files, before in cases:
            with self.subTest(name), h.GameFolder(files=files) as folder:
                status, output = h.run_game(folder, args)
                self.assertEqual(output, h.START_BANNER + before + h.NO_GRAPHICS)
                self.assertEqual(status, 5)
                self.assertEqual(folder.read("kirr.ini") if folder.exists("kirr.ini") else None,
                                 files.get("kirr.ini"), "a fatal exit touched kirr.ini")
                self.assertFalse(folder.exists("kirr_pic.pcx"))

    def test_greeting_without_terminal(self):
        with h.GameFolder(data_files=[]) as folder:
            status, output = h.run_game(folder, ["-greet"])
        self.assertEqual(status, 0, output)
        self.assertTrue(output.startswith(h.START_BANNER), output)
        for number, page in enumerate(split_pages(output[len(h.START_BANNER):]), 1):
            self.check_page(number, page)

    def test_greeting_on_a_terminal_waits_for_keys(self):
        banner_lines = h.START_BANNER.count("\n")
        with h.GameFolder(data_files=[]) as folder, \
                h.Terminal(folder, ["-greet"]) as terminal:
            for page in (1, 2):
                seen = terminal.wait_lines(banner_lines + sum(PAGE_LINES[:page]))
                self.assertEqual(seen.count("\n"), banner_lines + sum(PAGE_LINES[:page]), seen)
                self.assertTrue(terminal.running(), "no wait after page %d" % page)
                terminal.type("\r")
            self.assertEqual(terminal.wait(), 0)
            self.assertEqual(terminal.raw_output().count("\n"), banner_lines + sum(PAGE_LINES))
            self.assertEqual(terminal.settings(), terminal.settings_before,
                             "the terminal settings were not restored")


if __name__ == "__main__":
    unittest.main(verbosity=2)
