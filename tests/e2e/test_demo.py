# SPDX-License-Identifier: GPL-3.0-or-later
"""The demonstration: after "D" the computer picks both characters and plays
both sides to a win without any key, the banner glows in the winner's
colour, and Space leads back to the menu."""

import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import play  # noqa: E402

# Computer turns take 15 ticks a hop and a random match many turns.
DEMO_TIMEOUT = 400.0
NAMES = play.ROSTER_NAMES


def glowing_banner(image):
    """The winner ("red" for player 1, "blue" for player 2) once the resting
    banner glows: a large area of its letters with some green in them.
    Critical outlines share colour 254's pure red and blue but never have
    green."""
    for colour in ("red", "blue"):
        count, left, right, greens = play.banner_extent(image, colour)
        if count > 2000 and greens - {0} and 118 <= left and right <= 520:
            return colour
    return None


class Demonstration(unittest.TestCase):
    def keep(self, image, name):
        return play.save_picture(image, os.environ.get("TMPDIR", "/tmp"),
                                 "kirr_%s_%d" % (name, os.getpid()))

    def test_computer_plays_both_sides_to_a_win(self):
        with play.Session() as session:
            session.wait_menu()
            session.press("d")

            # Both names appear, picked at random; no cursor box for either.
            def both_picked(image):
                if not play.text_shown(image, play.MAIN_FONT, "VS", 320, 390,
                                       play.WHITE, play.BLACK):
                    return None
                left = [c for c in range(4) if play.select_name_shown(image, 1, NAMES[c])]
                right = [c for c in range(4) if play.select_name_shown(image, 2, NAMES[c])]
                return (left[0], right[0]) if left and right else None
            image = session.wait_screen(both_picked, "both characters picked", timeout=20)
            characters = both_picked(image)
            self.assertFalse(any(play.select_box_shown(image, side, c)
                                 for side in (1, 2) for c in range(4)),
                             "a cursor box showed in the demonstration; grab kept as %s"
                             % self.keep(image, "select"))

            session.wait_board()
            start = time.monotonic()
            winner = None
            while winner is None:
                image = session.grab()
                winner = glowing_banner(image)
                if winner is None and time.monotonic() - start > DEMO_TIMEOUT:
                    self.fail("no victory banner within %.0f s; last grab kept as %s"
                              % (DEMO_TIMEOUT, self.keep(image, "demo")))
                if winner is None:
                    time.sleep(0.5)

            # The status lines under the banner name the two characters and
            # leave the loser without pieces; nothing of the fighters covers
            # them.
            names = (NAMES[characters[0]], NAMES[characters[1]])
            scores = [(score, 0) if winner == "red" else (0, score) for score in range(1, 100)]
            walls = [(w1, w2) for w1 in range(4) for w2 in range(4)]
            found_1 = [pair for pair in scores if play.status_line_on_screen(
                image, play.status_lines(names[0], pair[0], names[1], pair[1], 0, 0)[0],
                play.STATUS_LINE_1_Y)]
            found_2 = [pair for pair in walls if play.status_line_on_screen(
                image, play.status_lines("", 0, "", 0, pair[0], pair[1])[1],
                play.STATUS_LINE_2_Y)]
            self.assertTrue(found_1 and found_2,
                            "the status lines should name %s and %s, the %s player's score "
                            "0, and show the walls left; grab kept as %s"
                            % (names + ("right" if winner == "red" else "left",
                                        self.keep(image, "status"))))

            winner_name = names[0] if winner == "red" else names[1]
            mismatch = play.banner_mismatch(image, winner_name, winner)
            self.assertLess(mismatch, 0.15, "the banner should read %r (%.0f%% of its pixels "
                            "differ); grab kept as %s" % ("%s Wins!" % winner_name,
                                                         100 * mismatch, self.keep(image, "banner")))

            # The banner keeps glowing until a key; Space leads to the menu.
            time.sleep(1.0)
            self.assertEqual(glowing_banner(session.grab()), winner)
            session.press("space")
            session.wait_menu()
            self.assertEqual(session.quit_from_menu(), 0, session.game.output())


if __name__ == "__main__":
    unittest.main(verbosity=2)
