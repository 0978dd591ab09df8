# SPDX-License-Identifier: GPL-3.0-or-later
"""-home: the switch the desktop entry starts the game with.  The game's
files then live in its own folder, $XDG_DATA_HOME/kirr or
~/.local/share/kirr, made for the user alone when missing; when that folder
cannot be used, one line on standard error says why and the current folder
serves, as it does without the switch."""

import contextlib
import os
import shutil
import stat
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness as h  # noqa: E402
import play  # noqa: E402

SETTINGS = "MIDI = 40\nDIGI = 50\n"
SETTINGS_ECHO = "MIDI volume: 40\nDIGI volume: 50\n"
WRITTEN = "; Automatically Generated file - Will be overwritten\n\nMIDI = 40\nDIGI = 50\n; EOF"
# A settings file in the current folder that -home must neither read nor
# touch.
DECOY = "MIDI = 1\nDIGI = 2\n"
STAYING = "Kirr!: the files stay in the current folder: "


def game_messages(errors):
    return [line for line in errors.splitlines() if line.startswith("Kirr!:")]


@contextlib.contextmanager
def user_folders():
    """A throw-away root holding an empty home folder, `home`."""
    root = tempfile.mkdtemp(prefix="kirr_user_")
    try:
        os.mkdir(os.path.join(root, "home"))
        yield root
    finally:
        shutil.rmtree(root, ignore_errors=True)


def mode(path):
    return stat.S_IMODE(os.stat(path).st_mode)


def files_below(root):
    return sorted(os.path.relpath(os.path.join(folder, name), root)
                  for folder, folders, names in os.walk(root) for name in names + folders)


class HomeSwitch(unittest.TestCase):
    def test_files_go_to_the_games_own_folder_or_a_line_says_why_not(self):
        # (case, -home given, environment from the root, the folder that
        # must hold kirr.ini relative to the root or None for the current
        # folder, the game's lines on stderr)
        home = lambda root: os.path.join(root, "home")  # noqa: E731
        cases = [
            ("XDG_DATA_HOME set", True,
             lambda root: {"XDG_DATA_HOME": os.path.join(root, "data"), "HOME": home(root)},
             "data/kirr", lambda root: []),
            ("XDG_DATA_HOME unset", True,
             lambda root: {"XDG_DATA_HOME": None, "HOME": home(root)},
             "home/.local/share/kirr", lambda root: []),
            ("XDG_DATA_HOME empty", True,
             lambda root: {"XDG_DATA_HOME": "", "HOME": home(root)},
             "home/.local/share/kirr", lambda root: []),
            ("XDG_DATA_HOME relative, so ignored", True,
             lambda root: {"XDG_DATA_HOME": "data", "HOME": home(root)},
             "home/.local/share/kirr",
             lambda root: ["Kirr!: XDG_DATA_HOME is not an absolute path (data), so the files go to "
                           + os.path.join(root, "home/.local/share/kirr")]),
            ("XDG_DATA_HOME a file", True,
             lambda root: {"XDG_DATA_HOME": os.path.join(root, "a_file"), "HOME": home(root)},
             None, lambda root: [STAYING + os.path.join(root, "a_file/kirr") + ": Not a directory"]),
            ("no HOME", True,
             lambda root: {"XDG_DATA_HOME": None, "HOME": None},
             None, lambda root: [STAYING + "HOME is not set"]),
            ("without the switch", False,
             lambda root: {"XDG_DATA_HOME": os.path.join(root, "data"), "HOME": home(root)},
             None, lambda root: []),
        ]
        for case, switch, environment, folder_name, lines in cases:
            with self.subTest(case), user_folders() as root, \
                    h.GameFolder(files={"kirr.ini": DECOY}) as current:
                with open(os.path.join(root, "a_file"), "w") as out:
                    out.write("not a folder\n")
                where = current.path if folder_name is None else os.path.join(root, folder_name)
                if folder_name is not None:
                    # A settings file already there is read from there.
                    os.makedirs(where)
                    with open(os.path.join(where, "kirr.ini"), "w") as out:
                        out.write(SETTINGS)
                else:
                    current.write("kirr.ini", SETTINGS)
                args = ["!", "-home"] if switch else ["!"]
                status, output, errors = h.play_and_close(current, args, env=environment(root),
                                                          with_errors=True)
                self.assertEqual(status, 0, output)
                self.assertIn(SETTINGS_ECHO, output)
                self.assertEqual(game_messages(errors), lines(root))
                with open(os.path.join(where, "kirr.ini")) as source:
                    self.assertEqual(source.read(), WRITTEN)
                if folder_name is not None:
                    self.assertEqual(current.read("kirr.ini"), DECOY)
                    self.assertEqual(files_below(os.path.dirname(where)), ["kirr", "kirr/kirr.ini"])
                else:
                    self.assertEqual(files_below(root), ["a_file", "home"], "nothing made")

    def test_missing_folders_are_made_for_the_user_alone_and_hold_the_screenshot(self):
        with user_folders() as root:
            home = os.path.join(root, "home")
            own = os.path.join(home, ".local/share/kirr")
            with play.Session(args=("!", "-home"), env={"XDG_DATA_HOME": None, "HOME": home}) as session:
                session.wait_menu()
                self.assertEqual(files_below(home), [".local", ".local/share", ".local/share/kirr"])
                for folder in (".local", ".local/share", ".local/share/kirr"):
                    self.assertEqual(mode(os.path.join(home, folder)), 0o700, folder)
                session.start_two_player_match()
                picture = os.path.join(own, "kirr_pic.pcx")
                with session.xvfb.holding("F1"):
                    h.wait_for(lambda: os.path.exists(picture), 10, "kirr_pic.pcx in " + own)
                session.xvfb.close_window()
                self.assertEqual(session.game.wait(), 0, session.game.output())
                self.assertEqual(game_messages(session.game.errors()), [])
                shot = h.Pcx.read(picture)
                self.assertEqual((shot.width, shot.height), (640, 480))
                self.assertFalse(session.folder.exists("kirr.ini"))
                self.assertFalse(session.folder.exists("kirr_pic.pcx"))
                self.assertEqual(files_below(home), [".local", ".local/share", ".local/share/kirr",
                                                     ".local/share/kirr/kirr.ini",
                                                     ".local/share/kirr/kirr_pic.pcx"])

    def test_the_usage_request_makes_no_folder(self):
        with user_folders() as root, h.GameFolder(data_files=[]) as current:
            home = os.path.join(root, "home")
            env = {"XDG_DATA_HOME": None, "HOME": home}
            self.assertEqual(h.run_game(current, ["?", "-home"], env=env), (5, h.USAGE))
            self.assertEqual(files_below(home), [])
            # A run that gets past the command line makes it before the
            # settings are read, even one that then stops at the missing
            # images.dat.
            status, output = h.run_game(current, ["-home"], env=env)
            self.assertEqual((status, output), (5, h.START_BANNER + h.NO_IMAGES))
            self.assertEqual(files_below(home), [".local", ".local/share", ".local/share/kirr"])


if __name__ == "__main__":
    unittest.main(verbosity=2)
