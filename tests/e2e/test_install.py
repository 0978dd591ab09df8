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

BUILD_DIR = os.path.dirname(h.GAME_DIR)

INSTALLED_FILES = (
    ["bin/kirr",
     "share/applications/kirr.desktop",
     "share/icons/hicolor/48x48/apps/kirr.png",
     "share/icons/hicolor/scalable/apps/kirr.svg",
     "share/metainfo/kirr.metainfo.xml",
     "share/man/man6/kirr.6"]
    + ["share/kirr/" + name for name in h.DATA_FILES])


class ElsewhereFolder:
    """A plain working folder from which the installed program is started."""

    def __init__(self, program):
        self.program = program
        self.path = tempfile.mkdtemp(prefix="kirr_elsewhere_")

    def binary(self):
        return self.program

    def file(self, name):
        return os.path.join(self.path, name)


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
        for name in INSTALLED_FILES:
            with self.subTest(name):
                self.assertTrue(os.path.isfile(os.path.join(self.prefix, name)), name)
        with open(os.path.join(self.prefix, "share/applications/kirr.desktop")) as desktop:
            entry = desktop.read()
        self.assertIn("Categories=Game;BoardGame;", entry)
        self.assertIn("Exec=kirr", entry)
        if shutil.which("desktop-file-validate"):
            check = subprocess.run(["desktop-file-validate",
                                    os.path.join(self.prefix, "share/applications/kirr.desktop")],
                                   capture_output=True, text=True)
            self.assertEqual(check.returncode, 0, check.stdout + check.stderr)

    def test_installed_game_runs_from_another_folder(self):
        folder = ElsewhereFolder(os.path.join(self.prefix, "bin", "kirr"))
        try:
            with h.Xvfb() as xvfb:
                with h.started_game(folder, ["!"], xvfb) as (game, _):
                    # The menu picture's title art, faded in, fills the top
                    # of the screen with many colours.
                    xvfb.wait_screen(lambda image: len(image.colours(0, 0, 640, 117)) > 20,
                                     "the menu picture")
                    xvfb.close_window()
                    self.assertEqual(game.wait(), 0)
            self.assertTrue(os.path.isfile(folder.file("kirr.ini")),
                            "kirr.ini belongs in the folder the game was started from")
        finally:
            shutil.rmtree(folder.path, ignore_errors=True)


if __name__ == "__main__":
    unittest.main(verbosity=2)
