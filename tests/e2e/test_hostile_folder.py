# SPDX-License-Identifier: GPL-3.0-or-later
"""The folder the game starts in may be shared, downloaded or careless, and
the game may run as root: links, FIFOs and devices under its own names,
things planted under the names of its temporary files, a read-only or full
file system, a settings file it may not read, a write cut short.  It writes
nothing but kirr.ini and kirr_pic.pcx, never through a link, never blocks
on a name, never loses the player's settings in silence and leaves no
litter."""

import contextlib
import os
import resource
import shutil
import signal
import stat
import subprocess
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
# What the game says on standard error when a save was not made.
SETTINGS_NOT_SAVED = "Kirr!: the settings were not saved: kirr.ini: %s"
SCREENSHOT_NOT_SAVED = "Kirr!: the screenshot was not saved: kirr_pic.pcx: %s"
# The temporaries of a save are named after the file, this mark and six
# random letters or digits; the game once used the file's name and ".new".
TEMPORARY_MARK = ".new-"
OLD_TEMPORARY_MARK = ".new"


def game_messages(errors):
    """The game's own lines among what was written on standard error."""
    return [line for line in errors.splitlines() if line.startswith("Kirr!:")]


def set_back(path, seconds=120):
    """Makes a file (or folder, FIFO) look last written `seconds` ago."""
    then = time.time() - seconds
    os.utime(path, (then, then), follow_symlinks=False)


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
            # One line for the held F1, one for the settings at the exit.
            self.assertEqual(game_messages(session.game.errors()),
                             [SCREENSHOT_NOT_SAVED % "not a regular file",
                              SETTINGS_NOT_SAVED % "not a regular file"])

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
            self.assertEqual(game_messages(session.game.errors()),
                             [SCREENSHOT_NOT_SAVED % "File too large"])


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
            status, output, errors = h.play_and_close(folder, user=user, with_errors=True)
            self.assertEqual(status, 0, output)
            self.assertNotIn("volume", output)
            self.assertEqual(game_messages(errors), [SETTINGS_NOT_SAVED % "Permission denied"])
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
            status, output, errors = h.play_and_close(folder, with_errors=True)
            self.assertEqual(status, 0, output)
            self.assertEqual(game_messages(errors), [])
            self.assertEqual(folder.read("kirr.ini"), WRITTEN % (40, 50))
            written = os.stat(path)
            self.assertEqual(stat.S_IMODE(written.st_mode), 0o640)
            self.assertEqual((written.st_uid, written.st_gid), owner)


class InterruptedWrite(unittest.TestCase):
    def test_writes_cut_short_leave_nothing_that_piles_up(self):
        # A file size limit kills the game in the middle of writing kirr.ini,
        # each time leaving its temporary under a name of its own. Fresh ones
        # may belong to a game still saving and stay; once a minute old they
        # go at the next save.
        with h.Xvfb() as xvfb, h.GameFolder(files={"kirr.ini": SETTINGS}) as folder:
            for run in range(3):
                with self.subTest(run=run), h.started_game(
                        folder, ["!"], xvfb, preexec=limited_file_size(10)) as (game, _):
                    xvfb.wait_screen(play.menu_shown, "the main menu")
                    xvfb.close_window()
                    self.assertEqual(game.wait(), -signal.SIGXFSZ,
                                     "the game should die while writing kirr.ini")
                    self.assertEqual(folder.read("kirr.ini"), SETTINGS)
                    left = temporaries(folder)
                    self.assertEqual(len(left), run + 1, left)
                    for name in left:
                        self.assertTrue(name.startswith("kirr.ini" + TEMPORARY_MARK), name)
            for name in temporaries(folder):
                set_back(folder.file(name))
            with h.started_game(folder, ["!"], xvfb) as (game, _):
                xvfb.wait_screen(play.menu_shown, "the main menu")
                xvfb.close_window()
                self.assertEqual(game.wait(), 0, game.output())
                self.assertEqual(game_messages(game.errors()), [])
            self.assertEqual(folder.read("kirr.ini"), WRITTEN % (40, 50))
            self.assertEqual(temporaries(folder), [])


class PlantedTemporaries(unittest.TestCase):
    def test_things_planted_under_temporary_names_neither_stop_a_save_nor_go(self):
        # Anyone who may write a shared folder can put something under the
        # name a save will write to: the game's old fixed name, or one of the
        # kind it now uses (set back two minutes, so that age does not
        # protect it).
        owner = h.unprivileged_user()

        def foreign_file(path):
            with open(path, "w") as out:
                out.write(PRECIOUS)
            os.chown(path, *owner)

        kinds = [("a folder", lambda path: os.mkdir(path), stat.S_ISDIR),
                 ("a FIFO", os.mkfifo, stat.S_ISFIFO),
                 ("another user's file", foreign_file, stat.S_ISREG)]
        planted_names = [name + mark for name in GAME_NAMES
                         for mark in (OLD_TEMPORARY_MARK, TEMPORARY_MARK + "AbCd12")]
        for kind, make, is_kind in kinds:
            with self.subTest(kind):
                if kind == "another user's file" and owner is None:
                    self.skipTest("only root can give a file to another user")

                def plant(folder):
                    for name in planted_names:
                        make(folder.file(name))
                        set_back(folder.file(name))

                with play.Session(files={"kirr.ini": SETTINGS}, prepare=plant) as session:
                    session.wait_menu()
                    session.start_two_player_match()
                    shot = session.screenshot()
                    self.assertEqual((shot.width, shot.height), (640, 480))
                    session.xvfb.close_window()
                    self.assertEqual(session.game.wait(), 0, session.game.output())
                    self.assertEqual(session.folder.read("kirr.ini"), WRITTEN % (40, 50))
                    self.assertEqual(game_messages(session.game.errors()), [])
                    self.assertEqual(temporaries(session.folder), sorted(planted_names))
                    for name in planted_names:
                        self.assertTrue(is_kind(os.lstat(session.folder.file(name)).st_mode), name)
                        if kind == "another user's file":
                            self.assertEqual(session.folder.read(name), PRECIOUS)


