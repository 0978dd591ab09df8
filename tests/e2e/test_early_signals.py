# SPDX-License-Identifier: GPL-3.0-or-later
"""SIGINT, SIGTERM, SIGHUP and SIGQUIT while the game starts, from the first moment
it can catch one (before the library is up) to its first menu: every run
ends through the normal exit with the settings kept, never on a signal,
never stuck in a handler, never with a core file.  bench/early_signals.py
makes the same runs 300 times and prints the figures."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import early_signals  # noqa: E402

RUNS = 48
# The start on a loaded machine reaches the menu in well under this.
LONGEST_DELAY = 0.6


class EarlySignals(unittest.TestCase):
    def test_quit_signals_during_the_start_give_a_normal_exit(self):
        runs = early_signals.signal_runs(RUNS, LONGEST_DELAY)
        faulty = [run.describe() for run in runs if run.faults()]
        self.assertEqual(faulty, [], "%d of %d runs did not end cleanly" % (len(faulty), len(runs)))


if __name__ == "__main__":
    unittest.main(verbosity=2)
