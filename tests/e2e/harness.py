# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs the real Kirr! binary the way a player does, for the end-to-end tests.

Every run gets a private Xvfb (640x480, 24-bit, so screenshots show the game's
exact colours), a temporary game folder holding a copy of the binary and the
data files the test wants, and a clean environment.  Keys are real key events
sent through XTest (xdotool); the close button is the WM_DELETE_WINDOW
message a window manager sends (x_close).  Every process started here lives
in its own process group and is killed on every way out.

Standard library only.  Two folders come from the environment:
  KIRR_GAME_DIR   the folder with the `kirr` binary and its data files
  KIRR_TOOLS_DIR  the folder with the X helpers x_find, x_close and x_grab
"""

import contextlib
import errno
import fcntl
import os
import pty
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import termios
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))

GAME_DIR = os.environ.get("KIRR_GAME_DIR") or os.path.join(REPO, "build", "game")
TOOLS_DIR = os.environ.get("KIRR_TOOLS_DIR") or os.path.join(REPO, "build", "tests", "e2e")

BINARY_NAME = "kirr"
WINDOW_TITLE = "Kirr!"
SCREEN_WIDTH, SCREEN_HEIGHT = 640, 480

# Everything the game reads beside its executable.
DATA_FILES = (
    ["images.dat", "select.dat",
     "kirrli.dat", "kirrli2.dat", "rkirr.dat", "rkirr2.dat",
     "zangkirr.dat", "zangkir2.dat", "bob.dat", "bob2.dat"]
    + ["back%d.pcx" % n for n in range(1, 7)]
    + ["patches.dat", "puzzles.txt"])

START_BANNER = "\n\nInitialize Kirr! 1.0 (13 Jan 98)...\n"
USAGE = "KIRR.EXE [!]\n  ! - no sound (use if it locks)\n\n"
NO_SOUND = "No sound!\n"
NO_GRAPHICS = "Can not set SVGA 640x480x256 graphics mode\n\n"
NO_IMAGES = "Cannot load images.dat\n"
FAREWELL_FIRST_LINES = ["Kirr! V1.0 - 13 Jan 98", "Thanks for playing!"]

# Generous limits: a loaded CI machine is slow, and none of these is a
# measurement (speed goes to bench/).
START_TIMEOUT = 30.0
EXIT_TIMEOUT = 30.0


def tool(name):
    """Path of one of the X helpers, with a clear error when it is not built."""
    path = os.path.join(TOOLS_DIR, name)
    if not os.access(path, os.X_OK):
        raise RuntimeError("X helper %s not built (KIRR_TOOLS_DIR=%s)" % (name, TOOLS_DIR))
    return path


def game_binary():
    path = os.path.join(GAME_DIR, BINARY_NAME)
    if not os.access(path, os.X_OK):
        raise RuntimeError("game binary not found: %s (KIRR_GAME_DIR)" % path)
    return path


def wait_for(predicate, timeout, what, interval=0.05):
    """Polls predicate() until it returns something true; returns that value.

    Raises TimeoutError naming `what` when the time is up.
    """
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() >= deadline:
            raise TimeoutError("gave up after %.0f s waiting for %s" % (timeout, what))
        time.sleep(interval)


def _kill_group(process, grace=0.0):
    """Ends a process started in its own session, and all its children:
    SIGTERM and up to `grace` seconds to clean up first, when grace is given,
    then SIGKILL."""
    if grace and process.poll() is None:
        with contextlib.suppress(ProcessLookupError, PermissionError):
            os.killpg(process.pid, signal.SIGTERM)
        with contextlib.suppress(subprocess.TimeoutExpired):
            process.wait(timeout=grace)
    if process.poll() is None:
        with contextlib.suppress(ProcessLookupError, PermissionError):
            os.killpg(process.pid, signal.SIGKILL)
    with contextlib.suppress(Exception):
        process.wait(timeout=10)


# ---------------------------------------------------------------- the X server

class Xvfb:
    """A private X server on a free display; use as a context manager.

    The screen is 640x480 unless a size is given.  While `picture` holds a
    (scale, left, top) place, grab() returns the game's 640x480 picture read
    from there (one pixel of each scale x scale block), so that the checks
    written for a 640x480 screen work on a scaled one; grab_display() always
    returns the whole screen."""

    def __init__(self, width=SCREEN_WIDTH, height=SCREEN_HEIGHT, depth=24):
        self.geometry = "%dx%dx%d" % (width, height, depth)
        self.width, self.height = width, height
        self.picture = None
        self.process = None
        self.display = None
        self._log = None

    def __enter__(self):
        read_end, write_end = os.pipe()
        self._log = tempfile.TemporaryFile()
        try:
            self.process = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", self.geometry,
                 "-nolisten", "tcp", "-noreset"],
                pass_fds=(write_end,), stdin=subprocess.DEVNULL,
                stdout=self._log, stderr=self._log, start_new_session=True)
        finally:
            os.close(write_end)
        number = b""
        deadline = time.monotonic() + START_TIMEOUT
        try:
            while not number.endswith(b"\n"):
                left = deadline - time.monotonic()
                ready, _, _ = select.select([read_end], [], [], max(left, 0))
                if not ready:
                    raise RuntimeError("Xvfb did not report its display: " + self.log())
                chunk = os.read(read_end, 64)
                if not chunk:
                    raise RuntimeError("Xvfb ended at start-up: " + self.log())
                number += chunk
        except BaseException:
            _kill_group(self.process)
            raise
        finally:
            os.close(read_end)
        self.display = ":" + number.decode().strip()
        return self

    def __exit__(self, *exc):
        # Xvfb removes its lock file and socket only when it ends by itself.
        _kill_group(self.process, grace=5.0)
        self._log.close()
        return False

    def vanish(self):
        """Ends the server under its clients, the way a display goes away
        (the X session ends, a remote connection breaks)."""
        _kill_group(self.process, grace=5.0)

    def log(self):
        self._log.seek(0)
        return self._log.read().decode(errors="replace")

    def env(self):
        """Environment for an X client of this server."""
        return {"DISPLAY": self.display}

    def run_tool(self, *args, timeout=20):
        return subprocess.run(list(args), env=dict(os.environ, DISPLAY=self.display),
                              stdin=subprocess.DEVNULL, capture_output=True,
                              timeout=timeout)

    # -- windows

    def window(self, title=WINDOW_TITLE):
        """Id of the window with exactly this title, or None."""
        result = self.run_tool(tool("x_find"), title)
        if result.returncode == 0:
            return int(result.stdout.split()[0])
        return None

    def wait_window(self, title=WINDOW_TITLE, timeout=START_TIMEOUT, interval=0.1):
        return wait_for(lambda: self.window(title), timeout, "a window titled %r" % title,
                        interval=interval)

    def window_geometry(self, window):
        """(width, height, x, y) of a window, as xwininfo reports it."""
        result = self.run_tool("xwininfo", "-id", str(window))
        for line in result.stdout.decode().splitlines():
            if line.strip().startswith("-geometry"):
                size, x, y = line.split()[1].replace("-", "+").split("+")[:3]
                width, height = size.split("x")
                return int(width), int(height), int(x), int(y)
        raise RuntimeError("xwininfo gave no geometry: " + result.stderr.decode())

    def wait_window_size(self, window, width, height, timeout=START_TIMEOUT):
        return wait_for(lambda: self.window_geometry(window)[:2] == (width, height), timeout,
                        "the window to become %dx%d (it is %dx%d)"
                        % ((width, height) + self.window_geometry(window)[:2]))

    def close_window(self, title=WINDOW_TITLE):
        """Presses the window's close button (WM_DELETE_WINDOW)."""
        result = self.run_tool(tool("x_close"), title)
        if result.returncode != 0:
            raise AssertionError("no window titled %r to close" % title)

    def focus(self, window):
        """Gives the window the keyboard: pointer over it and input focus."""
        self.run_tool("xdotool", "mousemove", str(SCREEN_WIDTH // 2), str(SCREEN_HEIGHT // 2))
        self.run_tool("xdotool", "windowfocus", str(window))

    # -- keys

    def key_down(self, key):
        self._xdotool_key("keydown", key)

    def key_up(self, key):
        self._xdotool_key("keyup", key)

    @contextlib.contextmanager
    def holding(self, key):
        """Holds a key down for the body of a with-statement."""
        self.key_down(key)
        try:
            yield
        finally:
            self.key_up(key)

    def press(self, key, hold=0.1):
        """One real key press: down, held for `hold` seconds (the game polls
        its key state), then up.  Key names are X keysyms: Return, Escape,
        F1, Left, space, a ..."""
        self.key_down(key)
        time.sleep(hold)
        self.key_up(key)
        # No finger presses a key again within a few hundredths of a second
        # of letting it go; the game takes a press that soon for X's key
        # repeat, as it must.
        time.sleep(0.06)

    def _xdotool_key(self, action, key):
        self._xdotool(action, key)

    # -- the pointer

    def point(self, x, y):
        """Moves the pointer to a position on the screen."""
        self._xdotool("mousemove", str(x), str(y))

    def click(self, x, y, button=1, hold=0.1):
        """Moves the pointer there and presses a button (1 left, 3 right),
        held for `hold` seconds like a key."""
        self.point(x, y)
        self._xdotool("mousedown", str(button))
        time.sleep(hold)
        self._xdotool("mouseup", str(button))

    def tap(self, x, y, button=1):
        """Moves the pointer there and clicks as a touchpad tap does: press
        and release sent together, with no time between them."""
        self.point(x, y)
        self._xdotool("click", str(button))

    def tap_key(self, key):
        """A key pressed and let go at once, in one message."""
        self._xdotool("key", "--delay", "0", key)

    def _xdotool(self, *args):
        result = self.run_tool("xdotool", *args)
        if result.returncode != 0:
            raise RuntimeError("xdotool %s failed: %s" % (" ".join(args), result.stderr.decode()))

    # -- the screen

    def grab_display(self):
        """The whole screen as an Image (exact RGB)."""
        result = self.run_tool(tool("x_grab"), timeout=60)
        if result.returncode != 0:
            raise RuntimeError("x_grab failed: " + result.stderr.decode())
        return Image.from_ppm(result.stdout)

    def grab(self):
        """The screen, or the game's picture on it when `picture` is set."""
        whole = self.grab_display()
        return whole.game_picture(*self.picture) if self.picture else whole

    def wait_screen(self, predicate, what, timeout=START_TIMEOUT, interval=0.1):
        """Grabs the screen until predicate(image) holds; returns that image."""
        last = [None]

        def check():
            last[0] = self.grab()
            return predicate(last[0])
        try:
            wait_for(check, timeout, what, interval=interval)
        except TimeoutError as failure:
            if last[0] is not None:
                path = last[0].save_failure_copy()
                raise TimeoutError("%s; last screen saved as %s" % (failure, path)) from None
            raise
        return last[0]


    def wait_drawn(self, timeout=START_TIMEOUT, interval=0.1):
        """Waits until the screen shows anything but black (a first frame)."""
        return self.wait_screen(lambda image: not image.is_all_black(),
                                "the screen to show something", timeout, interval)


# ---------------------------------------------------------------- pictures

def level_8bit(level):
    """A palette level on Allegro's 0..63 scale as the screen (24-bit X) and
    save_pcx's palette show it: the six bits repeated into eight."""
    return (level << 2) | (level >> 4)


def rgb_8bit(rgb):
    """An (r, g, b) palette entry on the 0..63 scale, as shown on screen."""
    return tuple(level_8bit(level) for level in rgb)


class Image:
    """An RGB picture: width, height and pixel(x, y) -> (r, g, b), 0..255."""

    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, bytes(rgb)

    @classmethod
    def from_ppm(cls, data):
        """Reads x_grab's output: "P6\n<w> <h>\n255\n" and the pixels."""
        magic, size, maxval, pixels = data.split(b"\n", 3)
        width, height = (int(n) for n in size.split())
        if magic != b"P6" or maxval != b"255" or len(pixels) < width * height * 3:
            raise ValueError("not a whole 8-bit binary PPM")
        return cls(width, height, pixels[:width * height * 3])

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.rgb[i:i + 3])

    def colours(self, left=0, top=0, right=None, bottom=None):
        """The set of colours in a rectangle (right and bottom exclusive)."""
        right = self.width if right is None else right
        bottom = self.height if bottom is None else bottom
        found = set()
        for y in range(top, bottom):
            row = self.rgb[(y * self.width + left) * 3:(y * self.width + right) * 3]
            found.update(zip(row[0::3], row[1::3], row[2::3]))
        return found

    def is_all_black(self):
        return not any(self.rgb)

    def game_picture(self, scale, left, top, width=SCREEN_WIDTH, height=SCREEN_HEIGHT):
        """The picture shown scale times enlarged at (left, top): the top-left
        pixel of each block, as an Image of width x height."""
        out = bytearray(width * height * 3)
        for y in range(height):
            start = ((top + y * scale) * self.width + left) * 3
            row = self.rgb[start:start + width * scale * 3]
            for c in range(3):
                out[y * width * 3 + c:(y + 1) * width * 3:3] = row[c::3 * scale]
        return Image(width, height, out)

    def broken_blocks(self, scale, left, top, width=SCREEN_WIDTH, height=SCREEN_HEIGHT):
        """The picture rows (0..height-1) whose scale x scale blocks at (left,
        top) are not each of one colour."""
        broken = []
        for y in range(height):
            start = ((top + y * scale) * self.width + left) * 3
            first = self.rgb[start:start + width * scale * 3]
            same = all(self.rgb[start + k * self.width * 3:start + k * self.width * 3 + len(first)] == first
                       for k in range(1, scale))
            for c in range(3):
                for k in range(1, scale):
                    same = same and first[c::3 * scale] == first[3 * k + c::3 * scale]
            if not same:
                broken.append(y)
        return broken

    def save_ppm(self, path):
        with open(path, "wb") as out:
            out.write(b"P6\n%d %d\n255\n" % (self.width, self.height))
            out.write(self.rgb)

    def save_failure_copy(self):
        """Keeps a copy of the picture for a failed test to point at."""
        handle, path = tempfile.mkstemp(prefix="kirr_screen_", suffix=".ppm")
        os.close(handle)
        self.save_ppm(path)
        return path


class Pcx:
    """An 8-bit PCX file as Allegro's save_pcx writes it: palette indices per
    pixel, and the 256-entry palette at the end (components 0..255)."""

    def __init__(self, width, height, indices, palette):
        self.width, self.height = width, height
        self.indices = indices
        self.palette = palette

    @classmethod
    def read(cls, path):
        with open(path, "rb") as source:
            data = source.read()
        if len(data) < 128 + 769 or data[0] != 10 or data[2] != 1 or data[3] != 8:
            raise ValueError("%s: not an 8-bit run-length PCX file" % path)
        xmin, ymin, xmax, ymax = (int.from_bytes(data[i:i + 2], "little") for i in (4, 6, 8, 10))
        planes = data[65]
        bytes_per_line = int.from_bytes(data[66:68], "little")
        if planes != 1:
            raise ValueError("%s: %d colour planes, expected 1" % (path, planes))
        width, height = xmax - xmin + 1, ymax - ymin + 1
        if data[-769] != 12:
            raise ValueError("%s: no 256-colour palette at the end" % path)
        palette = [tuple(data[-768 + 3 * i:-768 + 3 * i + 3]) for i in range(255)]
        palette.append(tuple(data[-3:]))
        body = data[128:-769]
        lines, position = [], 0
        for _ in range(height):
            line = bytearray()
            while len(line) < bytes_per_line:
                byte = body[position]
                position += 1
                if byte >= 0xC0:
                    line.extend(body[position:position + 1] * (byte & 0x3F))
                    position += 1
                else:
                    line.append(byte)
            lines.append(bytes(line[:width]))
        return cls(width, height, b"".join(lines), palette)

    def index(self, x, y):
        return self.indices[y * self.width + x]

    def colour(self, x, y):
        return self.palette[self.index(x, y)]


# ---------------------------------------------------------------- the game

class GameFolder:
    """A temporary folder holding a copy of the game binary (a copy, never a
    link: the game finds its data beside its own executable) and the chosen
    data files.  Use as a context manager; removed on exit."""

    def __init__(self, data_files=DATA_FILES, files=None):
        self.data_files = data_files
        self.files = files or {}
        self.path = None

    def __enter__(self):
        self.path = tempfile.mkdtemp(prefix="kirr_game_")
        try:
            os.chmod(self.path, 0o755)
            shutil.copy2(game_binary(), self.file(BINARY_NAME))
            for name in self.data_files:
                source = os.path.join(GAME_DIR, name)
                if not os.path.exists(source):
                    raise RuntimeError("data file missing from KIRR_GAME_DIR: " + source)
                shutil.copy2(source, self.file(name))
            for name, content in self.files.items():
                self.write(name, content)
        except BaseException:
            self.__exit__()
            raise
        return self

    def __exit__(self, *exc):
        for folder, _, _ in os.walk(self.path):
            with contextlib.suppress(OSError):
                os.chmod(folder, 0o755)
        shutil.rmtree(self.path, ignore_errors=True)
        return False

    def file(self, name):
        return os.path.join(self.path, name)

    def write(self, name, content):
        mode = "wb" if isinstance(content, bytes) else "w"
        with open(self.file(name), mode, newline="" if mode == "w" else None) as out:
            out.write(content)

    def read(self, name):
        with open(self.file(name), "rb") as source:
            return source.read().decode("latin-1")

    def exists(self, name):
        return os.path.lexists(self.file(name))

    def binary(self):
        return self.file(BINARY_NAME)


def game_env(folder, display=None, extra=None):
    """A clean environment: no inherited X or Allegro settings, HOME in the
    game folder so no user configuration is read."""
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": folder.path,
           "LANG": "C", "LC_ALL": "C"}
    if display is not None:
        env["DISPLAY"] = display.display if isinstance(display, Xvfb) else display
    # A value of None in `extra` takes the variable away.
    for name, value in (extra or {}).items():
        if value is None:
            env.pop(name, None)
        else:
            env[name] = value
    return env


