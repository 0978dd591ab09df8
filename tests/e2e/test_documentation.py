# SPDX-License-Identifier: GPL-3.0-or-later
"""The manual page and the README against the game: the manual formats
without a warning, its OPTIONS are the switches the game takes, both name
the keys F11 and Alt+Enter, the C key of the options band and the mouse,
and every line the real game writes into kirr.ini is described in both."""

import os
import re
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness as h  # noqa: E402
import play  # noqa: E402

MANUAL = os.path.join(h.REPO, "data", "kirr.6")
README = os.path.join(h.REPO, "README.md")

# The switches the command line takes.
SWITCHES = ["?", "!", "-greet", "-window", "-fullscreen", "-home", "-record", "-replay", "-port", "--help",
            "--version"]


def rendered_manual():
    """The manual page as plain text, and groff's warnings."""
    result = subprocess.run(["groff", "-man", "-Tascii", "-ww", "-rLL=1000n", "-rHY=0",
                             "-P-c", "-P-b", "-P-u", MANUAL],
                            capture_output=True, text=True, env={"PATH": os.environ.get("PATH", "/usr/bin:/bin"),
                                                                 "LC_ALL": "C"})
    if result.returncode != 0:
        raise AssertionError("groff failed: " + result.stderr)
    return result.stdout, result.stderr


def section(text, title):
    """The text of one section of the rendered manual (its heading starts a
    line, the next heading ends it), joined into one line of words."""
    lines = text.splitlines()
    start = lines.index(title) + 1
    end = next((i for i in range(start, len(lines)) if lines[i] and not lines[i][0].isspace()),
               len(lines))
    return lines[start:end]


def words(lines):
    return " ".join(" ".join(lines).split())


def setting_names_written():
    """The names of the lines the real game writes into kirr.ini after the
    computer's level is changed with C and full screen is chosen with F11."""
    with play.Session(screen=(1280, 960)) as session:
        session.wait_menu()
        session.press("o")
        session.wait_screen(lambda i: play.options_band_shown(i, 220, 220), "the options band")
        session.press("c")
        session.wait_screen(lambda i: play.options_band_shown(i, 220, 220, "Easy"), "the level stepped")
        session.press("Escape")
        session.wait_menu()
        session.press("F11")
        session.xvfb.wait_window_size(session.window, 1280, 960)
        session.press("q")
        if session.game.wait() != 0:
            raise AssertionError("the game did not quit: " + session.game.output())
        written = session.folder.read("kirr.ini")
    return [line.split("=")[0].strip() for line in written.splitlines() if "=" in line]


class Manual(unittest.TestCase):
    def test_formats_without_warnings_and_lists_every_switch(self):
        text, warnings = rendered_manual()
        self.assertEqual(warnings, "")
        options = section(text, "OPTIONS")
        listed = [line.split()[0] for line in options if line.startswith("       ") and
                  not line.startswith("        ") and line.strip()]
        self.assertEqual(listed, SWITCHES, "the OPTIONS section lists the switches the game takes")
        synopsis = words(section(text, "SYNOPSIS"))
        for switch in SWITCHES:
            self.assertIn("[%s" % switch, synopsis)

    def test_names_the_display_keys_the_level_key_and_the_mouse(self):
        text, _ = rendered_manual()
        keys = words(section(text, "KEYS"))
        self.assertIn("F11, Alt+Enter", keys)
        self.assertRegex(keys, r"\bC steps the computer's level")
        self.assertIn("left button drops a piece", words(section(text, "MOUSE")))


class Readme(unittest.TestCase):
    def test_names_the_switches_the_display_keys_and_the_mouse(self):
        with open(README) as source:
            text = " ".join(source.read().split())
        for phrase in ("`kirr -window N`", "`kirr -fullscreen`", "| F11 or Alt+Enter |",
                       "C the computer's level", "The mouse plays too"):
            self.assertIn(phrase, text)


class SettingsLines(unittest.TestCase):
    def test_every_line_the_game_writes_is_described(self):
        names = setting_names_written()
        self.assertEqual(names, ["MIDI", "DIGI", "Computer", "Window"])
        text, _ = rendered_manual()
        files = words(section(text, "FILES"))
        with open(README) as source:
            readme = source.read()
        for name in names:
            self.assertRegex(files, r"\b%s = " % name, "the manual's FILES section describes %s" % name)
            self.assertIn("| `%s = " % name, readme, "the README's table of kirr.ini lines has %s" % name)
        self.assertIn("Window = full [N]", files)


if __name__ == "__main__":
    unittest.main(verbosity=2)
