# SPDX-License-Identifier: GPL-3.0-or-later
"""Recordings in the real game: a recording replayed move by move ends on
the board its moves give (F1 screenshot against the cells and status lines
worked out from the moves); a one-player match with -record writes the
computer's moves as its level chooses them from the recorded seed, however
long the person paused, and the hint (H) walks the cursor to a cell (the
Expert's move, which depends on the clock; the unit tests check whose move
it is), where Enter then drops."""

import os
import signal
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness as h  # noqa: E402
import play  # noqa: E402
from test_match import MatchTest  # noqa: E402

# Six moves, none filling a cell: each holds one piece in its bottom-right
# quadrant (a corner one short of full shows the outline), or a new wall.
# The fighters stand over the bottom row, so the moves keep above it.
SHORT_REPLAY = ("Kirr! recording 1\nseed 7\nmode two-player\nlevel 0\ncharacters 0 1\nbackdrop 2\n"
                "a1\nf3\nc2\nWd3\ne1\nb3\nresult unfinished\n")
CELLS = {  # (column, row): (player, outline) or "wall"
    (0, 0): (1, True), (5, 2): (2, False), (2, 1): (1, False), (3, 2): "wall", (4, 0): (1, False),
    (1, 2): (2, False),
}


def recording_moves(path):
    result = subprocess.run([h.tool("recording_moves"), path], capture_output=True, timeout=120)
    assert result.returncode == 0, result.stderr
    rows = []
    for line in result.stdout.decode().splitlines():
        if line != "end":
            number, player, recorded, level_choice, hard_choice = line.split()
            rows.append((int(number), int(player), recorded, level_choice, hard_choice))
    return rows


def cell_of(text):
    text = text.lstrip("W")
    return ord(text[0]) - ord("a"), int(text[1]) - 1


class Replay(MatchTest):
    def test_a_replay_ends_on_the_board_its_moves_give(self):
        with play.Session(args=("!", "-replay", "short.kirr"), files={"short.kirr": SHORT_REPLAY}) as session:
            session.wait_board()

            def last_move_shown(image):
                return play.status_on_screen(image, *play.status_lines("Kirr Li", 3, "Rkirr", 2, 3, 2))
            session.wait_screen(last_move_shown, "the status lines after the sixth move", timeout=60)
            shot = self.screenshot(session)
            backdrop = play.backdrop_of(shot)
            self.assertIsNotNone(backdrop)
            for column in range(6):
                for row in range(3):
                    held = CELLS.get((column, row))
                    if held == "wall":
                        expected = play.cell_expectation(column, row, backdrop,
                                                         wall=play.images()[play.WALL_PICTURE_3])
                    elif held:
                        player, outline = held
                        expected = play.cell_expectation(column, row, backdrop,
                                                         [(play.BOTTOM_RIGHT, self.piece(player))], outline=outline)
                    else:
                        expected = play.cell_expectation(column, row, backdrop)
                    self.assert_cell(shot, column, row, expected, "cell (%d, %d) after the replay" % (column, row))
            self.assert_status(shot, (3, 2), (3, 2))
            session.press("space")
            self.assertEqual(session.game.wait(), 0)


class ReplayKeepsSettings(unittest.TestCase):
    def test_a_replay_leaves_the_computer_level_as_the_player_set_it(self):
        # The recording's levels differ from the player's; the replay is
        # ended by SIGTERM in the middle, which writes the settings.
        settings = "MIDI = 220\nDIGI = 220\nComputer = 3\n"
        for levels in ("level 2 1", "level 0"):
            recording = SHORT_REPLAY.replace("level 0", levels)
            with self.subTest(levels), play.Session(args=("!", "-replay", "r.kirr"),
                                                    files={"r.kirr": recording, "kirr.ini": settings}) as session:
                session.wait_board()
                os.kill(session.game.pid, signal.SIGTERM)
                self.assertEqual(session.game.wait(), 0)
                self.assertIn("\nComputer = 3", session.folder.read("kirr.ini"))


# Two matches whose moves lie far from a1, so that the cursor walks long.
FAR_MATCH = ("Kirr! recording 1\nseed 9\nmode two-player\nlevel 0\ncharacters 0 1\nbackdrop 3\n"
             "f3\ne3\nf2\ne2\nd3\nc3\nresult unfinished\n")


