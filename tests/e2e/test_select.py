# SPDX-License-Identifier: GPL-3.0-or-later
"""Character select with real keys: the cursor wrapping at both ends, one
step per press, confirmation while the key is held, a computer opponent's
random pick, and a game without select.dat; each choice is followed into
the match, where the status lines name the characters and the fighters come
from their datafiles."""

import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness as h  # noqa: E402
import play  # noqa: E402

KIRR_LI, RKIRR, ZANG_KIRR, BOB = range(4)
NAMES = play.ROSTER_NAMES


def vs_shown(image):
    return play.text_shown(image, play.MAIN_FONT, "VS", 320, 390, play.WHITE, play.BLACK)


def cursor_on(side, character):
    """Character select shows the side's cursor box and name on the character."""
    def check(image):
        return play.select_box_shown(image, side, character) and \
            play.select_name_shown(image, side, NAMES[character])
    return check


class SelectTest(unittest.TestCase):
    def keep(self, image, name):
        return play.save_picture(image, os.environ.get("TMPDIR", "/tmp"),
                                 "kirr_%s_%d" % (name, os.getpid()))

    def step(self, session, key, side, character, hold=0.1):
        session.press(key, hold)
        session.wait_screen(cursor_on(side, character), "the %s cursor on %s after %s"
                            % ("left" if side == 1 else "right", NAMES[character], key),
                            timeout=10)

    def assert_match_of(self, session, character_1, character_2, names=None):
        """In player 1's first turn: the status lines name the two players
        and the fighters are the two characters."""
        names = names or (NAMES[character_1], NAMES[character_2])
        shot = session.screenshot()
        lines = play.status_lines(names[0], 0, names[1], 0, 3, 3)
        self.assertTrue(play.status_shown(shot, *lines),
                        "the status lines should read %r and %r" % lines)
        self.assertTrue(play.fighters_shown(shot, character_1, character_2),
                        "the fighters should be %s (left) and %s (right)"
                        % (NAMES[character_1], NAMES[character_2]))


class TwoHumans(SelectTest):
    def test_left_and_right_wrap_and_move_one_step_per_press(self):
        with play.Session() as session:
            session.wait_menu()
            session.press("2")
            session.wait_screen(lambda i: play.select_shown(i) and cursor_on(1, KIRR_LI)(i),
                                "character select with player 1's cursor on Kirr Li")
            self.assertFalse(vs_shown(session.grab()), "VS before player 1 chose")
            # The box is drawn in colour 254, which cycles between blue and red.
            colours = set()
            for _ in range(10):
                colours.add(play.select_box_colour(session.grab(), 1, KIRR_LI))
                time.sleep(0.1)
            self.assertTrue(colours <= play.CYCLE_COLOURS and len(colours) >= 3,
                            "the cursor box should cycle through blue and red: saw %s"
                            % sorted(colours))

            self.step(session, "Left", 1, BOB)
            image = session.grab()
            self.assertFalse(play.select_box_shown(image, 1, KIRR_LI),
                             "the box stayed on Kirr Li; grab kept as %s" % self.keep(image, "box"))
            session.press("Return")
            session.wait_screen(lambda i: vs_shown(i) and cursor_on(2, KIRR_LI)(i),
                                "VS and player 2's cursor on Kirr Li", timeout=10)
            image = session.grab()
            self.assertTrue(play.chosen_picture_shown(image, 1, BOB) and
                            play.select_name_shown(image, 1, NAMES[BOB]),
                            "player 1's chosen Bob should stay shown; grab kept as %s"
                            % self.keep(image, "chosen"))

            self.step(session, "Right", 2, RKIRR, hold=0.8)     # a long press: one step
            self.step(session, "Right", 2, ZANG_KIRR)
            self.step(session, "Right", 2, BOB)
            self.step(session, "Right", 2, KIRR_LI)             # wraps
            self.step(session, "Right", 2, RKIRR)
            session.press("Return")
            session.wait_board()
            self.assert_match_of(session, BOB, RKIRR)

    def test_confirmation_holds_until_the_key_is_released(self):
        with play.Session() as session:
            session.wait_menu()
            session.press("2")
            session.wait_screen(cursor_on(1, KIRR_LI), "player 1's cursor on Kirr Li")
            with session.xvfb.holding("Return"):
                session.wait_screen(lambda i: play.chosen_picture_shown(i, 1, KIRR_LI),
                                    "Kirr Li chosen on the left", timeout=10)
                time.sleep(1.5)
                image = session.grab()
                self.assertFalse(vs_shown(image),
                                 "player 2's choice began while Enter was still held; "
                                 "grab kept as %s" % self.keep(image, "held"))
            session.wait_screen(lambda i: vs_shown(i) and cursor_on(2, KIRR_LI)(i),
                                "player 2's turn after Enter was released", timeout=10)

            # Both may choose the same character; Space confirms too.
            with session.xvfb.holding("space"):
                session.wait_screen(lambda i: play.chosen_picture_shown(i, 2, KIRR_LI),
                                    "Kirr Li chosen on the right", timeout=10)
                time.sleep(1.5)
                image = session.grab()
                self.assertTrue(vs_shown(image) and play.chosen_picture_shown(image, 2, KIRR_LI),
                                "character select ended while Space was still held; grab "
                                "kept as %s" % self.keep(image, "held"))
            session.wait_board()
            self.assert_match_of(session, KIRR_LI, KIRR_LI)


