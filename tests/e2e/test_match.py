# SPDX-License-Identifier: GPL-3.0-or-later
"""A two-player match played with real keys: drops, the critical outline and
the status lines as the F1 screenshot shows them, a win with its sliding,
glowing banner, the way back to the menu and out; and the human turn's
refusals and key combinations."""

import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness as h  # noqa: E402
import play  # noqa: E402

WRITTEN = "; Automatically Generated file - Will be overwritten\n\nMIDI = %d\nDIGI = %d\n; EOF"

PLAYER_1, PLAYER_2 = "Kirr Li", "Rkirr"


class MatchTest(unittest.TestCase):
    def keep(self, picture, name):
        """Saves a screenshot or grab for a failure message; returns the path."""
        folder = os.environ.get("TMPDIR", "/tmp")
        if isinstance(picture, h.Pcx):
            path = os.path.join(folder, "kirr_%s_%d.pcx" % (name, os.getpid()))
            with open(path, "wb") as out:
                out.write(self.last_pcx_bytes)
            return path
        return play.save_picture(picture, folder, "kirr_%s_%d" % (name, os.getpid()))

    def screenshot(self, session):
        shot = session.screenshot()
        with open(session.folder.file("kirr_pic.pcx"), "rb") as source:
            self.last_pcx_bytes = source.read()
        return shot

    def assert_cell(self, shot, column, row, expected, what):
        wrong = play.cell_differences(shot, column, row, expected)
        if wrong:
            self.fail("%s: cell (%d, %d) differs at %d pixels, first %s (x, y, found, wanted); "
                      "screenshot kept as %s" % (what, column, row, len(wrong), wrong[:3],
                                                 self.keep(shot, "cell")))

    def assert_status(self, shot, scores, walls, names=(PLAYER_1, PLAYER_2)):
        lines = play.status_lines(names[0], scores[0], names[1], scores[1], walls[0], walls[1])
        if not play.status_shown(shot, *lines):
            self.fail("the status lines should read %r and %r; screenshot kept as %s"
                      % (lines + (self.keep(shot, "status"),)))

    def assert_marks(self, shot, marked, to_move, scores, when):
        """The last-drop corners show on the marked cells only, in the
        dropping player's colour, and the turn pointer by the status lines
        for the player to move alone."""
        for column in range(6):
            for row in range(4):
                self.assertEqual(play.drop_mark_of(shot, column, row), marked.get((column, row), 0),
                                 "%s: last-drop mark on cell (%d, %d); screenshot kept as %s"
                                 % (when, column, row, self.keep(shot, "mark")))
        line_1, _ = play.status_lines(PLAYER_1, scores[0], PLAYER_2, scores[1], 3, 3)
        self.assertEqual(play.turn_pointer_of(shot, line_1), to_move,
                         "%s: the turn pointer should show for player %d; screenshot kept as %s"
                         % (when, to_move, self.keep(shot, "pointer")))

    def piece(self, player):
        return play.images()[play.PIECE_PICTURE_1 if player == 1 else play.PIECE_PICTURE_2]


def near_fighters(x, y):
    """Whether a frame tile at (x, y) may lie under a fighter: the fighters
    stand between x 248 and 392 with their feet on y 440."""
    return y + 31 > 320 and x + 32 > 248 and x < 392