class ReplayKeys(MatchTest):
    def test_esc_offers_only_what_applies_and_q_stops_the_replay_during_a_walk(self):
        with play.Session(args=("!", "-replay", "two.kirr"), files={"two.kirr": FAR_MATCH * 2}) as session:
            session.wait_board()
            session.wait_screen(lambda i: play.caption_shown(i, "Replay: match 1 of 2"), "Replay: match 1 of 2")
            session.press("Escape")
            session.wait_screen(lambda i: play.options_band_shown(i, 220, 220, replay=True),
                                "the band with only the replay's lines")
            session.press("r")                          # no menu to go back to: nothing
            session.press("c")                          # no computer to set
            time.sleep(0.5)
            self.assertTrue(play.options_band_shown(session.grab(), 220, 220, replay=True))
            session.press("Escape")
            # Back to the replay: the next walk shows a cursor away from a1.
            session.wait_screen(lambda i: any(play.cursor_shown_on_grab(i, c, r, p)
                                              for c in range(1, 6) for r in range(4) for p in (1, 2)),
                                "a cursor walking", timeout=20)
            session.press("q", hold=0.05)               # during the walk
            self.assertEqual(session.game.wait(timeout=15), 0)

    def test_the_end_of_each_match_says_which_key_goes_on(self):
        with play.Session(args=("!", "-replay", "two.kirr"), files={"two.kirr": FAR_MATCH * 2}) as session:
            session.wait_screen(lambda i: play.caption_shown(i, "Replay: match 1 of 2  -  Space: next match, Q: quit"),
                                "the first match's end", timeout=60)
            session.press("space")
            session.wait_screen(lambda i: play.caption_shown(i, "Replay: match 2 of 2"), "the second match",
                                timeout=20)
            session.wait_screen(lambda i: play.caption_shown(i, "Replay: match 2 of 2  -  Space or Q: end the replay"),
                                "the last match's end", timeout=60)
            session.press("q")
            self.assertEqual(session.game.wait(), 0)


class RecordedComputer(MatchTest):
    def test_the_computer_follows_the_seed_and_the_hint_leads_the_drop(self):
        with play.Session(args=("!", "-record", "games.kirr")) as session:
            session.wait_menu()
            session.press("1")
            session.wait_screen(lambda i: play.select_shown(i), "character select")
            session.press("Return")
            session.wait_board()
            session.wait_turn(1)
            # b1 at once: an edge cell holds three, so the random computer
            # cannot burst it with one drop and end the match (a corner it can).
            session.press("Right")
            session.wait_turn(1, 1, 0)
            session.press("Return")
            session.wait_turn(1)
            time.sleep(2.5)                            # a long pause before the next
            # The hint: the cursor walks to the Expert's move for this position.
            session.press("h")
            hint_cell = []
            # On its way the cursor shows on each cell it passes once, for a
            # moment; on the cell where the walk ends the turn's cursor blinks.
            # The hint's cell is the one where the cursor is seen three times
            # with a grab without it between each two, and no other cell between.
            seen = {"cell": None, "times": 0, "gone": False}

            def cursor_resting(image):
                cells = [(column, row) for column in range(6) for row in range(4)
                         if play.cursor_shown_on_grab(image, column, row, 1)]
                if not cells:
                    seen["gone"] = seen["cell"] is not None
                    return False
                if cells[0] != seen["cell"]:
                    seen.update(cell=cells[0], times=1, gone=False)
                elif seen["gone"]:
                    seen.update(times=seen["times"] + 1, gone=False)
                if seen["times"] < 3:
                    return False
                hint_cell[:] = [cells[0]]
                return True
            # The turn's cursor blinking on a1 before the H is taken is no
            # hint: the grabs begin once the game has long had the key.
            time.sleep(4)
            session.wait_screen(cursor_resting, "the cursor blinking where the hint's walk ended")
            session.press("Return")                    # dropped where the hint led
            # The Expert's move may win at once against the random player; else
            # the computer answers and the match is left for the menu.
            won = []

            def turn_or_banner(image):
                if play.banner_extent(image, "red", row_step=8)[3] - {0}:
                    won.append(True)
                    return True
                left, top, _, _ = play.cursor_rectangle(0, 0)
                return play.shows_picture(image, left, top, play.images()[play.PIECE_PICTURE_1])
            session.wait_screen(turn_or_banner, "player 1's turn or the banner", timeout=30)
            if won:
                session.press("space")
            else:
                session.press("Escape")
                session.wait_screen(
                    lambda i: play.empty_options_band_shown(i) or play.options_band_shown(i, 220, 220),
                    "the options band", timeout=10)
                session.press("r")
            session.wait_menu()
            self.assertEqual(session.quit_from_menu(), 0)
            rows = recording_moves(session.folder.file("games.kirr"))

        self.assertIn(len(rows), (3, 4), rows)
        for number, player, recorded, level_choice, hard_choice in rows:
            if player == 2:
                self.assertEqual(recorded, level_choice, "the computer's move %d" % number)
        # The third move (player 1's second) was dropped at the hint's cell.
        number, player, recorded, _, _ = rows[2]
        self.assertEqual(player, 1)
        if not recorded.startswith("W"):
            self.assertEqual(hint_cell, [cell_of(recorded)], "the drop where the hint showed the cursor")


if __name__ == "__main__":
    unittest.main()
