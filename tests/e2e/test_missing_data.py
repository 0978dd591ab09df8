# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up without a usable images.dat ends at once with its message, and
the optional data files may all be missing."""

import os
import struct
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness as h  # noqa: E402
import play  # noqa: E402

SETTINGS = "MIDI = 200\nDIGI = 150\n"
SETTINGS_ECHO = "MIDI volume: 200\nDIGI volume: 150\n"
OTHER_DATA = [name for name in h.DATA_FILES if name != "images.dat"]


def images_dat_start(length):
    with open(os.path.join(h.GAME_DIR, "images.dat"), "rb") as source:
        return source.read()[:length]


class MissingImages(unittest.TestCase):
    def test_unusable_images_dat_ends_the_game_before_graphics(self):
        cases = [
            ("binary alone", [], {}, ""),
            ("binary alone, with settings", [], {"kirr.ini": SETTINGS}, SETTINGS_ECHO),
            ("images.dat cut to 100 bytes", OTHER_DATA,
             {"images.dat": images_dat_start(100)}, ""),
            ("images.dat cut to 100 bytes, with settings", OTHER_DATA,
             {"images.dat": images_dat_start(100), "kirr.ini": SETTINGS}, SETTINGS_ECHO),
            ("images.dat empty", OTHER_DATA, {"images.dat": b""}, ""),
        ]
        for name, data, files, echo in cases:
            with self.subTest(name), h.Xvfb() as xvfb, \
                    h.GameFolder(data_files=data, files=files) as folder:
                status, output = h.run_game(folder, display=xvfb)
                self.assertEqual(output, h.START_BANNER + echo + h.NO_IMAGES)
                self.assertEqual(status, 5)
                if "kirr.ini" in files:
                    self.assertEqual(folder.read("kirr.ini"), files["kirr.ini"],
                                     "a fatal exit rewrote kirr.ini")
                else:
                    self.assertFalse(folder.exists("kirr.ini"), "a fatal exit wrote kirr.ini")


def images_dat_first_objects(count):
    """images.dat with only its first `count` objects, as a file that holds
    the design's table and nothing of ours after it."""
    with open(os.path.join(h.GAME_DIR, "images.dat"), "rb") as source:
        data = source.read()
    position, kept = 12, 0
    while kept < count:
        size = struct.unpack(">l", data[position + 4:position + 8] if data[position:position + 4] != b"prop"
                             else data[position + 8:position + 12])[0]
        if data[position:position + 4] == b"prop":
            position += 12 + size
            continue
        position += 12 + size
        kept += 1
    return data[:8] + struct.pack(">l", count) + data[12:position]


# Player 1 wins on the fifth move, through a chain of two passes.
SHORT_WIN = ("Kirr! recording 1\nseed 9\nmode two-player\nlevel 0\ncharacters 1 3\nbackdrop 6\n"
             "a1\na2\na1\na1\na1\nresult player 1\n")


class OptionalData(unittest.TestCase):
    def test_the_first_nineteen_objects_of_images_dat_play_a_whole_match(self):
        # With sound, so that the fight sounds and the chain tone are asked
        # for and found missing; a machine without a sound card still runs.
        with play.Session(args=("-replay", "win.kirr"),
                          files={"images.dat": images_dat_first_objects(19), "win.kirr": SHORT_WIN}) as session:
            session.wait_board()
            def banner(image):
                count, _, _, greens = play.banner_extent(image, "red", row_step=4)
                return count > 500 and greens - {0}
            session.wait_screen(banner, "player 1's glowing victory banner", timeout=120)
            session.press("space")
            self.assertEqual(session.game.wait(), 0, session.game.output())

    def test_images_dat_alone_is_enough_for_the_first_screen(self):
        with h.GameFolder(data_files=["images.dat"]) as folder:
            status, output = h.play_and_close(folder)
        self.assertEqual(status, 0, output)
        self.assertTrue(output.startswith(h.START_BANNER + h.FAREWELL_FIRST_LINES[0] + "\n"),
                        output)


if __name__ == "__main__":
    unittest.main(verbosity=2)
