# SPDX-License-Identifier: GPL-3.0-or-later
"""The scripted other side of a network game (the net_peer tool) and what the
network tests share: free ports on 127.0.0.1, the way into a network game
through the menu, and the texts the game shows.

Builds on harness.py and play.py.  Standard library only.
"""

import os
import queue
import socket
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness as h  # noqa: E402
import play  # noqa: E402

NETWORK_ITEM_Y = 170 + 24 * 3       # the menu line "N)etwork game"
LINE_X = 155
MESSAGE_Y = 170 + 24 * 6            # where the network screen says what went wrong

FULL = 1
OTHER_VERSION = 2
REFUSED = 3
DISAGREE = 4
LEFT = 5


def free_port():
    """A UDP port on 127.0.0.1 that nobody uses at the moment."""
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Peer:
    """net_peer running beside the test: commands go in, what happens comes
    out a line at a time.  Use as a context manager."""

    def __init__(self):
        self.lines = queue.Queue()
        self.seen = []
        self.process = None

    def __enter__(self):
        self.process = subprocess.Popen(
            [h.tool("net_peer")], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
            text=True, bufsize=1, start_new_session=True)
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()
        return self

    def __exit__(self, *exc):
        h._kill_group(self.process)
        self.process.wait(timeout=10)
        self.reader.join(timeout=5)
        for pipe in (self.process.stdin, self.process.stdout):
            try:
                pipe.close()
            except OSError:
                pass  # a peer killed mid-write leaves a broken pipe behind
        return False

    def _read(self):
        for line in self.process.stdout:
            self.lines.put(line.rstrip("\n"))

    def do(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()

    def expect(self, prefix, timeout=20.0):
        """Waits for the next line that starts with prefix; returns it."""
        deadline = time.monotonic() + timeout
        while True:
            left = deadline - time.monotonic()
            if left <= 0:
                raise AssertionError("the scripted peer never saw %r; it saw %r" % (prefix, self.seen))
            try:
                line = self.lines.get(timeout=left)
            except queue.Empty:
                continue
            self.seen.append(line)
            if line.startswith(prefix):
                return line

    def greet(self, port, name="guest"):
        """Connects to a game hosting on port and says hello; returns the
        game's own hello."""
        self.do("connect %d" % port)
        self.expect("connected")
        self.do("send hello 2 1.0 %s -" % name)
        return self.expect("received hello")


def menu_background():
    """The colour the menu screens are cleared with: the menu picture's
    top-left pixel."""
    return play.images()[play.MENU_PICTURE].index(0, 0)


def network_text_shown(image, text, top=MESSAGE_Y):
    """A line the network screen writes centred, in white, on its background."""
    return play.text_shown(image, play.MAIN_FONT, text, 320, top, play.WHITE, menu_background())


def network_line_shown(image, text, line):
    """One of the network screen's left-aligned lines (1 at y 170)."""
    picture = play.images()[play.MAIN_FONT].render(text, play.WHITE, menu_background())
    return play.shows_picture(image, LINE_X, 170 + 24 * (line - 1), picture)


def ending_shown(image, text):
    """The box that tells why a network game ended: the text in white on
    black, centred in the middle of the screen."""
    return play.text_shown(image, play.MAIN_FONT, text, 320, 240 - 24 + 16, play.WHITE, play.BLACK)


def start_hosting(session):
    """From the menu: N, then H; waits until the game says it waits."""
    session.press("n")
    session.wait_screen(lambda i: network_line_shown(i, "H)ost a game", 1), "the network screen")
    session.press("h")
    session.wait_screen(lambda i: network_line_shown(i, "Waiting for a player... ESC to stop", 4),
                        "the game waiting for a player")


def start_joining(session, address, erase=0):
    """From the menu: N, then J, `erase` BackSpaces, the address typed,
    Enter."""
    session.press("n")
    session.wait_screen(lambda i: network_line_shown(i, "J)oin a game", 2), "the network screen")
    session.press("j")
    session.wait_screen(lambda i: network_line_shown(i, "Join the game at:", 1), "the join screen")
    for _ in range(erase):
        session.press("BackSpace", hold=0.02)
    if address:
        session.xvfb._xdotool("type", "--delay", "40", address)
    session.press("Return")
