# SPDX-License-Identifier: GPL-3.0-or-later
"""The folder the game starts in may be shared, downloaded or careless, and
the game may run as root: links, FIFOs and devices under its own names, a
full disk, a settings file it may not read, a write cut short.  It writes
nothing but kirr.ini and kirr_pic.pcx, never through a link, never blocks
on a name, never loses the player's settings and leaves no litter."""

import contextlib
import os
import resource
import shutil
import signal
import stat
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness as h  # noqa: E402
import play  # noqa: E402

WRITTEN = "; Automatically Generated file - Will be overwritten\n\nMIDI = %d\nDIGI = %d\n; EOF"
SETTINGS = "MIDI = 40\nDIGI = 50\n"
SETTINGS_ECHO = "MIDI volume: 40\nDIGI volume: 50\n"
PRECIOUS = "a user's own file, not the game's\n"
GAME_NAMES = ("kirr.ini", "kirr_pic.pcx")
# A settings file is read this far and no further.
READ_LIMIT = 64 * 1024


def temporaries(folder):
    """Files beside the game's own two whose names begin like them."""
    return sorted(name for name in os.listdir(folder.path)
                  if name.startswith(GAME_NAMES) and name not in GAME_NAMES)


def limited_file_size(size, signal_ignored=False):
    """A preexec for harness.Game: files may grow to `size` bytes.  Beyond
    that a write kills the game (SIGXFSZ, without a core file), or, with the
    signal ignored, fails the way it does on a full disk."""
    def limit():
        resource.setrlimit(resource.RLIMIT_CORE, (0, 0))
        resource.setrlimit(resource.RLIMIT_FSIZE, (size, size))
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN if signal_ignored else signal.SIG_DFL)
    return limit


def write_calls(pid):
    """The write system calls the process has made so far, failed ones too."""
    with open("/proc/%d/io" % pid) as counters:
        for line in counters:
            if line.startswith("syscw:"):
                return int(line.split()[1])
    raise AssertionError("no write count in /proc/%d/io" % pid)


def is_fifo(path):
    return stat.S_ISFIFO(os.lstat(path).st_mode)


def is_regular_file(path):
    return stat.S_ISREG(os.lstat(path).st_mode)


@contextlib.contextmanager
def outside_folder():
    """A folder of a user's own files, away from the game folder."""
    path = tempfile.mkdtemp(prefix="kirr_victim_")
    try:
        yield path
    finally:
        shutil.rmtree(path, ignore_errors=True)


def start_without_display(prepare):
    """Runs the game with nothing beside it and no display, after
    prepare(folder); it reads kirr.ini and stops at images.dat.  Returns
    (status, output)."""
    with h.GameFolder(data_files=[]) as folder:
        prepare(folder)
        return h.run_game(folder)


