# SPDX-License-Identifier: GPL-3.0-or-later
"""L in a turn plays the last move's chain again, slowly, through the real
binary: the replay is drawn over the board (grabs during it), and the F1
screenshots before L and after it show the same board, pixel for pixel."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness as h  # noqa: E402
import play  # noqa: E402
from test_match import MatchTest  # noqa: E402

# The board's cells and the frame between them, above the status lines.
BOARD_TOP, BOARD_BOTTOM = 0, 430
# The fighters stand over the middle of the bottom row and keep their own
# pace (an idle stance), apart from the board layer: left out of the
# comparisons. (left, top, right, bottom), right and bottom exclusive.
FIGHTERS = (200, 250, 440, 440)


def on_fighters(x, y):
    left, top, right, bottom = FIGHTERS
    return left <= x < right and top <= y < bottom


def drop(session, player, column, row):
    """In player's turn, walks the cursor from (0, 0) to the cell and drops."""
    session.wait_turn(player)
    for key in ("Right",) * column + ("Down",) * row:
        session.press(key)
    session.wait_turn(player, column, row)
    session.press("Return")


def set_off_a_chain(session):
    """From the menu to a two-player match where player 1 has filled the
    top row's first cells one short of bursting and then drops on the
    corner: it bursts, then (1, 0), then (2, 0); player 2 to move."""
    session.wait_menu()
    session.start_two_player_match()
    for column_1, column_2 in ((0, 5), (1, 4), (1, 3), (2, 2), (2, 1)):
        drop(session, 1, column_1, 0)
        drop(session, 2, column_2, 3)           # player 2 along the bottom row, no cell full
    drop(session, 1, 0, 0)
    session.wait_turn(2)


def board_differences(first, second, pixel):
    """Where two pictures of the screen differ on the board, the turn
    cursor's square on (0, 0) (it blinks) and the fighters left out."""
    left, top, width, height = play.cursor_rectangle(0, 0)
    return [(x, y) for y in range(BOARD_TOP, BOARD_BOTTOM) for x in range(first.width)
            if not (left <= x < left + width and top <= y < top + height) and not on_fighters(x, y)
            and pixel(first, x, y) != pixel(second, x, y)]


def cells_differ(first, second, cells):
    """How many pixels of the cells two grabs show differently."""
    count = 0
    for column, row in cells:
        x0, y0 = play.cell_origin(column, row)
        count += sum(first.pixel(x, y) != second.pixel(x, y)
                     for y in range(y0, y0 + play.CELL_H) for x in range(x0, x0 + play.CELL_W))
    return count


class ChainReplay(MatchTest):
    def test_l_replays_the_last_chain_over_the_board_and_leaves_it_as_it_was(self):
        with play.Session() as session:
            set_off_a_chain(session)
            before = self.screenshot(session)
            grab_before = session.grab()

            session.press("l")
            # The replay starts from the board before the drop, the top
            # row's cells full but for one, and bursts along it: for three
            # passes of 28 ticks these cells show otherwise than now.
            session.wait_screen(lambda image: cells_differ(image, grab_before, ((1, 0), (2, 0))) > 100,
                                "the replay drawn over the top row", timeout=10)
            # The turn cursor comes back only when the replay is over.
            session.wait_turn(2)
            after = self.screenshot(session)
            wrong = board_differences(before, after, lambda shot, x, y: shot.index(x, y))
            self.assertEqual(wrong, [], "the board after the replay differs at %d pixels, first %s; kept as %s"
                             % (len(wrong), wrong[:3], self.keep(after, "replay_after")))

            # The match goes on as before: player 2 drops on (0, 2).
            drop(session, 2, 0, 2)
            session.wait_turn(1)
            self.assert_status(self.screenshot(session), (6, 6), (3, 3))

    def test_l_with_no_move_played_does_nothing(self):
        with play.Session() as session:
            session.wait_menu()
            session.start_two_player_match()
            before = self.screenshot(session)
            session.press("l")
            session.press("Right")
            session.wait_turn(1, 1, 0)
            after = self.screenshot(session)
            left, top, width, height = play.cursor_rectangle(1, 0)
            wrong = [(x, y) for x, y in board_differences(before, after, lambda shot, x, y: shot.index(x, y))
                     if not (left <= x < left + width and top <= y < top + height)]
            self.assertEqual(wrong, [], "nothing to replay: the board should be as it was")


if __name__ == "__main__":
    unittest.main()