class WinningMatch(MatchTest):
    def check_victory(self, session, colour, name):
        """Right after the winning drop: the banner in the winner's colour
        slides in from the winner's side (player 1 left, player 2 right),
        comes to rest at x 120..519 with the winner's name and glows."""
        other = "red" if colour == "blue" else "blue"
        # Grab as fast as possible until the banner glows (its green rises
        # from 0 only once it rests); look at the grabs afterwards.
        grabs = []
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            grabs.append(session.grab())
            if play.banner_extent(grabs[-1], colour, row_step=8)[3] - {0}:
                break
        sightings = [(i, play.banner_extent(g, colour)) for i, g in enumerate(grabs)]
        sightings = [(i, e) for i, e in sightings if e[0] > 0]
        self.assertTrue(sightings, "no %s banner appeared; last grab kept as %s"
                        % (colour, self.keep(grabs[-1], "no_banner")))
        first, (count, left, right, _) = sightings[0]
        # At rest the banner spans x 120..519, and the squeeze that follows
        # the slide only draws its edges in from there: only a frame of the
        # slide lies further to the winner's side. The slide lasts about a
        # third of a second, which grabs under the address checker, several
        # times slower, cannot be relied on to catch.
        if colour == "blue":
            from_the_side = left > 129 and right > 524
        else:
            from_the_side = left < 115 and right < 510
        if "ASAN_OPTIONS" not in os.environ:
            self.assertTrue(from_the_side, "the %s banner should come in from the %s: its first "
                            "sighting spans x %d..%d; grab kept as %s"
                            % (colour, "right" if colour == "blue" else "left", left, right,
                               self.keep(grabs[first], "slide")))
        self.assertFalse(any(play.banner_extent(g, other)[0] for g in grabs),
                         "a %s banner showed" % other)

        # At rest it glows: the winner's colour with the green pulsing.
        greens = set()
        for _ in range(20):
            image = session.grab()
            count, left, right, seen = play.banner_extent(image, colour)
            self.assertGreater(count, 2000, "the banner should stay up until a key; grab "
                               "kept as %s" % self.keep(image, "glow"))
            self.assertTrue(118 <= left and right <= 520,
                            "the resting banner spans x %d..%d" % (left, right))
            greens |= seen
            time.sleep(0.05)
        self.assertGreaterEqual(len(greens), 3, "the banner's green should pulse: saw %s"
                                % sorted(greens))
        mismatch = play.banner_mismatch(image, name, colour)
        self.assertLess(mismatch, 0.15, "the banner should read %r (%.0f%% of its pixels "
                        "differ); grab kept as %s" % ("%s Wins!" % name, 100 * mismatch,
                                                     self.keep(image, "banner")))

    def test_player_1_captures_player_2s_only_piece(self):
        with play.Session() as session:
            session.wait_menu()
            session.start_two_player_match()
            session.press("Right")
            session.press("Return")                    # player 1 on (1, 0)
            session.wait_turn(2)
            shot = self.screenshot(session)
            self.assert_marks(shot, {(1, 0): 1}, 2, (1, 0), "after player 1's drop")
            session.press("Return")                    # player 2 in the corner
            # F1 is read in the same pass of the turn as the drop's key: a
            # game that takes the Enter late may save the board before the
            # drop.  The next turn's cursor shows the drop has been played.
            session.wait_turn(1)
            shot = self.screenshot(session)            # player 1's second turn
            self.assert_marks(shot, {(0, 0): 2}, 1, (1, 1), "after player 2's drop")
            backdrop = play.backdrop_of(shot)
            self.assertIsNotNone(backdrop, "no known background; screenshot kept as %s"
                                 % self.keep(shot, "backdrop"))
            self.assert_cell(shot, 0, 0, play.cell_expectation(
                0, 0, backdrop, [(play.BOTTOM_RIGHT, self.piece(2))], outline=True),
                "player 2's corner piece")
            self.assert_cell(shot, 1, 0, play.cell_expectation(
                1, 0, backdrop, [(play.BOTTOM_RIGHT, self.piece(1))]), "player 1's edge piece")
            self.assert_status(shot, (1, 1), (3, 3))

            # The corner explodes for player 1. The drop shows at the press:
            # the banner comes while Enter is still down, and the held key
            # does not end the glow.
            session.xvfb.key_down("Return")
            try:
                self.check_victory(session, "red", PLAYER_1)
            finally:
                session.xvfb.key_up("Return")
            session.press("space")
            session.wait_menu()

    def test_a_corner_taken_back_wins_the_match_for_player_2(self):
        with play.Session() as session:
            session.wait_menu()
            session.start_two_player_match()

            # Player 1's turn: an empty board.
            shot = self.screenshot(session)
            backdrop = play.backdrop_of(shot)
            self.assertIsNotNone(backdrop, "the match should show one of the six backgrounds; "
                                 "screenshot kept as %s" % self.keep(shot, "backdrop"))
            self.assert_cell(shot, 0, 0, play.cell_expectation(0, 0, backdrop), "before any drop")
            self.assert_status(shot, (0, 0), (3, 3))
            self.assertEqual(play.frame_tiles_differing(shot, skip=near_fighters), [],
                             "frame tiles not shown exactly; screenshot kept as %s"
                             % self.keep(shot, "frame"))

            session.press("Return")

            # Player 2's turn: player 1's piece bottom-right in the corner,
            # which is one short of its capacity of 2 and so outlined.
            shot = self.screenshot(session)
            self.assert_cell(shot, 0, 0, play.cell_expectation(
                0, 0, backdrop, [(play.BOTTOM_RIGHT, self.piece(1))], outline=True),
                "player 1's first piece")
            for column, row in ((1, 0), (0, 1), (5, 3)):
                self.assert_cell(shot, column, row, play.cell_expectation(column, row, backdrop),
                                 "a cell nobody played")
            self.assert_status(shot, (1, 0), (3, 3))
            # On screen the outline cycles between blue and red.
            colours = set()
            for _ in range(10):
                colours.add(session.grab().pixel(48, 31))
                time.sleep(0.1)
            self.assertTrue(colours <= play.CYCLE_COLOURS and len(colours) >= 3,
                            "the critical outline should cycle through blue and red: saw %s"
                            % sorted(colours))

            # Player 2 fills the corner: it explodes, player 1 has nothing
            # left. The drop shows at the press, Enter still down.
            session.xvfb.key_down("Return")
            try:
                self.check_victory(session, "blue", PLAYER_2)
            finally:
                session.xvfb.key_up("Return")

            session.press("Escape")       # (the demonstration's test uses Space)
            session.wait_menu()
            self.assertEqual(session.quit_from_menu(), 0, session.game.output())
            self.assertEqual(session.folder.read("kirr.ini"), WRITTEN % (220, 220))


