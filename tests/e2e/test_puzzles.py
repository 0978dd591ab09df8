# SPDX-License-Identifier: GPL-3.0-or-later
"""The puzzle ladder through the real binary: P on the menu opens the first
puzzle not yet solved; the first is solved with the arrow keys and Enter, a
wrong drop in the second is answered by the refuting drop and the position
returns, then the right drop solves it; the solved count is written to
kirr.ini after the five old lines."""

import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness as h  # noqa: E402
import play  # noqa: E402
from test_match import MatchTest, near_fighters  # noqa: E402

OLD_LINES = "; Automatically Generated file - Will be overwritten\n\nMIDI = 120\nDIGI = 90\n; EOF"
PUZZLE_FILE = "puzzles.txt"
TITLE_Y, IDEA_Y = 4, 17
COLOURS = {1: "red", 2: "blue"}


def shipped_puzzles():
    """The ladder's puzzles as dicts: title, idea, mover, goal, depth,
    solution (column, row) and the rows of cell tokens."""
    puzzles, current = [], None
    with open(os.path.join(h.GAME_DIR, PUZZLE_FILE)) as source:
        for line in source:
            key, _, value = line.strip().partition(" ")
            if key == "puzzle":
                current = {"rows": []}
            elif key in ("title", "idea"):
                current[key] = value
            elif key == "mover":
                current["mover"] = int(value)
            elif key == "goal":
                kind, depth = value.split()
                current["goal"], current["depth"] = kind, int(depth)
            elif key == "solution":
                current["solution"] = (ord(value[0]) - ord("a"), int(value[1]) - 1)
            elif key == "row":
                current["rows"].append(value.split())
            elif key == "end":
                puzzles.append(current)
    return puzzles


def heading(number, count, p):
    goal = ("Win in %d" % p["depth"]) if p["goal"] == "win" else "Survive: every other drop loses"
    return "Puzzle %d of %d: %s - %s (you play %s)" % (number, count, p["title"], goal, COLOURS[p["mover"]])


def line_shown(image, text, top):
    return play.text_shown(image, play.STATUS_FONT, text, 320, top, play.WHITE, play.BLACK)


def cells_differing(first, second):
    """The board cells (column, row) whose pixels differ between two grabs,
    leaving out those the fighters may stand on and each cell's edge, where
    the outline of a cell one short cycles its colour."""
    differing = []
    for column in range(6):
        for row in range(4):
            left, top = play.cell_origin(column, row)
            if near_fighters(left, top) or near_fighters(left + 32, top + 31):
                continue
            if any(first.pixel(x, y) != second.pixel(x, y)
                   for y in range(top + 3, top + 59, 2) for x in range(left + 3, left + 61, 2)):
                differing.append((column, row))
    return differing


