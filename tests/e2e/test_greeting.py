# SPDX-License-Identifier: GPL-3.0-or-later
"""The console greeting ("-greet"): three pages with a key press between them
on a terminal, all at once without one; no game, no settings file."""

import os
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness as h  # noqa: E402
from greeting_pages import PAGE_LINES, PageChecks, split_pages  # noqa: E402


def greeting_without_terminal(stdin=subprocess.DEVNULL, display=None, files=None):
    with h.GameFolder(data_files=[], files=files) as folder:
        status, output = h.run_game(folder, ["-greet"], display=display, stdin=stdin)
        ini = folder.read("kirr.ini") if folder.exists("kirr.ini") else None
    return status, output, ini


class GreetingOnATerminal(unittest.TestCase, PageChecks):
    def test_a_key_between_pages_and_the_terminal_restored(self):
        with h.Xvfb() as xvfb, h.GameFolder(data_files=[]) as folder, \
                h.Terminal(folder, ["-greet"], display=xvfb) as terminal:
            banner_lines = h.START_BANNER.count("\n")
            seen = terminal.wait_lines(banner_lines + PAGE_LINES[0])
            self.assertTrue(terminal.running(), "the game ended without waiting for a key: %r"
                            % seen)
            self.assertIsNone(xvfb.window(), "the greeting opened a game window")
            page_one = seen.replace("\r\n", "\n")
            self.assertTrue(page_one.startswith(h.START_BANNER), page_one)
            self.check_page(1, page_one[len(h.START_BANNER):])

            terminal.type(" ")
            seen = terminal.wait_lines(banner_lines + sum(PAGE_LINES[:2]))
            self.assertTrue(terminal.running(), "the game ended after page 2 without waiting")
            self.check_page(2, seen.replace("\r\n", "\n")[len(page_one):])

            # Two keys at once at the last wait: both are used up, none is
            # left over for the shell.
            terminal.type("ab")
            status = terminal.wait()
            everything = terminal.raw_output()
            self.assertEqual(status, 0)
            self.assertEqual(terminal.unread_input(), 0, "typed keys left on the terminal")
            self.assertEqual(terminal.settings(), terminal.settings_before,
                             "the terminal settings were not restored")

        text = everything.replace("\r\n", "\n")
        self.assertNotIn("\r", text, "stray carriage returns on the terminal")
        self.assertEqual(everything.count("\n"), everything.count("\r\n"),
                         "some lines did not start at the left margin")
        _, plain, _ = greeting_without_terminal()
        self.assertEqual(text, plain, "the terminal shows other text than a plain run "
                                      "(typed keys echoed?)")

    def test_several_keys_at_once_turn_one_page(self):
        banner_lines = h.START_BANNER.count("\n")
        with h.GameFolder(data_files=[]) as folder, \
                h.Terminal(folder, ["-greet"]) as terminal:
            terminal.wait_lines(banner_lines + PAGE_LINES[0])
            terminal.type("xyz")
            seen = terminal.wait_lines(banner_lines + sum(PAGE_LINES[:2]), settle=1.0)
            self.assertTrue(terminal.running(), "three keys went beyond page 2: %r" % seen)
            self.assertEqual(seen.count("\n"), banner_lines + sum(PAGE_LINES[:2]), seen)
            terminal.type("q")
            self.assertEqual(terminal.wait(), 0)


class GreetingWithoutATerminal(unittest.TestCase, PageChecks):
    def test_all_pages_at_once_whatever_stdin_is(self):
        with tempfile.TemporaryFile() as typed:
            typed.write(b"\n\n\n")
            typed.seek(0)
            reader, writer = os.pipe()       # a pipe that stays open and empty
            try:
                for name, stdin in (("/dev/null", subprocess.DEVNULL),
                                    ("a file", typed),
                                    ("an open empty pipe", reader)):
                    with self.subTest(stdin=name):
                        status, output, _ = greeting_without_terminal(stdin=stdin)
                        self.assertEqual(status, 0, output)
                        self.assertTrue(output.startswith(h.START_BANNER), output)
                        for number, page in enumerate(split_pages(output[len(h.START_BANNER):]), 1):
                            self.check_page(number, page)
            finally:
                os.close(reader)
                os.close(writer)

    def test_settings_file_neither_read_nor_written(self):
        settings = "MIDI = 1\nDIGI = 2\n"
        for files in ({}, {"kirr.ini": settings}):
            with self.subTest(files=files):
                status, output, ini = greeting_without_terminal(files=files)
                self.assertEqual(status, 0)
                self.assertNotIn("MIDI volume:", output)
                self.assertNotIn("DIGI volume:", output)
                self.assertEqual(ini, files.get("kirr.ini"))


if __name__ == "__main__":
    unittest.main(verbosity=2)