class FinalPoses(MatchTest):
    """Bob against Bob: his kneeling knocked-down frame is the widest and
    lies lowest. Once the banner glows, the winner stands whole in its
    victory frame at its place, the loser kneels at its own place, whole
    above the ground, and nothing of either covers the status lines."""

    BOB = 3

    def check_final_poses(self, session, winner, scores):
        colour = "red" if winner == 1 else "blue"
        image = session.wait_screen(lambda i: play.banner_extent(i, colour, row_step=8)[3] - {0},
                                    "the %s banner glowing" % colour, timeout=30)
        lines = play.status_lines("Bob", scores[0], "Bob", scores[1], 3, 3)
        self.assertTrue(play.status_on_screen(image, *lines),
                        "the status lines should read %r and %r, untouched by the fighters; "
                        "grab kept as %s" % (lines + (self.keep(image, "strip"),)))

        loser = 3 - winner
        files = play.ROSTER_FILES[self.BOB]
        standing = play.datafile(files[winner - 1])[5]
        kneeling = play.datafile(files[loser - 1])[4]
        standing_left = 248 if winner == 1 else 392 - standing.width
        standing_top = 440 - standing.height
        kneeling_left = 248 if loser == 1 else 392 - kneeling.width
        kneeling_top = 440 + 8 - kneeling.height
        standing_pixels = play.painted_pixels(standing_left, standing_top, standing)
        kneeling_pixels = play.painted_pixels(kneeling_left, kneeling_top, kneeling, 440)
        # Player 2 is drawn after player 1: where the two meet, player 2 shows.
        self.assertTrue(play.sprite_on_screen(image, standing_left, standing_top, standing,
                                              hidden=kneeling_pixels if winner == 1 else ()),
                        "player %d should stand whole in the victory frame; grab kept as %s"
                        % (winner, self.keep(image, "winner")))
        self.assertTrue(play.sprite_on_screen(image, kneeling_left, kneeling_top, kneeling, 440,
                                              hidden=standing_pixels if loser == 1 else ()),
                        "player %d should kneel whole above the ground at its place; grab kept as %s"
                        % (loser, self.keep(image, "loser")))

    def test_after_a_win_of_either_player(self):
        # (winner, the drops from the first turn on as Right presses before
        # Enter, the scores at the end)
        cases = [(1, [1, 0, 0], (3, 0)),    # player 2's corner piece taken
                 (2, [0, 0], (0, 2))]       # player 1's corner piece taken
        for winner, drops, scores in cases:
            with self.subTest(winner=winner), play.Session() as session:
                session.wait_menu()
                session.start_two_player_match(self.BOB, self.BOB)
                for turn, rights in enumerate(drops):
                    if turn:
                        session.wait_turn(1 + turn % 2)
                    for _ in range(rights):
                        session.press("Right")
                    session.press("Return")
                self.check_final_poses(session, winner, scores)