class SettingsRead(unittest.TestCase):
    def test_only_a_regular_file_is_read_and_never_waited_for(self):
        def link_to(target):
            return lambda folder: os.symlink(target, folder.file("kirr.ini"))
        cases = [
            ("a link to /dev/zero", link_to("/dev/zero")),
            ("a link to /dev/urandom", link_to("/dev/urandom")),
            ("a FIFO", lambda folder: os.mkfifo(folder.file("kirr.ini"))),
            ("a link to itself", link_to("kirr.ini")),
        ]
        for name, prepare in cases:
            with self.subTest(name):
                status, output = start_without_display(prepare)
                self.assertEqual((status, output), (5, h.START_BANNER + h.NO_IMAGES))

    def test_only_the_first_64_kib_are_read(self):
        # Comment lines up to a setting that ends on the last byte read, and
        # one that starts on the first byte beyond it.
        last_line = "DIGI = 7\n"
        filler = READ_LIMIT - len("MIDI = 3\n") - len(last_line)
        comments = ("; " + "x" * 60 + "\n") * (filler // 63)
        comments += ";" * (filler - len(comments) - 1) + "\n"
        settings = "MIDI = 3\n" + comments + last_line + "MIDI = 9\nDIGI = 8\n" * 1000
        self.assertEqual(settings.index(last_line) + len(last_line), READ_LIMIT)
        status, output = start_without_display(lambda folder: folder.write("kirr.ini", settings))
        self.assertEqual((status, output),
                         (5, h.START_BANNER + "MIDI volume: 3\nDIGI volume: 7\n" + h.NO_IMAGES))


class Links(unittest.TestCase):
    def test_links_under_the_game_names_are_replaced_and_never_written_through(self):
        with outside_folder() as victims:
            settings_target = os.path.join(victims, "settings")
            with open(settings_target, "w") as out:
                out.write(SETTINGS)

            def link_settings(folder):
                os.symlink(settings_target, folder.file("kirr.ini"))

            with play.Session(prepare=link_settings) as session:
                session.wait_menu()
                session.start_two_player_match()
                self.assertIn(SETTINGS_ECHO, session.game.output())
                picture = session.folder.file("kirr_pic.pcx")
                cases = [("a link to a user's file", os.path.join(victims, "precious"), True),
                         ("a dangling link", os.path.join(victims, "not_there"), False)]
                for name, target, target_exists in cases:
                    with self.subTest(name):
                        if target_exists:
                            with open(target, "w") as out:
                                out.write(PRECIOUS)
                        with contextlib.suppress(FileNotFoundError):
                            os.remove(picture)
                        os.symlink(target, picture)
                        with session.xvfb.holding("F1"):
                            h.wait_for(lambda: is_regular_file(picture), 10,
                                       "kirr_pic.pcx to become a file of its own")
                        shot = h.Pcx.read(picture)
                        self.assertEqual((shot.width, shot.height), (640, 480))
                        if target_exists:
                            with open(target) as source:
                                self.assertEqual(source.read(), PRECIOUS)
                        else:
                            self.assertFalse(os.path.lexists(target),
                                             "the dangling link's target was created")
                session.xvfb.close_window()
                self.assertEqual(session.game.wait(), 0, session.game.output())
                with open(settings_target) as source:
                    self.assertEqual(source.read(), SETTINGS, "written through the kirr.ini link")
                self.assertTrue(is_regular_file(session.folder.file("kirr.ini")))
                self.assertEqual(session.folder.read("kirr.ini"), WRITTEN % (40, 50))
                self.assertEqual(temporaries(session.folder), [])


class FifosAndFullDisk(unittest.TestCase):
    def hold_f1_then_quit(self, session, midi, digi):
        """Holds F1 in a human turn, then opens the options band with ESC (the
        game did not freeze on the screenshot) and quits with Q.  Returns the
        write calls the game made while F1 was held."""
        session.wait_menu()
        session.start_two_player_match()
        before = write_calls(session.game.pid)
        with session.xvfb.holding("F1"):
            time.sleep(0.5)
        calls = write_calls(session.game.pid) - before
        session.press("Escape")
        session.wait_screen(lambda i: play.options_band_shown(i, midi, digi),
                            "the options band after F1", timeout=15)
        session.press("q")
        self.assertEqual(session.game.wait(), 0, session.game.output())
        return calls

    def test_fifos_under_the_game_names_are_left_alone(self):
        def make_fifos(folder):
            for name in GAME_NAMES:
                os.mkfifo(folder.file(name))

        with play.Session(prepare=make_fifos) as session:
            self.assertEqual(session.game.output(), h.START_BANNER + h.NO_SOUND)
            self.hold_f1_then_quit(session, 220, 220)
            for name in GAME_NAMES:
                self.assertTrue(is_fifo(session.folder.file(name)), name)
            self.assertEqual(temporaries(session.folder), [])

    def test_full_disk_keeps_the_old_screenshot_and_gives_up_at_once(self):
        old_picture = b"an older screenshot"
        # Room for the settings file, not for a screenshot.
        with play.Session(files={"kirr.ini": SETTINGS, "kirr_pic.pcx": old_picture},
                          preexec=limited_file_size(4096, signal_ignored=True)) as session:
            calls = self.hold_f1_then_quit(session, 40, 50)
            # Each failed screenshot is one short write and one refused; a
            # writer that carries on after an error makes some 200,000 calls
            # per screenshot.
            self.assertLess(calls, 20000, "write calls while F1 was held on a full disk")
            with open(session.folder.file("kirr_pic.pcx"), "rb") as source:
                self.assertEqual(source.read(), old_picture)
            self.assertEqual(session.folder.read("kirr.ini"), WRITTEN % (40, 50))
            self.assertEqual(temporaries(session.folder), [])


class SettingsKept(unittest.TestCase):
    def test_unreadable_settings_file_is_not_replaced_by_the_defaults(self):
        # Write-only for the game's user, in a folder it may write: as root
        # the game runs as an unprivileged user who owns both.
        user = h.unprivileged_user()
        with h.GameFolder(files={"kirr.ini": SETTINGS}) as folder:
            path = folder.file("kirr.ini")
            if user:
                os.chown(folder.path, *user)
                os.chown(path, *user)
            os.chmod(path, 0o200)
            status, output = h.play_and_close(folder, user=user)
            self.assertEqual(status, 0, output)
            self.assertNotIn("volume", output)
            self.assertEqual(stat.S_IMODE(os.stat(path).st_mode), 0o200)
            os.chmod(path, 0o600)
            self.assertEqual(folder.read("kirr.ini"), SETTINGS)
            self.assertEqual(temporaries(folder), [])

    def test_rewrite_keeps_mode_and_owner(self):
        # Run as root, the game gives the new file the old one's owner.
        owner = h.unprivileged_user() or (os.getuid(), os.getgid())
        with h.GameFolder(files={"kirr.ini": SETTINGS}) as folder:
            path = folder.file("kirr.ini")
            os.chown(path, *owner)
            os.chmod(path, 0o640)
            status, output = h.play_and_close(folder)
            self.assertEqual(status, 0, output)
            self.assertEqual(folder.read("kirr.ini"), WRITTEN % (40, 50))
            written = os.stat(path)
            self.assertEqual(stat.S_IMODE(written.st_mode), 0o640)
            self.assertEqual((written.st_uid, written.st_gid), owner)


class InterruptedWrite(unittest.TestCase):
    def test_writes_cut_short_leave_no_pile_of_temporaries(self):
        # A file size limit kills the game in the middle of writing kirr.ini.
        with h.Xvfb() as xvfb, h.GameFolder(files={"kirr.ini": SETTINGS}) as folder:
            for run in range(3):
                with self.subTest(run=run), h.started_game(
                        folder, ["!"], xvfb, preexec=limited_file_size(10)) as (game, _):
                    xvfb.wait_screen(play.menu_shown, "the main menu")
                    xvfb.close_window()
                    self.assertEqual(game.wait(), -signal.SIGXFSZ,
                                     "the game should die while writing kirr.ini")
                    self.assertEqual(folder.read("kirr.ini"), SETTINGS)
                    self.assertLessEqual(len(temporaries(folder)), 1, temporaries(folder))
            with h.started_game(folder, ["!"], xvfb) as (game, _):
                xvfb.wait_screen(play.menu_shown, "the main menu")
                xvfb.close_window()
                self.assertEqual(game.wait(), 0, game.output())
            self.assertEqual(folder.read("kirr.ini"), WRITTEN % (40, 50))
            self.assertEqual(temporaries(folder), [])


if __name__ == "__main__":
    unittest.main(verbosity=2)