def main_thread_stack(pid):
    """A running program's main-thread stack as gdb reads it, for a failure
    message; empty when gdb is missing or cannot attach."""
    if not shutil.which("gdb"):
        return ""
    try:
        result = subprocess.run(["gdb", "-batch", "-p", str(pid), "-ex", "bt"],
                                stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=60)
    except subprocess.TimeoutExpired:
        return ""
    frames = [line for line in result.stdout.splitlines() if line.startswith("#")]
    return "\nwhere it waits:\n" + "\n".join(frames) if frames else ""


class Game:
    """The game running in a GameFolder, stdout captured as it comes.

    display: an Xvfb, a display name, or None for no DISPLAY at all.
    stdin: a file object or descriptor, or subprocess.DEVNULL (default).
    user: run as this uid/gid pair (only when started as root) through setpriv.
    preexec: called in the child just before the game starts (limits, closed
    descriptors).
    wrapper: words put before the game's command line (a command that sets
    something up and then runs the rest of its arguments).
    """

    def __init__(self, folder, args=(), display=None, stdin=subprocess.DEVNULL,
                 env=None, user=None, preexec=None, wrapper=None):
        self.folder = folder
        self.command = list(wrapper or []) + [folder.binary()] + list(args)
        if user is not None:
            uid, gid = user
            self.command = ["setpriv", "--reuid=%d" % uid, "--regid=%d" % gid,
                            "--clear-groups", "--"] + self.command
        self.env = game_env(folder, display, env)
        self.stdin = stdin
        self.preexec = preexec
        self.process = None
        self.started_at = None
        self._output = bytearray()
        self._lock = threading.Lock()
        self._reader = None
        self._errors = None

    def __enter__(self):
        self._errors = tempfile.TemporaryFile()
        self.started_at = time.monotonic()
        self.process = subprocess.Popen(
            self.command, cwd=self.folder.path, env=self.env, stdin=self.stdin,
            stdout=subprocess.PIPE, stderr=self._errors, start_new_session=True,
            preexec_fn=self.preexec)
        self._reader = threading.Thread(target=self._read_output, daemon=True)
        self._reader.start()
        return self

    def __exit__(self, *exc):
        _kill_group(self.process)
        self._reader.join(timeout=10)
        self.process.stdout.close()
        self._errors.close()
        return False

    def _read_output(self):
        for chunk in iter(lambda: self.process.stdout.read1(4096), b""):
            with self._lock:
                self._output.extend(chunk)

    @property
    def pid(self):
        return self.process.pid

    def output(self):
        """Everything the game printed so far, as text."""
        with self._lock:
            return self._output.decode("latin-1")

    def errors(self):
        """What the game (or the library) wrote to stderr so far; the game's
        own messages all go to stdout, so this is only for diagnosis."""
        self._errors.seek(0)
        return self._errors.read().decode("latin-1")

    def running(self):
        return self.process.poll() is None

    def wait(self, timeout=EXIT_TIMEOUT):
        """Waits for the game to end; returns its exit status (negative for a
        signal).  A game that does not end in time is reported with what it
        printed and, where gdb is at hand, where its main thread stands."""
        try:
            status = self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError("the game did not end within %.0f s; it printed %r%s"
                                 % (timeout, self.output(), main_thread_stack(self.process.pid))) from None
        self._reader.join(timeout=10)
        if status < 0:
            last_lines = self.errors().splitlines()[-3:]
            print("the game died of signal %d; the end of its stderr: %r"
                  % (-status, "\n".join(last_lines)), file=sys.stderr)
        return status

    def wait_output(self, text, timeout=START_TIMEOUT):
        return wait_for(lambda: text in self.output(), timeout,
                        "%r in the game's output %r" % (text, self.output()))