class AgainstTheComputer(SelectTest):
    def test_player_2_is_picked_at_random_right_after_vs(self):
        with play.Session() as session:
            session.wait_menu()
            session.press("1")
            session.wait_screen(cursor_on(1, KIRR_LI), "player 1's cursor on Kirr Li")
            self.step(session, "Right", 1, RKIRR)
            session.press("Return")

            def computer_pick(image):
                if not vs_shown(image):
                    return None
                picked = [c for c in range(4) if play.select_name_shown(image, 2, NAMES[c])]
                return picked[0] + 1 if picked else None
            image = session.wait_screen(computer_pick, "the computer's pick for player 2",
                                        timeout=10)
            opponent = computer_pick(image) - 1
            self.assertFalse(any(play.select_box_shown(image, 2, c) for c in range(4)),
                             "a cursor box showed for the computer player; grab kept as %s"
                             % self.keep(image, "computer"))
            session.wait_board()
            self.assert_match_of(session, RKIRR, opponent)

            # The computer moves for player 2.  Only a drop on player 1's
            # corner piece explodes (and wins at once); any other drop
            # leaves one piece each.
            session.press("Return")
            dropped = play.status_lines(NAMES[RKIRR], 1, NAMES[opponent], 0, 3, 3)
            session.wait_screen(lambda i: play.status_on_screen(i, *dropped),
                                "player 1's piece counted", timeout=10)
            session.wait_screen(lambda i: self.turn_or_banner(session, i),
                                "player 1's next turn or player 2's win", timeout=60)
            if self.won:
                return
            shot = session.screenshot()
            lines = play.status_lines(NAMES[RKIRR], 1, NAMES[opponent], 1, 3, 3)
            self.assertTrue(play.status_shown(shot, *lines),
                            "after the computer's first move the status lines should read "
                            "%r and %r" % lines)

    def turn_or_banner(self, session, image):
        picture = play.images()[play.PIECE_PICTURE_1]
        left, top, _, _ = play.cursor_rectangle(0, 0)
        self.won = play.banner_extent(image, "blue")[0] > 2000
        return self.won or play.shows_picture(image, left, top, picture)


class WithoutSelectDat(SelectTest):
    def test_the_menu_leads_straight_to_a_match_with_random_characters(self):
        data = [name for name in h.DATA_FILES if name != "select.dat"]
        with play.Session(data_files=data) as session:
            session.wait_menu()
            session.press("2")
            self.assertFalse(session.wait_board_noting_select(),
                             "character select showed without select.dat")

            # The display names are still empty; both players are human.
            shot = session.screenshot()
            lines = play.status_lines("", 0, "", 0, 3, 3)
            self.assertTrue(play.status_shown(shot, *lines),
                            "the status lines should read %r and %r" % lines)
            pairs = [(a, b) for a in range(4) for b in range(4)
                     if play.fighters_shown(shot, a, b)]
            self.assertEqual(len(pairs), 1, "the fighters should be one pair of the roster's "
                             "characters, found %s" % pairs)


if __name__ == "__main__":
    unittest.main(verbosity=2)
