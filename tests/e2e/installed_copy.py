# SPDX-License-Identifier: GPL-3.0-or-later
"""An installed copy of the game, started the way a player starts it: by its
path, from a folder of their own that holds none of the game's files."""

import os
import shutil
import subprocess
import tempfile
from xml.etree import ElementTree

import harness as h

METAINFO = "org.example.kirr.metainfo.xml"


def files_below(root):
    """Every file below root, as paths relative to it."""
    return [os.path.relpath(os.path.join(folder, name), root)
            for folder, _, names in os.walk(root) for name in names]


class ElsewhereFolder:
    """A plain working folder from which the installed program is started."""

    def __init__(self, program):
        self.program = program
        self.path = tempfile.mkdtemp(prefix="kirr_elsewhere_")

    def binary(self):
        return self.program

    def file(self, name):
        return os.path.join(self.path, name)


def check_runs_from_another_folder(test, program):
    """Starts program from an empty folder under Xvfb: it must find its data
    (the menu picture fades in, music and all), quit on the close button with
    status 0 and write kirr.ini into that folder, not beside itself."""
    folder = ElsewhereFolder(program)
    try:
        with h.Xvfb() as xvfb:
            with h.started_game(folder, ["!"], xvfb) as (game, _):
                # The menu picture's title art, faded in, fills the top of
                # the screen with many colours.
                xvfb.wait_screen(lambda image: len(image.colours(0, 0, 640, 117)) > 20,
                                 "the menu picture")
                xvfb.close_window()
                test.assertEqual(game.wait(), 0, game.output())
        test.assertTrue(os.path.isfile(folder.file("kirr.ini")),
                        "kirr.ini belongs in the folder the game was started from")
        test.assertFalse(os.path.exists(os.path.join(os.path.dirname(program), "kirr.ini")),
                         "kirr.ini was written beside the installed program")
    finally:
        shutil.rmtree(folder.path, ignore_errors=True)


def desktop_command(share):
    """The words of the desktop entry's Exec line."""
    with open(os.path.join(share, "applications", "kirr.desktop")) as entry:
        for line in entry:
            if line.startswith("Exec="):
                return line[len("Exec="):].split()
    raise AssertionError("no Exec line in the desktop entry")


def check_desktop_launch(test, program, share):
    """Starts program as the desktop menu does, with the words of the desktop
    entry, from the home folder: after the game quits, kirr.ini lies in
    ~/.local/share/kirr and nothing else was left in the home folder."""
    words = desktop_command(share)
    test.assertEqual(words[0], "kirr")
    folder = ElsewhereFolder(program)   # its folder serves as HOME too
    try:
        with h.Xvfb() as xvfb:
            with h.started_game(folder, words[1:] + ["!"], xvfb) as (game, _):
                xvfb.wait_screen(lambda image: len(image.colours(0, 0, 640, 117)) > 20,
                                 "the menu picture")
                xvfb.close_window()
                test.assertEqual(game.wait(), 0, game.output())
                test.assertEqual(game.errors().count("Kirr!:"), 0, game.errors())
        test.assertEqual(files_below(folder.path), [".local/share/kirr/kirr.ini"])
    finally:
        shutil.rmtree(folder.path, ignore_errors=True)


def check_desktop_metadata(test, share):
    """The desktop entry and the AppStream metainfo below share/ pass their
    validators and point at each other and at the program."""
    desktop = os.path.join(share, "applications", "kirr.desktop")
    with open(desktop) as f:
        entry = f.read()
    test.assertIn("Categories=Game;BoardGame;", entry)
    test.assertIn("Exec=kirr -home\n", entry)
    check = subprocess.run(["desktop-file-validate", desktop], capture_output=True, text=True)
    test.assertEqual(check.returncode, 0, check.stdout + check.stderr)

    metainfo = os.path.join(share, "metainfo", METAINFO)
    component = ElementTree.parse(metainfo).getroot()
    test.assertEqual(component.findtext("project_license"), "GPL-3.0-or-later")
    test.assertEqual(component.findtext("metadata_license"), "CC0-1.0")
    test.assertEqual(component.findtext("launchable"), os.path.basename(desktop))
    test.assertEqual(component.findtext("provides/binary"), "kirr")
    test.assertEqual(METAINFO, component.findtext("id") + ".metainfo.xml",
                     "a metainfo file is named after its component")
    check = subprocess.run(["appstreamcli", "validate", "--no-net", metainfo],
                           capture_output=True, text=True)
    test.assertEqual(check.returncode, 0, check.stdout + check.stderr)