def run_game(folder, args=(), display=None, stdin=subprocess.DEVNULL, timeout=EXIT_TIMEOUT,
             env=None):
    """Runs the game to its end; returns (exit status, stdout text)."""
    with Game(folder, args, display=display, stdin=stdin, env=env) as game:
        status = game.wait(timeout)
        return status, game.output()


@contextlib.contextmanager
def started_game(folder, args=(), xvfb=None, env=None, user=None, preexec=None, wrapper=None):
    """Starts the game under xvfb, waits for its window and gives it the
    keyboard; yields (game, window)."""
    with Game(folder, args, display=xvfb, env=env, user=user, preexec=preexec,
              wrapper=wrapper) as game:
        try:
            window = xvfb.wait_window()
        except TimeoutError as failure:
            raise AssertionError("%s; the game %s and printed %r" % (
                failure, "is still running" if game.running()
                else "ended with status %s" % game.process.returncode,
                game.output())) from None
        xvfb.focus(window)
        yield game, window


def play_and_close(folder, args=(), user=None, env=None, with_errors=False):
    """Starts the game under its own Xvfb, waits for its first screen and
    presses the close button; returns (status, stdout), or (status, stdout,
    stderr) when with_errors is set."""
    with Xvfb() as xvfb:
        with started_game(folder, args, xvfb, user=user, env=env) as (game, _):
            xvfb.wait_drawn()
            xvfb.close_window()
            status = game.wait()
            if with_errors:
                return status, game.output(), game.errors()
            return status, game.output()


