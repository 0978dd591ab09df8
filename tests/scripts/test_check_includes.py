# SPDX-License-Identifier: GPL-3.0-or-later
"""The layers include one way: scripts/check-includes passes the game's own
sources and refuses an include that climbs with "..", or that names a folder
whose library the including library does not link."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCE_ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
CHECK = os.path.join(SOURCE_ROOT, "scripts", "check-includes")


def run(root):
    return subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)


class TheGameSources(unittest.TestCase):
    def test_every_include_runs_down_the_layers(self):
        result = run(SOURCE_ROOT)
        self.assertEqual(result.returncode, 0, "includes against the layers:\n" + result.stdout + result.stderr)


# (file, line added at its top, what the check must name; None when the
# include is allowed)
PLANTED = [
    ("src/match/board.cpp", '#include "../frontend/main_menu.h"', "climbs with .."),
    ("src/match/board.cpp", '#include "frontend/main_menu.h"', "kirr_match does not link kirr_frontend"),
    ("src/present/display.cpp", '#include "session/settings.h"', "kirr_present does not link kirr_session"),
    ("src/rules/rules.cpp", "#include <present/allegro.h>", "kirr_rules does not link kirr_present"),
    ("src/net/link.cpp", '#include "fighters/fighters.h"', "kirr_net does not link kirr_fighters"),
    ("src/rules/rules.h", '#include "./../rules/board_hash.h"', "climbs with .."),
    # Below, directly or through another library: allowed.
    ("src/match/board.cpp", '#include "present/allegro.h"', None),
    ("src/shell/main.cpp", '#include "rules/rules.h"', None),
]


class PlantedIncludes(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="kirr_includes_")
        self.addCleanup(shutil.rmtree, self.root)
        shutil.copy(os.path.join(SOURCE_ROOT, "CMakeLists.txt"), self.root)
        shutil.copytree(os.path.join(SOURCE_ROOT, "src"), os.path.join(self.root, "src"))

    def plant(self, name, line):
        path = os.path.join(self.root, name)
        with open(path, encoding="utf-8") as f:
            text = f.read()
        with open(path, "w", encoding="utf-8") as f:
            f.write(line + "\n" + text)

    def test_each_planted_include_is_judged(self):
        for name, line, complaint in PLANTED:
            with self.subTest(file=name, include=line):
                self.setUp()
                self.plant(name, line)
                result = run(self.root)
                if complaint is None:
                    self.assertEqual(result.returncode, 0, result.stdout)
                else:
                    self.assertEqual(result.returncode, 1)
                    self.assertIn(name + ":1:", result.stdout)
                    self.assertIn(complaint, result.stdout)

    def test_a_folder_without_a_library_is_refused(self):
        os.mkdir(os.path.join(self.root, "src", "stray"))
        result = run(self.root)
        self.assertEqual(result.returncode, 1)
        self.assertIn("src/stray", result.stdout)


if __name__ == "__main__":
    unittest.main()