class HumanTurnKeys(MatchTest):
    def test_refusals_held_keys_and_a_wall_absorbing_a_thrown_piece(self):
        with play.Session() as session:
            session.wait_menu()
            session.start_two_player_match()
            shot = self.screenshot(session)
            backdrop = play.backdrop_of(shot)
            self.assertIsNotNone(backdrop, "no known background; screenshot kept as %s"
                                 % self.keep(shot, "backdrop"))
            empty = {(c, r): play.cell_expectation(c, r, backdrop)
                     for c in range(6) for r in range(4)}

            # Player 1, first turn: a wall is refused (no piece on the board yet).
            session.press("w")
            shot = self.screenshot(session)
            self.assert_cell(shot, 0, 0, empty[0, 0], "W on the first turn")
            self.assert_status(shot, (0, 0), (3, 3))

            # Up in row 0 does nothing: the drop lands on (0, 0).
            session.press("Up")
            session.press("Return")
            session.wait_turn(2)
            shot = self.screenshot(session)
            first_piece = play.cell_expectation(
                0, 0, backdrop, [(play.BOTTOM_RIGHT, self.piece(1))], outline=True)
            self.assert_cell(shot, 0, 0, first_piece, "player 1's drop after Up in row 0")
            self.assert_cell(shot, 0, 3, empty[0, 3], "the bottom-left cell")
            self.assert_status(shot, (1, 0), (3, 3))

            # Player 2: Enter while Right is still held drops one cell right.
            session.xvfb.key_down("Right")
            time.sleep(0.1)
            session.xvfb.key_down("Return")
            time.sleep(0.1)
            session.xvfb.key_up("Right")
            time.sleep(0.1)
            session.xvfb.key_up("Return")
            session.wait_turn(1)
            shot = self.screenshot(session)
            self.assert_cell(shot, 1, 0, play.cell_expectation(
                1, 0, backdrop, [(play.BOTTOM_RIGHT, self.piece(2))]),
                "player 2's drop with Right and Enter together")
            self.assert_cell(shot, 0, 0, first_piece, "the corner beside it")
            self.assert_cell(shot, 2, 0, empty[2, 0], "the cell two to the right")
            self.assert_status(shot, (1, 1), (3, 3))

            # Player 1: W on its own piece is refused, W one row down is a wall,
            # and the next frame's status line counts it.
            session.press("w")
            shot = self.screenshot(session)
            self.assert_cell(shot, 0, 0, first_piece, "W on a cell with a piece")
            self.assert_status(shot, (1, 1), (3, 3))
            session.press("Down")
            session.press("w")
            walls_line = play.status_lines(PLAYER_1, 1, PLAYER_2, 1, 2, 3)
            session.wait_screen(lambda image: play.status_on_screen(image, *walls_line),
                                "the status line to show 2 walls left for player 1", timeout=10)
            wall = play.images()[play.WALL_PICTURE_3]
            shot = self.screenshot(session)
            self.assert_cell(shot, 0, 1, play.cell_expectation(0, 1, backdrop, wall=wall),
                             "player 1's wall")
            self.assert_cell(shot, 0, 0, first_piece, "the corner above the wall")
            self.assert_status(shot, (1, 1), (2, 3))

            # Player 2: Enter on the wall is refused and the wall keeps its 3.
            session.press("Down")
            session.press("Return")
            shot = self.screenshot(session)
            self.assert_cell(shot, 0, 1, play.cell_expectation(0, 1, backdrop, wall=wall),
                             "the wall after Enter on it")
            self.assert_status(shot, (1, 1), (2, 3))

            # Player 2 goes on, up to the corner: it explodes for player 2.
            # One piece joins player 2's on (1, 0), the wall absorbs the
            # other and drops a stage; player 1's only piece is gone.
            session.press("Up")
            session.press("Return")
            # The winning burst stays under the banner while it slides in:
            # the board shows whole once the banner rests and glows.
            image = session.wait_screen(lambda i: play.banner_extent(i, "blue")[0] > 2000
                                        and play.banner_extent(i, "blue", row_step=8)[3] - {0},
                                        "player 2's banner, glowing", timeout=30)
            for (column, row), expectation, what in [
                    ((0, 0), empty[0, 0], "the exploded corner"),
                    ((1, 0), play.cell_expectation(
                        1, 0, backdrop, [(play.BOTTOM_RIGHT, self.piece(2)),
                                         (play.BOTTOM_LEFT, self.piece(2))], outline=True),
                     "the edge cell with player 2's two pieces"),
                    ((0, 1), play.cell_expectation(
                        0, 1, backdrop, wall=play.images()[play.WALL_PICTURE_3 + 1]),
                     "the wall that absorbed a piece")]:
                wrong = play.grabbed_cell_differences(image, column, row, expectation)
                self.assertFalse(wrong, "%s: cell (%d, %d) differs at %d pixels, first %s; "
                                 "grab kept as %s" % (what, column, row, len(wrong), wrong[:3],
                                                      self.keep(image, "capture")))
            final = play.status_lines(PLAYER_1, 0, PLAYER_2, 2, 2, 3)
            self.assertTrue(play.status_on_screen(image, *final),
                            "under the banner the status lines should read %r and %r; grab "
                            "kept as %s" % (final + (self.keep(image, "final"),)))


