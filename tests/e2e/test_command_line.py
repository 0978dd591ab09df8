# SPDX-License-Identifier: GPL-3.0-or-later
"""The command line: the usage request, the no-sound switch and the greeting
switch, and arguments that are none of these."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness as h  # noqa: E402


def run_alone(args):
    """Runs the binary with no data beside it and no display: any run that
    gets past the command line ends at the missing images.dat."""
    with h.GameFolder(data_files=[]) as folder:
        return h.run_game(folder, args)


class UsageRequest(unittest.TestCase):
    def test_question_mark_first_prints_the_usage_and_nothing_else(self):
        for args in (["?"], ["?x"], ["??", "!"], ["?", "-greet"]):
            with self.subTest(args=args):
                status, output = run_alone(args)
                self.assertEqual(output, h.USAGE)
                self.assertEqual(status, 5)

    def test_question_mark_elsewhere_is_no_usage_request(self):
        cases = [
            (["-?"], h.START_BANNER + h.NO_IMAGES),
            (["/?"], h.START_BANNER + h.NO_IMAGES),
            (["x?"], h.START_BANNER + h.NO_IMAGES),
            (["!", "?"], h.START_BANNER + h.NO_SOUND + h.NO_IMAGES),
        ]
        for args, expected in cases:
            with self.subTest(args=args):
                status, output = run_alone(args)
                self.assertEqual(output, expected)
                self.assertEqual(status, 5)


class HelpAndVersion(unittest.TestCase):
    def test_help_lists_every_switch_one_line_each_and_exits_0(self):
        for args in (["--help"], ["!", "--help"], ["-window", "2", "--help"]):
            with self.subTest(args=args):
                status, output = run_alone(args)
                self.assertEqual(status, 0)
                lines = output.splitlines()
                for switch in ("?", "!", "-greet", "-window N", "-fullscreen", "-home", "-record FILE",
                               "-replay FILE", "-port N", "--help", "--version"):
                    named = [line for line in lines if line.split()[:len(switch.split())] == switch.split()]
                    self.assertEqual(len(named), 1, switch)
                self.assertNotIn("Initialize", output)

    def test_version_prints_the_version_and_exits_0(self):
        status, output = run_alone(["--version"])
        self.assertEqual((status, output), (0, "Kirr! 1.0\n"))

    def test_question_mark_still_wins_over_help(self):
        status, output = run_alone(["?", "--help"])
        self.assertEqual((status, output), (5, h.USAGE))


class NoSoundSwitch(unittest.TestCase):
    def test_every_argument_starting_with_a_bang_prints_no_sound(self):
        cases = [
            (["!"], 1),
            (["!x"], 1),
            (["a", "!!"], 1),
            (["!", "b", "!sound"], 2),
            (["x!"], 0),
        ]
        for args, count in cases:
            with self.subTest(args=args):
                status, output = run_alone(args)
                self.assertEqual(output, h.START_BANNER + h.NO_SOUND * count + h.NO_IMAGES)
                self.assertEqual(status, 5)


class GreetingSwitch(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        status, output = run_alone(["-greet"])
        assert status == 0, "plain -greet ended with status %s: %r" % (status, output)
        assert output.startswith(h.START_BANNER), "no start banner before the greeting: %r" % output
        cls.greeting = output[len(h.START_BANNER):]
        assert cls.greeting.count("\n") == 21 + 22 + 19, (
            "the greeting should be three pages of 21, 22 and 19 lines: %r" % cls.greeting)

    def test_arguments_before_the_greeting_are_handled_and_after_it_never(self):
        cases = [
            (["!", "-greet"], h.NO_SOUND),
            (["!", "!x", "-greet"], h.NO_SOUND * 2),
            (["-greet", "!"], ""),
            (["-greet", "?"], ""),
            (["other", "-greet", "-greet"], ""),
        ]
        for args, before in cases:
            with self.subTest(args=args):
                status, output = run_alone(args)
                self.assertEqual(output, h.START_BANNER + before + self.greeting)
                self.assertEqual(status, 0)

    def test_only_the_exact_lower_case_switch_counts(self):
        for args in (["-GREET"], ["-greetx"], ["-Greet"], ["greet"], ["-gree"], ["--greet"]):
            with self.subTest(args=args):
                status, output = run_alone(args)
                self.assertEqual(output, h.START_BANNER + h.NO_IMAGES)
                self.assertEqual(status, 5)

    def test_an_ignored_argument_starts_the_game_as_usual(self):
        with h.GameFolder() as folder:
            status, output = h.play_and_close(folder, ["-greetx", "-GREET", "/?"])
        self.assertEqual(status, 0, output)
        self.assertTrue(output.startswith(h.START_BANNER + h.FAREWELL_FIRST_LINES[0] + "\n"),
                        output)


class PortSwitch(unittest.TestCase):
    def test_an_unusable_port_is_refused_in_one_line(self):
        refused = ["0", "-1", "65536", "abc", "", "27712x", "5" * 5000, "\x1b[2J"]
        for value in refused:
            with self.subTest(value=value[:20]), h.GameFolder(data_files=[]) as folder:
                with h.Game(folder, ["-port", value]) as game:
                    status = game.wait()
                    self.assertEqual(status, 2)
                    shown = value if len(value) <= 60 else value[:60] + "..."
                    shown = shown.replace("\x1b", "\\x1b")
                    self.assertEqual(game.errors(),
                                     "kirr: -port: \"%s\" is not a port number from 1 to 65535\n" % shown)
                    self.assertEqual(game.output(), h.START_BANNER)
        with h.GameFolder(data_files=[]) as folder, h.Game(folder, ["!", "-port"]) as game:
            self.assertEqual(game.wait(), 2)
            self.assertEqual(game.errors(), "kirr: -port: a port number from 1 to 65535 is needed\n")

    def test_a_usable_port_goes_on_to_the_start(self):
        for value in ("1", "27712", "65535"):
            with self.subTest(value=value):
                status, output = run_alone(["-port", value])
                self.assertEqual(output, h.START_BANNER + h.NO_IMAGES)
                self.assertEqual(status, 5)


if __name__ == "__main__":
    unittest.main(verbosity=2)