# Runs the rest of its arguments in a folder of its own file system: a small
# tmpfs, in a mount namespace of its own so that nothing outlives the run,
# filled from `before`, then made read-only or filled up. What the folder
# holds at the end is copied to `after`.
MOUNTED_RUN = r"""
work=$1 before=$2 after=$3 how=$4
shift 4
{
    mount -t tmpfs -o size=64k,mode=0755 kirr_test "$work" &&
    cp -a "$before"/. "$work"/ &&
    case $how in
        read-only) mount -o remount,ro "$work" ;;
        full) cat /dev/zero > "$work/filler"; true ;;
    esac
} 2>/dev/null || exit 97
cd "$work" || exit 97
"$@"
status=$?
cp -a "$work"/. "$after"/ 2>/dev/null
rm -f "$after/filler"
exit $status
"""


def mounted_run_command(work, before, after, how):
    root = [] if os.geteuid() == 0 else ["--map-root-user"]
    return (["unshare", "--mount", "--propagation", "private"] + root
            + ["--", "sh", "-c", MOUNTED_RUN, "sh", work, before, after, how])


def mounts_possible():
    """Whether this machine lets the tests mount a file system of their own."""
    with tempfile.TemporaryDirectory() as work, tempfile.TemporaryDirectory() as before, \
            tempfile.TemporaryDirectory() as after:
        try:
            done = subprocess.run(mounted_run_command(work, before, after, "read-only") + ["true"],
                                  capture_output=True, timeout=30)
        except OSError:
            return False
        return done.returncode == 0


class UnsavedSaysSo(unittest.TestCase):
    """A save that cannot be made keeps the old file and says why in one line
    on standard error: one for each F1 press, however long it is held, and
    one for the settings at the exit, whose status stays 0."""

    OLD_PICTURE = b"an older screenshot"

    def run_case(self, reason, files_after, **session_options):
        with play.Session(**session_options) as session:
            session.wait_menu()
            session.start_two_player_match()
            lines = lambda: game_messages(session.game.errors())  # noqa: E731
            for press in (1, 2):
                with session.xvfb.holding("F1"):
                    h.wait_for(lambda: len(lines()) >= press, 15,
                               "the line for F1 press %d" % press)
                    time.sleep(0.5)
                time.sleep(0.3)
            session.xvfb.close_window()
            self.assertEqual(session.game.wait(), 0, session.game.output())
            self.assertIn(SETTINGS_ECHO, session.game.output())
            self.assertEqual(lines(), [SCREENSHOT_NOT_SAVED % reason] * 2
                             + [SETTINGS_NOT_SAVED % reason])
            folder = files_after(session.folder)
            with open(os.path.join(folder, "kirr.ini")) as source:
                self.assertEqual(source.read(), SETTINGS)
            with open(os.path.join(folder, "kirr_pic.pcx"), "rb") as source:
                self.assertEqual(source.read(), self.OLD_PICTURE)
            self.assertEqual(sorted(name for name in os.listdir(folder) if name.startswith(GAME_NAMES)),
                             sorted(GAME_NAMES), "temporaries left beside the game's files")

    def test_mounted_file_systems(self):
        if not mounts_possible():
            self.skipTest("no mount namespace of our own here")
        for how, reason in [("read-only", "Read-only file system"),
                            ("full", "No space left on device")]:
            with self.subTest(how), tempfile.TemporaryDirectory() as work, \
                    tempfile.TemporaryDirectory() as before, tempfile.TemporaryDirectory() as after:
                with open(os.path.join(before, "kirr.ini"), "w") as out:
                    out.write(SETTINGS)
                with open(os.path.join(before, "kirr_pic.pcx"), "wb") as out:
                    out.write(self.OLD_PICTURE)
                self.run_case(reason, lambda _: after,
                              wrapper=mounted_run_command(work, before, after, how))

    def test_folder_the_game_may_not_write(self):
        user = h.unprivileged_user()
        if user is None:
            self.skipTest("needs root to run the game as another user")
        # Root's folder and root's files, which anyone may read and write;
        # only the folder is closed to the game's user.
        files = {"kirr.ini": SETTINGS, "kirr_pic.pcx": self.OLD_PICTURE}

        def open_files(folder):
            for name in GAME_NAMES:
                os.chmod(folder.file(name), 0o666)
        self.run_case("Permission denied", lambda folder: folder.path,
                      files=files, prepare=open_files, user=user)

    # A file size limit (RLIMIT_FSIZE) as a full disk would also cut short
    # the game's standard error, which the harness keeps in a file: the
    # full tmpfs stands for a full disk here, and FifosAndFullDisk holds the
    # limit above what standard error receives.


if __name__ == "__main__":
    unittest.main(verbosity=2)