class WithoutBackgrounds(MatchTest):
    def test_the_match_is_played_on_the_black_index(self):
        data = [name for name in h.DATA_FILES if not name.startswith("back")]
        with play.Session(data_files=data) as session:
            session.wait_menu()
            session.start_two_player_match()
            shot = self.screenshot(session)
            # The game stands in a 320x240 picture cleared to the black index.
            black = play.Bitmap(320, 240, bytes([play.BLACK]) * (320 * 240))
            for column, row in ((0, 0), (3, 1), (5, 3)):
                self.assert_cell(shot, column, row, play.cell_expectation(column, row, black),
                                 "a cell on the plain background")
            beside = {shot.index(x, y) for y in range(0, 403, 7) for x in (0, 15, 624, 639)}
            self.assertEqual(beside, {play.BLACK}, "beside the frame the background should be "
                             "the black index; screenshot kept as %s" % self.keep(shot, "beside"))
            self.assertEqual(play.frame_tiles_differing(shot, skip=near_fighters), [])
            self.assert_status(shot, (0, 0), (3, 3))
            session.press("Return")
            session.wait_turn(2)
            shot = self.screenshot(session)
            self.assert_cell(shot, 0, 0, play.cell_expectation(
                0, 0, black, [(play.BOTTOM_RIGHT, self.piece(1))], outline=True),
                "player 1's piece on the plain background")


if __name__ == "__main__":
    unittest.main(verbosity=2)