# ---------------------------------------------------------------- a terminal

class Terminal:
    """The game on a pseudo-terminal that is its controlling terminal, the
    way it runs from a shell: what it writes is read from the master side,
    keys are typed into it."""

    def __init__(self, folder, args=(), display=None, env=None):
        self.folder = folder
        self.args = list(args)
        self.env = game_env(folder, display, dict({"TERM": "xterm"}, **(env or {})))
        self.master = self.slave = None
        self.process = None
        self._output = bytearray()

    def __enter__(self):
        self.master, self.slave = pty.openpty()
        attributes = termios.tcgetattr(self.slave)
        # A cooked terminal as a login shell leaves it.
        attributes[3] |= termios.ICANON | termios.ECHO | termios.ISIG
        attributes[1] |= termios.OPOST | termios.ONLCR
        termios.tcsetattr(self.slave, termios.TCSANOW, attributes)
        self.settings_before = termios.tcgetattr(self.slave)

        def become_controlling_terminal():
            fcntl.ioctl(0, termios.TIOCSCTTY, 0)

        self.process = subprocess.Popen(
            [self.folder.binary()] + self.args, cwd=self.folder.path, env=self.env,
            stdin=self.slave, stdout=self.slave, stderr=subprocess.DEVNULL,
            start_new_session=True, preexec_fn=become_controlling_terminal)
        return self

    def __exit__(self, *exc):
        _kill_group(self.process)
        os.close(self.master)
        os.close(self.slave)
        return False

    def settings(self):
        return termios.tcgetattr(self.slave)

    def unread_input(self):
        """Number of typed bytes waiting on the terminal, unread.  A cooked
        terminal counts only whole lines, so the count is taken with line
        editing off for a moment."""
        settings = termios.tcgetattr(self.slave)
        raw = list(settings)
        raw[3] &= ~termios.ICANON
        termios.tcsetattr(self.slave, termios.TCSANOW, raw)
        try:
            count = fcntl.ioctl(self.slave, termios.FIONREAD, b"\0\0\0\0")
        finally:
            termios.tcsetattr(self.slave, termios.TCSANOW, settings)
        return int.from_bytes(count, sys.byteorder)

    def _drain(self, wait):
        """Reads what has arrived, waiting at most `wait` seconds for the first
        bytes."""
        ready, _, _ = select.select([self.master], [], [], wait)
        while ready:
            try:
                chunk = os.read(self.master, 4096)
            except OSError as failure:
                if failure.errno == errno.EIO:   # every slave side closed
                    return
                raise
            if not chunk:
                return
            self._output.extend(chunk)
            ready, _, _ = select.select([self.master], [], [], 0)

    def raw_output(self):
        """Everything written to the terminal so far, with its CR LF pairs."""
        self._drain(0)
        return self._output.decode("latin-1")

    def wait_lines(self, count, timeout=START_TIMEOUT, settle=0.5):
        """Reads until at least `count` line feeds have arrived, then for
        `settle` seconds more to catch any output beyond them; returns all of
        the output."""
        deadline = time.monotonic() + timeout
        while self._output.count(b"\n") < count:
            left = deadline - time.monotonic()
            if left <= 0 or (self.process.poll() is not None and not self._pending()):
                break
            self._drain(min(left, 0.1))
        settle_end = time.monotonic() + settle
        while time.monotonic() < settle_end:
            self._drain(0.05)
        return self.raw_output()

    def _pending(self):
        ready, _, _ = select.select([self.master], [], [], 0)
        return bool(ready)

    def type(self, text):
        os.write(self.master, text.encode("latin-1"))

    def running(self):
        return self.process.poll() is None

    def wait(self, timeout=EXIT_TIMEOUT):
        try:
            status = self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError("the game on the terminal did not end within %.0f s; "
                                 "it wrote %r" % (timeout, self.raw_output())) from None
        self._drain(0.2)
        return status


# ---------------------------------------------------------------- users

def unprivileged_user():
    """A uid/gid pair to run the game under when these tests run as root,
    so that file permissions apply to it; None when not root."""
    if os.geteuid() != 0:
        return None
    return (65534, 65534)
