# SPDX-License-Identifier: GPL-3.0-or-later
"""Sound heard for real: the game plays with ALSA's default device routed
into a WAV file (an .asoundrc in the game's HOME), and sox measures what it
recorded. The menu music and an effect are audible; "!" is silence; a
replay through chains of ten and more passes, music and effects at full
volume, never reaches full scale."""

import array
import os
import subprocess
import sys
import time
import unittest
import wave

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness as h  # noqa: E402
import play  # noqa: E402

ASOUNDRC = """pcm.!default {
    type plug
    slave {
        pcm { type file file "%s" format "wav" slave.pcm "null" }
        format S16_LE
        rate 44100
        channels 2
    }
}
"""

# Peak amplitude (of full scale) above which a recording counts as heard,
# and below which it counts as silence.
HEARD = 0.05
SILENT = 0.001


def peak_of(path):
    """The recording's peak amplitude, 0..1; 0 when nothing was recorded."""
    if not os.path.exists(path) or os.path.getsize(path) <= 44:
        return 0.0
    result = subprocess.run(["sox", path, "-n", "stat"], capture_output=True, text=True)
    for line in result.stderr.splitlines():
        if line.startswith("Maximum amplitude:"):
            return float(line.split(":")[1])
    raise AssertionError("sox could not read %s: %s" % (path, result.stderr))


def options_band_shown(image):
    """The options band fills rows 96..284 with black."""
    return all(image.pixel(x, 150) == (0, 0, 0) for x in (5, 100, 630))


def record(settings, args=(), keys=(), seconds=4.0):
    """Runs the game with the given kirr.ini to its menu, opens the options
    band if keys are given and presses them there, lets it play and quits
    through the close button; returns the peak of what it played."""
    with h.GameFolder(files={"kirr.ini": settings}) as folder:
        wav = folder.file("out.wav")
        folder.write(".asoundrc", ASOUNDRC % wav)
        with h.Xvfb() as xvfb:
            with h.started_game(folder, list(args), xvfb) as (game, _):
                xvfb.wait_screen(play.menu_shown, "the menu, faded in")
                if keys:
                    xvfb.press("o")
                    xvfb.wait_screen(options_band_shown, "the options band")
                for key in keys:
                    xvfb.press(key)
                    time.sleep(0.3)
                time.sleep(seconds)
                xvfb.close_window()
                if game.wait() != 0:
                    raise AssertionError("the game did not quit cleanly: %r" % game.output())
        return peak_of(wav)


def samples_at_full_scale(path):
    """How many 16-bit samples of the recording are at full scale, and how
    many samples it holds."""
    with wave.open(path) as w:
        data = array.array("h", w.readframes(w.getnframes()))
    return sum(1 for v in data if v >= 32767 or v <= -32768), len(data)


# medium_against_easy.kirr up to its 45th move, whose chain runs eleven
# passes of explosions after chains of ten, eleven and sixteen passes.
RECORDING = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "recordings", "medium_against_easy.kirr")
CHAIN_MOVES = 45
AFTER_THE_CHAIN = play.status_lines("Zang'kirr", 26, "Bob", 12, 2, 2)


class Sound(unittest.TestCase):
    def test_long_chains_at_full_volume_never_reach_full_scale(self):
        with open(RECORDING) as f:
            lines = f.read().splitlines()
        moves = [line for line in lines[6:] if not line.startswith("result")][:CHAIN_MOVES]
        text = "\n".join(lines[:6] + moves + ["result unfinished"]) + "\n"
        with h.GameFolder(files={"kirr.ini": "MIDI = 255\nDIGI = 255\n", "chains.kirr": text}) as folder:
            wav = folder.file("out.wav")
            folder.write(".asoundrc", ASOUNDRC % wav)
            with h.Xvfb() as xvfb:
                with h.started_game(folder, ["-replay", "chains.kirr"], xvfb) as (game, _):
                    xvfb.wait_screen(lambda image: play.status_on_screen(image, *AFTER_THE_CHAIN),
                                     "the status lines after the long chain", timeout=600)
                    time.sleep(2)
                    xvfb.close_window()
                    game.wait()
            clipped, played = samples_at_full_scale(wav)
        self.assertGreater(played, 44100 * 10, "the replay was recorded")
        self.assertEqual(clipped, 0)


    def test_menu_music_is_heard(self):
        self.assertGreater(record("MIDI = 220\nDIGI = 0\n"), HEARD)

    def test_an_effect_is_heard_with_the_music_off(self):
        # With the music at 0, only the place sound that follows the effects
        # volume key of the options band can make a sound.
        self.assertGreater(record("MIDI = 0\nDIGI = 200\n", keys=["period", "period"], seconds=2), HEARD)

    def test_the_music_off_is_silence(self):
        self.assertLess(record("MIDI = 0\nDIGI = 200\n", seconds=2), SILENT)

    def test_no_sound_switch_is_silence(self):
        self.assertLess(record("MIDI = 220\nDIGI = 220\n", args=["!"], keys=["period"]), SILENT)


if __name__ == "__main__":
    unittest.main(verbosity=2)
