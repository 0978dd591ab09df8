# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up without a usable images.dat ends at once with its message, and
the optional data files may all be missing."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness as h  # noqa: E402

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


class OptionalData(unittest.TestCase):
    def test_images_dat_alone_is_enough_for_the_first_screen(self):
        with h.GameFolder(data_files=["images.dat"]) as folder:
            status, output = h.play_and_close(folder)
        self.assertEqual(status, 0, output)
        self.assertTrue(output.startswith(h.START_BANNER + h.FAREWELL_FIRST_LINES[0] + "\n"),
                        output)


if __name__ == "__main__":
    unittest.main(verbosity=2)
