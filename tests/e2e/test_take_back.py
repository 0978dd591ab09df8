# SPDX-License-Identifier: GPL-3.0-or-later
"""Taking back and putting back moves in a two-player match through the
real binary: U and Ctrl+Z take back, Ctrl+Y and Ctrl+Shift+Z put back; the
board, walls and status lines are redrawn at once (F1 screenshots)."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness as h  # noqa: E402
import play  # noqa: E402
from test_match import MatchTest, PLAYER_1, PLAYER_2  # noqa: E402


def play_edge_and_corner(session):
    """From the menu to a two-player match where player 1 has a piece on
    (1, 0) and player 2 one in the corner beside it, player 1 to move."""
    session.wait_menu()
    session.start_two_player_match()
    session.press("Right")
    session.press("Return")                    # player 1 on (1, 0)
    session.wait_turn(2)
    session.press("Return")                    # player 2 in the corner
    session.wait_turn(1)


class TakeBack(MatchTest):
    def test_take_back_and_put_back_with_pieces_and_a_wall(self):
        with play.Session() as session:
            play_edge_and_corner(session)
            shot = self.screenshot(session)
            backdrop = play.backdrop_of(shot)
            self.assertIsNotNone(backdrop)
            empty_corner = play.cell_expectation(0, 0, backdrop)
            corner_piece = play.cell_expectation(0, 0, backdrop, [(play.BOTTOM_RIGHT, self.piece(2))], outline=True)
            edge_piece = play.cell_expectation(1, 0, backdrop, [(play.BOTTOM_RIGHT, self.piece(1))])

            steps = [
                # (keys, whose turn then, corner, scores)
                ("u", 2, empty_corner, (1, 0)),
                ("ctrl+y", 1, corner_piece, (1, 1)),
                ("ctrl+z", 2, empty_corner, (1, 0)),
                ("ctrl+shift+z", 1, corner_piece, (1, 1)),
            ]
            for keys, player, corner, scores in steps:
                with self.subTest(keys=keys):
                    session.xvfb.tap_key(keys)
                    session.wait_turn(player)
                    shot = self.screenshot(session)
                    self.assert_cell(shot, 0, 0, corner, "the corner after %s" % keys)
                    self.assert_cell(shot, 1, 0, edge_piece, "player 1's piece after %s" % keys)
                    self.assert_status(shot, scores, (3, 3))

            # Player 1 drops a wall on (0, 1); taken back, the wall returns
            # to its owner and the cell is empty again.
            session.press("Down")
            session.press("w")
            session.wait_turn(2)
            shot = self.screenshot(session)
            self.assert_cell(shot, 0, 1, play.cell_expectation(0, 1, backdrop, wall=play.images()[play.WALL_PICTURE_3]),
                             "player 1's wall")
            self.assert_status(shot, (1, 1), (2, 3))
            session.press("u")
            session.wait_turn(1)
            shot = self.screenshot(session)
            self.assert_cell(shot, 0, 1, play.cell_expectation(0, 1, backdrop), "the wall taken back")
            self.assert_status(shot, (1, 1), (3, 3))

    def test_a_take_back_pressed_while_the_computer_walks_is_kept(self):
        with play.Session() as session:
            session.wait_menu()
            session.press("1")
            session.wait_screen(play.select_shown, "character select")
            session.press("Return")
            session.wait_board()
            session.wait_turn(1)
            for key in ("Right",) * 5 + ("Down",) * 2:
                session.press(key, hold=0.05)
            session.wait_turn(1, 5, 2)
            session.press("Return")                    # player 1 on f3; the computer answers

            def computer_walking(image):
                return any(play.cursor_shown_on_grab(image, c, r, 2)
                           for c in range(6) for r in range(4) if (c, r) != (0, 0))
            try:
                session.wait_screen(computer_walking, "the computer's cursor walking", timeout=3)
            except TimeoutError:
                pass                                   # its move was a1: no walk to press during
            session.press("u")
            session.wait_turn(1)
            shot = self.screenshot(session)
            backdrop = play.backdrop_of(shot)
            self.assertIsNotNone(backdrop)
            # Both moves taken back: the computer's and player 1's.
            self.assert_cell(shot, 5, 2, play.cell_expectation(5, 2, backdrop), "f3 after the take-back")
            # The computer's character is drawn at random.
            self.assertTrue(any(play.status_shown(shot, *play.status_lines(play.ROSTER_NAMES[0], 0, name, 0, 3, 3))
                                for name in play.ROSTER_NAMES), "both scores back at 0; kept as %s"
                            % self.keep(shot, "take_back"))

    def test_u_at_the_victory_glow_goes_back_to_the_board_before_the_winning_drop(self):
        with play.Session() as session:
            play_edge_and_corner(session)
            before = self.screenshot(session)
            backdrop = play.backdrop_of(before)
            self.assertIsNotNone(backdrop)
            session.press("Return")                    # player 1 bursts the corner and wins
            session.wait_screen(lambda image: play.banner_extent(image, "red", row_step=8)[3] - {0},
                                "the red banner glowing")
            session.press("u")
            session.wait_turn(1)
            shot = self.screenshot(session)
            # The board redrawn for the turn reaches the window a band of
            # rows at a time, the cursor's rows above the banner's first.
            session.wait_screen(lambda image: play.banner_extent(image, "red")[0] == 0, "the banner gone")
            self.assert_cell(shot, 0, 0, play.cell_expectation(
                0, 0, backdrop, [(play.BOTTOM_RIGHT, self.piece(2))], outline=True), "player 2's corner back")
            self.assert_cell(shot, 1, 0, play.cell_expectation(
                1, 0, backdrop, [(play.BOTTOM_RIGHT, self.piece(1))]), "player 1's piece back")
            self.assert_status(shot, (1, 1), (3, 3))

            # The match goes on from there: player 1 drops elsewhere, and
            # it is player 2's turn.
            session.press("Down")
            session.press("Return")
            session.wait_turn(2)
            shot = self.screenshot(session)
            self.assert_status(shot, (2, 1), (3, 3))

    def test_nothing_to_take_back_at_the_start(self):
        with play.Session() as session:
            session.wait_menu()
            session.start_two_player_match()
            session.press("u")
            session.press("Right")
            session.wait_turn(1, 1, 0)
            shot = self.screenshot(session)
            self.assert_status(shot, (0, 0), (3, 3))


if __name__ == "__main__":
    unittest.main()
