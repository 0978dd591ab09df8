# SPDX-License-Identifier: GPL-3.0-or-later
"""An installed copy: `cmake --install` into a fresh prefix puts the program,
its data and the desktop integration in their usual places, and the
installed game runs from another folder, finding its data and patches."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness as h  # noqa: E402
from installed_copy import (METAINFO, check_desktop_launch,  # noqa: E402
                            check_desktop_metadata, check_runs_from_another_folder,
                            files_below)

BUILD_DIR = os.path.dirname(h.GAME_DIR)

INSTALLED_FILES = (
    ["bin/kirr",
     "share/applications/kirr.desktop",
     "share/icons/hicolor/48x48/apps/kirr.png",
     "share/icons/hicolor/scalable/apps/kirr.svg",
     "share/metainfo/" + METAINFO,
     "share/man/man6/kirr.6"]
    + ["share/kirr/" + name for name in h.DATA_FILES])


class Installed(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.prefix = tempfile.mkdtemp(prefix="kirr_prefix_")
        result = subprocess.run(["cmake", "--install", BUILD_DIR, "--prefix", cls.prefix],
                                capture_output=True, text=True)
        if result.returncode != 0:
            raise AssertionError("cmake --install failed:\n" + result.stdout + result.stderr)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.prefix, ignore_errors=True)

    def test_files_land_in_their_usual_places(self):
        # Exactly these: the Debian package's layout stays out of a plain install.
        self.assertEqual(sorted(files_below(self.prefix)), sorted(INSTALLED_FILES))
        check_desktop_metadata(self, os.path.join(self.prefix, "share"))

    def test_installed_game_runs_from_another_folder(self):
        check_runs_from_another_folder(self, os.path.join(self.prefix, "bin", "kirr"))

    def test_desktop_launch_leaves_nothing_loose_in_the_home_folder(self):
        check_desktop_launch(self, os.path.join(self.prefix, "bin", "kirr"),
                             os.path.join(self.prefix, "share"))


if __name__ == "__main__":
    unittest.main(verbosity=2)