class PuzzleLadder(MatchTest):
    def walk_and_drop(self, session, cell):
        column, row = cell
        for _ in range(column):
            session.press("Right")
        for _ in range(row):
            session.press("Down")
        session.press("Return")

    def leave_and_quit(self, session, settings):
        """ESC, R in the options band, Q in the menu; kirr.ini as written."""
        session.press("Escape")
        session.wait_screen(lambda image: play.options_band_shown(image, 120, 90), "the options band")
        session.press("r")
        session.wait_menu()
        self.assertEqual(session.quit_from_menu(), 0, session.game.output())
        self.assertEqual(session.folder.read("kirr.ini"), settings)

    def steady_turn(self, session, mover):
        """A grab of the mover's turn, its cursor on (0, 0), to compare the
        board with later: the first that agrees on the board with the grab
        before it that showed the cursor too.  The puzzle's lines, its board
        and the turn's cursor may reach the window in one update, a band of
        rows at a time, so the first grab with the cursor may still show
        lower cells as they were before."""
        earlier = []

        def steady(image):
            if not play.cursor_shown_on_grab(image, 0, 0, mover):
                return False
            if earlier and cells_differing(earlier[0], image) == []:
                return True
            earlier[:] = [image]
            return False
        return session.wait_screen(steady, "player %d's turn on a board that stays as it is" % mover)

    def wait_line(self, session, text, top, what):
        return session.wait_screen(lambda image: line_shown(image, text, top), what)

    def test_solve_one_refute_a_wrong_drop_and_keep_the_count(self):
        ladder = shipped_puzzles()
        self.assertGreaterEqual(len(ladder), 40)
        first, second = ladder[0], ladder[1]
        wrong = next((c, r) for r in range(4) for c in range(6)
                     if (c, r) != second["solution"] and not second["rows"][r][c].startswith("#"))
        with play.Session(files={"kirr.ini": OLD_LINES}) as session:
            session.wait_menu()
            session.press("p")
            self.wait_line(session, heading(1, len(ladder), first), TITLE_Y, "the first puzzle's heading")
            self.wait_line(session, first["idea"], IDEA_Y, "the first puzzle's idea")
            session.wait_turn(first["mover"])
            self.walk_and_drop(session, first["solution"])
            self.wait_line(session, "Solved! Their last piece is taken.", IDEA_Y, "the first puzzle solved")
            solved = session.grab()
            play.save_picture(solved, os.environ.get("TMPDIR", "/tmp"), "kirr_puzzle_solved_%d" % os.getpid())
            session.press("space")

            # The second: a wrong drop, its refutation, the position back.
            self.wait_line(session, heading(2, len(ladder), second), TITLE_Y, "the second puzzle")
            start = self.steady_turn(session, second["mover"])
            self.walk_and_drop(session, wrong)
            # The lines at the top reach the window before the board below
            # them: each check of the board waits for a grab that shows both.
            refuted = session.wait_screen(
                lambda image: line_shown(image, "Not that one. This answer refutes it:", IDEA_Y)
                and cells_differing(start, image) != [], "the wrong drop called wrong and shown")
            answered = session.wait_screen(
                lambda image: not line_shown(image, "Not that one. This answer refutes it:", IDEA_Y)
                and not line_shown(image, second["idea"], IDEA_Y), "the refuting answer")
            self.wait_line(session, second["idea"], IDEA_Y, "the position back for another try")
            self.assertNotEqual(cells_differing(refuted, answered) + cells_differing(start, answered), [],
                                "the refuting answer should show on the board")
            session.wait_turn(second["mover"])
            session.wait_screen(lambda image: line_shown(image, second["idea"], IDEA_Y)
                                and cells_differing(start, image) == [],
                                "the position back as it was, the idea above it")

            self.walk_and_drop(session, second["solution"])
            if second["goal"] == "win" and second["depth"] == 1:
                self.wait_line(session, "Solved! Their last piece is taken.", IDEA_Y, "the second solved")
            session.wait_screen(lambda image: line_shown(image, heading(3, len(ladder), ladder[2]), TITLE_Y),
                                "the third puzzle", timeout=60)

            self.leave_and_quit(session, OLD_LINES + "\nPuzzles = 2")

    def test_the_ladder_starts_at_the_first_puzzle_not_solved(self):
        ladder = shipped_puzzles()
        with play.Session(files={"kirr.ini": OLD_LINES + "\nPuzzles = 7"}) as session:
            session.wait_menu()
            session.press("p")
            self.wait_line(session, heading(8, len(ladder), ladder[7]), TITLE_Y, "the eighth puzzle")
            # H walks the cursor to the solution's first move.
            session.wait_turn(ladder[7]["mover"])
            session.press("h")
            column, row = ladder[7]["solution"]
            session.wait_turn(ladder[7]["mover"], column, row)
            self.leave_and_quit(session, OLD_LINES + "\nPuzzles = 7")

    def test_u_takes_back_an_exchange_within_a_puzzle(self):
        ladder = shipped_puzzles()
        number, p = next((n + 1, q) for n, q in enumerate(ladder) if q["goal"] == "win" and q["depth"] == 2)
        cells = [chr(ord("a") + c) + str(r + 1) for c in range(6) for r in range(4)]
        # The cursor's cell shows its blinking piece: left out of the comparisons.
        cursor_cells = {(0, 0), p["solution"]}

        def changed(first, second):
            return set(cells_differing(first, second)) - cursor_cells

        with play.Session(files={"kirr.ini": OLD_LINES + "\nPuzzles = %d" % (number - 1)}) as session:
            session.wait_menu()
            session.press("p")
            self.wait_line(session, heading(number, len(ladder), p), TITLE_Y, "a win in 2")
            start = self.steady_turn(session, p["mover"])
            self.walk_and_drop(session, p["solution"])
            # The line at the top reaches the window before the board below
            # it: each check of the board waits for a grab that shows both.
            session.wait_screen(
                lambda image: any(line_shown(image, "They answered %s. Go on." % cell, IDEA_Y) for cell in cells)
                and changed(start, image) != set(), "the best defence played and the exchange on the board",
                timeout=30)
            session.press("u")
            session.wait_screen(lambda image: line_shown(image, p["idea"], IDEA_Y) and changed(start, image) == set(),
                                "U taking back the drop and its answer: the puzzle's start again")
            self.leave_and_quit(session, OLD_LINES + "\nPuzzles = %d" % (number - 1))


if __name__ == "__main__":
    unittest.main()
