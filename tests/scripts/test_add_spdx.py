# SPDX-License-Identifier: GPL-3.0-or-later
"""The licence line at the top of every source file: the project carries it
everywhere, and scripts/add-spdx puts it in the right place, in the right
comment style, only where it is missing."""

import os
import shutil
import stat
import subprocess
import sys
import tempfile
import unittest

SOURCE_ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ADD_SPDX = os.path.join(SOURCE_ROOT, "scripts", "add-spdx")
LINE = "SPDX-License-Identifier: GPL-3.0-or-later"


def run(*arguments):
    return subprocess.run([sys.executable, ADD_SPDX] + list(arguments),
                          capture_output=True, text=True)


class EverySourceFile(unittest.TestCase):
    def test_every_source_file_carries_the_licence_line(self):
        result = run("--check", SOURCE_ROOT)
        self.assertEqual(result.returncode, 0,
                         "source files without the licence line (scripts/add-spdx adds it):\n"
                         + result.stdout + result.stderr)


# (path, text before, text after); None after means the file is not a source
# file and stays as it is.
FIXTURE = [
    ("src/board/board.cpp", "#include \"board.h\"\n",
     "// " + LINE + "\n#include \"board.h\"\n"),
    ("src/board/board.h", "#pragma once\n", "// " + LINE + "\n#pragma once\n"),
    ("tests/e2e/x_grab.c", "int main(void) { return 0; }\n",
     "// " + LINE + "\nint main(void) { return 0; }\n"),
    ("tests/e2e/test_menu.py", '"""Docstring."""\n',
     "# " + LINE + '\n"""Docstring."""\n'),
    ("scripts/review-data", "#!/bin/sh\n# Builds.\nset -eu\n",
     "#!/bin/sh\n# " + LINE + "\n# Builds.\nset -eu\n"),
    ("scripts/screenshots", "#!/usr/bin/env python3\n# -*- coding: utf-8 -*-\nx = 1\n",
     "#!/usr/bin/env python3\n# -*- coding: utf-8 -*-\n# " + LINE + "\nx = 1\n"),
    ("scripts/setup.sh", "set -eu", "# " + LINE + "\nset -eu"),
    ("run-tests", "#!/bin/sh", "#!/bin/sh\n# " + LINE + "\n"),
    ("CMakeLists.txt", "project(kirr)\r\n", "# " + LINE + "\r\nproject(kirr)\r\n"),
    ("tests/sanitize/defaults.cmake", "", "# " + LINE + "\n"),
    (".ci/run", "#!/bin/sh\n./run-tests\n", "#!/bin/sh\n# " + LINE + "\n./run-tests\n"),
    ("tools/fonts/font.cpp", "#include <x>\n// " + LINE + " (already)\n",
     "#include <x>\n// " + LINE + " (already)\n"),
    # Not sources: data, documents, lists, and files outside the source folders.
    ("scripts/packages.txt", "cmake\n", None),
    ("tests/sanitize/lsan.supp", "leak:x\n", None),
    ("fuzz/corpus/fuzz_settings/odd_lines.ini", "MIDI = 1\n", None),
    ("data/kirr.desktop", "[Desktop Entry]\n", None),
    ("docs/notes.py", "x = 1\n", None),
    ("README.md", "# Kirr!\n", None),
    ("tools/music/readme", "no script\n", None),
    ("build/game/generated.cpp", "int x;\n", None),
]


class AddSpdx(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="kirr_spdx_")
        for path, before, _ in FIXTURE:
            full = os.path.join(self.root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", newline="") as f:
                f.write(before)
        os.chmod(os.path.join(self.root, "run-tests"), 0o755)

    def tearDown(self):
        shutil.rmtree(self.root, ignore_errors=True)

    def read(self, path):
        with open(os.path.join(self.root, path), newline="") as f:
            return f.read()

    def test_check_names_every_file_without_the_line_and_changes_none(self):
        result = run("--check", self.root)
        self.assertEqual(result.returncode, 1)
        named = sorted(line.split(": ", 1)[1] for line in result.stdout.splitlines())
        expected = sorted(path for path, before, after in FIXTURE
                          if after is not None and after != before)
        self.assertEqual(named, expected)
        for path, before, _ in FIXTURE:
            self.assertEqual(self.read(path), before, path)

    def test_adds_the_line_in_each_files_style_once(self):
        self.assertEqual(run(self.root).returncode, 0)
        for path, before, after in FIXTURE:
            with self.subTest(path):
                self.assertEqual(self.read(path), before if after is None else after)
        self.assertTrue(os.stat(os.path.join(self.root, "run-tests")).st_mode & stat.S_IXUSR,
                        "a script must stay executable")
        # A second run finds nothing to do and changes nothing.
        again = run(self.root)
        self.assertEqual(again.stdout, "")
        for path, before, after in FIXTURE:
            self.assertEqual(self.read(path), before if after is None else after, path)
        self.assertEqual(run("--check", self.root).returncode, 0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
