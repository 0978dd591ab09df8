# SPDX-License-Identifier: GPL-3.0-or-later
"""The network game through the real binary: against a scripted other side
that speaks the protocol (handshake, refusals, broken and out-of-place
messages, silence) and between two real games under two X servers over
127.0.0.1 (a whole match, the rematch with the sides swapped, leaving with R,
a game killed in the middle of a match).  Every game, peer and port here is
on the loopback, and every wait is bounded."""

import os
import re
import shutil
import signal
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness as h  # noqa: E402
import net_peer as net  # noqa: E402
import play  # noqa: E402

KIRR_LI, RKIRR = "Kirr Li", "Rkirr"
DISAGREE_TEXT = "The two games disagree; the match is stopped"
REFUSED_TEXT = "A message was refused; the network game is closed"
SILENCE = 10.0


def glowing_over(image, caption):
    """The red banner glowing, which it does only once it rests, and the
    caption under the status lines.  The banner at rest and the caption
    reach the window in one update, a band of rows at a time, the glow
    after it: a grab whose banner glows shows them both whole."""
    return play.banner_extent(image, "red", row_step=8)[3] - {0} and play.caption_shown(image, caption)


def session(port, user):
    return play.Session(args=("!", "-port", str(port)), env={"USER": user})


class NetworkTest(unittest.TestCase):
    def keep(self, picture, name, session=None):
        """Keeps a grab, or the F1 screenshot of the session, for a failure
        message; returns the path."""
        folder = os.environ.get("TMPDIR", "/tmp")
        if isinstance(picture, h.Pcx):
            path = os.path.join(folder, "kirr_net_%s_%d.pcx" % (name, os.getpid()))
            shutil.copyfile(session.folder.file("kirr_pic.pcx"), path)
            return path
        return play.save_picture(picture, folder, "kirr_net_%s_%d" % (name, os.getpid()))

    def piece(self, player):
        return play.images()[play.PIECE_PICTURE_1 if player == 1 else play.PIECE_PICTURE_2]

    def wait_ending(self, s, text, timeout=h.START_TIMEOUT):
        s.wait_screen(lambda i: net.ending_shown(i, text), "the message %r" % text, timeout)
        s.wait_menu()

    def host_and_greet(self, s, peer, port, name="guest"):
        """The game hosts, the peer joins and both choose: the game takes
        Kirr Li, the peer Rkirr; returns when the match screen shows."""
        net.start_hosting(s)
        hello = peer.greet(port, name)
        self.assertRegex(hello, r"^received hello 2 1\.0 hoster -$")
        s.wait_screen(play.select_shown, "character select")
        peer.do("send choose 1")
        s.wait_screen(lambda i: play.select_name_shown(i, 2, RKIRR), "the guest's choice arriving")
        s.press("Return")
        peer.expect("received choose 0")
        s.wait_board()
        s.wait_turn(1)

    def host_greet_and_play_a2(self, s, peer, port):
        """From the menu to the match, and the game's first move, a2, sent
        with a digest the peer finds right."""
        s.wait_menu()
        self.host_and_greet(s, peer, port)
        s.press("Down")
        s.press("Return")                                       # move 1: a2
        move = peer.expect("received move")
        self.assertRegex(move, r"^received move 1 a2 [0-9a-f]{16}$")
        peer.expect("digest ok")

    # ------------------------------------------------------------ scripted peer

    def test_a_scripted_guest_plays_a_match_and_leaves_in_the_rematch(self):
        port = net.free_port()
        with session(port, "hoster") as s, net.Peer() as peer:
            self.host_greet_and_play_a2(s, peer, port)
            peer.do("play 2 a1")                                # move 2 arrives
            s.wait_turn(1)
            shot = s.screenshot()
            backdrop = play.backdrop_of(shot)
            self.assertIsNotNone(backdrop)
            for column, row, player in ((0, 0, 2), (0, 1, 1)):
                wrong = play.cell_differences(shot, column, row, play.cell_expectation(
                    column, row, backdrop, [(play.BOTTOM_RIGHT, self.piece(player))],
                    outline=(row == 0)))
                self.assertFalse(wrong, "cell (%d, %d) should hold player %d's piece (%d pixels differ, "
                                 "first %s); screenshot kept as %s" % (
                                     column, row, player, len(wrong), wrong[:3], self.keep(shot, "cells", s)))

            s.press("Return")                                   # move 3: a1 explodes
            peer.expect("received move 3 a1 ")
            peer.expect("digest ok")
            image = s.wait_screen(lambda i: glowing_over(i, "Kirr Li 1 - 0 Rkirr  -  Space: a rematch"),
                                  "the banner at rest, glowing, over the running score")
            self.assertLess(play.banner_mismatch(image, KIRR_LI, "red"), 0.15,
                            "the banner should say Kirr Li won; kept as %s" % self.keep(image, "banner"))

            s.press("space")                                    # on to the rematch
            peer.expect("received rematch")
            s.wait_screen(play.select_shown, "character select for the rematch")
            peer.do("send leave")
            # The messages name the character the other player played.
            self.wait_ending(s, "Rkirr has left the game")

    def test_the_options_band_stays_while_the_other_sides_move_plays_beneath_it(self):
        port = net.free_port()
        with session(port, "hoster") as s, net.Peer() as peer:
            self.host_greet_and_play_a2(s, peer, port)
            s.press("Escape")                                   # the guest's turn: the band
            # Only what applies over a network: the score in place of the
            # computer's level, no take-back keys.
            score = "Kirr Li 0 - 0 Rkirr"
            s.wait_screen(lambda i: play.options_band_shown(i, 220, 220, score=score), "the options band")
            peer.do("play 2 f4")                                # below the band
            line_1, _ = play.status_lines("hoster", 0, "guest", 0, 3, 3)
            s.wait_screen(lambda i: play.options_band_shown(i, 220, 220, score=score) and
                          play.drop_mark_of(i, 5, 3) == 2 and play.turn_pointer_of(i, line_1) == 1,
                          "the guest's drop on f4 and the turn passed, under the band")
            s.press("Right")                                    # the band still takes its keys
            s.wait_screen(lambda i: play.options_band_shown(i, 220, 225, score=score), "the effects volume raised")
            s.press("c")                                        # no computer level to step here
            s.press("u")                                        # nor a move to take back
            time.sleep(0.3)
            self.assertTrue(play.options_band_shown(s.grab(), 220, 225, score=score))
            s.press("Escape")
            s.wait_turn(1)
            s.press("Return")                                   # move 3: a1, the match goes on
            peer.expect("received move 3 a1 ")
            peer.expect("digest ok")

    def test_broken_and_out_of_place_messages_end_the_game_and_it_plays_on(self):
        cases = [
            # (name, what the peer does once the match is on, disconnect reason, text)
            ("garbage", ["send \\xff\\x00garbage"], net.REFUSED, REFUSED_TEXT),
            ("oversized", ["send-size 65"], net.REFUSED, REFUSED_TEXT),
            ("a hello again", ["send hello 2 1.0 guest -"], net.REFUSED, REFUSED_TEXT),
            ("a move out of turn", ["play 2 f4"], net.DISAGREE, DISAGREE_TEXT),
            ("a cursor out of turn", ["send cursor 1 c3"], net.REFUSED, REFUSED_TEXT),
            ("a cursor for another move", ["AFTER_FIRST", "send cursor 3 c3"], net.REFUSED, REFUSED_TEXT),
            ("a cursor on a wall", ["AFTER_FIRST", "send cursor 2 Wc3"], net.REFUSED, REFUSED_TEXT),
            ("a wall with no piece", ["AFTER_FIRST", "play 2 Wf4"], net.DISAGREE, DISAGREE_TEXT),
            ("a wrong digest", ["AFTER_FIRST", "play-bad-digest 2 f4"], net.DISAGREE, DISAGREE_TEXT),
            ("a wrong number", ["AFTER_FIRST", "send move 5 f4 0000000000000000"], net.DISAGREE,
             DISAGREE_TEXT),
        ]
        port = net.free_port()
        with session(port, "hoster") as s:
            s.wait_menu()
            for name, steps, reason, text in cases:
                with self.subTest(name), net.Peer() as peer:
                    self.host_and_greet(s, peer, port)
                    for step in steps:
                        if step == "AFTER_FIRST":
                            s.press("Return")                   # move 1 on a1
                            peer.expect("digest ok")
                        else:
                            peer.do(step)
                    self.assertEqual(peer.expect("disconnected"), "disconnected %d" % reason)
                    self.wait_ending(s, text)
            # Still the whole game: a match for two on this keyboard.
            s.start_two_player_match()

    def test_a_second_guest_and_another_version_are_turned_away(self):
        port = net.free_port()
        with session(port, "hoster") as s, net.Peer() as old, net.Peer() as first, \
                net.Peer() as second:
            s.wait_menu()
            net.start_hosting(s)
            old.do("connect %d" % port)
            old.expect("connected")
            old.do("send hello 1 1.0 old -")                    # the game before the cursor message
            self.assertEqual(old.expect("disconnected"), "disconnected %d" % net.OTHER_VERSION)
            s.wait_screen(lambda i: net.network_line_shown(
                i, "Waiting for a player... ESC to stop", 4), "the host still waiting")

            first.greet(port)
            s.wait_screen(play.select_shown, "character select")
            second.do("connect %d" % port)
            second.expect("connected")
            self.assertEqual(second.expect("disconnected"), "disconnected %d" % net.FULL)
            # The first guest's game goes on.
            first.do("send choose 3")
            s.wait_screen(lambda i: play.select_name_shown(i, 2, "Bob"), "the first guest's choice")
            s.press("Escape")                                   # leaves the network game
            self.assertEqual(first.expect("disconnected"), "disconnected %d" % net.LEFT)
            self.assertIn("received leave", first.seen)
            s.wait_menu()

    def test_a_stranger_refused_before_choosing_leaves_the_host_waiting(self):
        # A hello, then junk before any choice: the stranger is sent away,
        # the host waits on, and a real guest then plays.
        port = net.free_port()
        with session(port, "hoster") as s, net.Peer() as stranger, net.Peer() as guest:
            s.wait_menu()
            net.start_hosting(s)
            stranger.greet(port, "stranger")
            s.wait_screen(play.select_shown, "character select with the stranger")
            stranger.do("send \\xff\\x00junk")
            self.assertEqual(stranger.expect("disconnected"), "disconnected %d" % net.REFUSED)
            s.wait_screen(lambda i: net.network_line_shown(
                i, "Waiting for a player... ESC to stop", 4), "the host waiting again", timeout=20)
            guest.greet(port)
            s.wait_screen(play.select_shown, "character select with the real guest")
            guest.do("send choose 1")
            s.wait_screen(lambda i: play.select_name_shown(i, 2, RKIRR), "the guest's choice arriving")
            s.press("Escape")
            self.assertEqual(guest.expect("disconnected"), "disconnected %d" % net.LEFT)
            s.wait_menu()

    def test_the_other_players_cursor_shows_live_and_its_drop_comes_without_a_walk(self):
        port = net.free_port()
        with session(port, "hoster") as s, net.Peer() as peer:
            self.host_greet_and_play_a2(s, peer, port)
            # The guest's turn: its cursor blinks on a1 in its colour, and a
            # line says it thinks.
            s.wait_screen(lambda i: play.cursor_shown_on_grab(i, 0, 0, 2) and
                          play.caption_shown(i, "Rkirr is thinking"), "Rkirr's cursor on a1, thinking")
            peer.do("send cursor 2 d2")
            s.wait_screen(lambda i: play.cursor_shown_on_grab(i, 3, 1, 2), "Rkirr's cursor on d2")
            peer.do("send cursor 2 f3")
            s.wait_screen(lambda i: play.cursor_shown_on_grab(i, 5, 2, 2), "Rkirr's cursor on f3")
            peer.do("play 2 f3")
            # The drop shows where the cursor stood, with no cursor walking
            # from a1 on the way (a walk there takes seven hops, 1.5 s).
            walked = []

            def dropped(image):
                if any(play.cursor_shown_on_grab(image, c, r, 2) for c, r in ((0, 0), (1, 0), (2, 0), (5, 0))):
                    walked.append(image)
                return play.drop_mark_of(image, 5, 2) == 2
            s.wait_screen(dropped, "the drop on f3", timeout=5)
            self.assertFalse(walked, "a cursor walked to the drop; kept as %s" % (
                self.keep(walked[0], "walk") if walked else ""))
            # The turn's cursor and the words under the status lines may
            # reach the window in one update, the cursor's rows first.
            s.wait_screen(lambda i: play.cursor_shown_on_grab(i, 0, 0, 1) and
                          not play.caption_shown(i, "Rkirr is thinking"),
                          "player 1's turn, Rkirr no longer said to think")

    def test_a_silent_guest_is_waited_for_then_gone_after_the_time_out(self):
        port = net.free_port()
        with session(port, "hoster") as s, net.Peer() as peer:
            s.wait_menu()
            self.host_and_greet(s, peer, port, name="quiet")
            s.press("Return")                                   # move 1: the guest's turn
            peer.expect("digest ok")
            s.wait_screen(lambda i: play.caption_shown(i, "Rkirr is thinking"), "Rkirr is thinking")
            peer.do("mute")
            muted = time.monotonic()
            s.wait_screen(lambda i: play.caption_shown(i, "Waiting for Rkirr..."), "Waiting for Rkirr...",
                          timeout=SILENCE)
            self.assertGreaterEqual(time.monotonic() - muted, 2.0)
            # The name the player knows: the character, not the login.
            s.wait_screen(lambda i: net.ending_shown(i, "Rkirr is gone"), "Rkirr is gone",
                          timeout=SILENCE + 20)
            self.assertGreaterEqual(time.monotonic() - muted, SILENCE - 1)
            s.wait_menu()

    def test_joining_tells_why_it_cannot_and_keeps_the_address(self):
        port = net.free_port()
        with play.Session(env={"USER": "joiner"}) as s:
            s.wait_menu()
            # Nobody there.
            address = "127.0.0.1:%d" % port
            net.start_joining(s, address)
            s.wait_screen(lambda i: net.network_text_shown(i, "Connecting..."), "Connecting...",
                          timeout=5)
            s.wait_screen(lambda i: net.network_text_shown(i, "No game at " + address),
                          "No game at ...", timeout=20)
            s.press("Escape")
            s.wait_screen(lambda i: net.network_line_shown(i, "J)oin a game", 2), "the network screen")
            s.press("Escape")
            s.wait_menu()

            for answer, text in ((["send hello 1 1.0 past -"], "That computer runs an older version of Kirr!"),
                                 (["disconnect %d" % net.FULL], "That game is already full")):
                with net.Peer() as peer:
                    peer.do("host %d" % port)
                    peer.expect("listening")
                    net.start_joining(s, "")                    # the last address is offered again
                    peer.expect("received hello 2 1.0 joiner -")
                    for step in answer:
                        peer.do(step)
                    s.wait_screen(lambda i: net.network_text_shown(i, text), text)
                    s.press("Escape")
                    s.press("Escape")
                    s.wait_menu()
            self.assertEqual(s.quit_from_menu(), 0)
            written = s.folder.read("kirr.ini")
            self.assertEqual(written.split("\n")[:5], ["; Automatically Generated file - Will be overwritten",
                                                        "", "MIDI = 220", "DIGI = 220", "; EOF"])
            self.assertEqual(written.split("\n")[-1], "Peer = " + address)

    # ------------------------------------------------------------ two real games

    def host_and_join(self, a, b, port):
        """From the menu on both: a hosts, b joins it over 127.0.0.1; returns
        when both show character select."""
        a.wait_menu()
        b.wait_menu()
        net.start_hosting(a)
        net.start_joining(b, "127.0.0.1:%d" % port)
        for s in (a, b):
            s.wait_screen(play.select_shown, "character select on both")

    def test_two_games_play_a_match_and_swap_sides_for_the_rematch(self):
        port = net.free_port()
        with session(port, "alice") as a, session(port, "bob") as b:
            self.host_and_join(a, b, port)
            b.press("Right")
            b.press("Return")                                   # bob: Rkirr, right
            a.wait_screen(lambda i: play.select_name_shown(i, 2, RKIRR) and
                          play.chosen_picture_shown(i, 2, 1), "bob's choice arriving on the right")
            a.press("Return")                                   # alice: Kirr Li, left
            b.wait_screen(lambda i: play.chosen_picture_shown(i, 1, 0), "alice's choice arriving on the left")
            a.wait_board()
            b.wait_board()

            a.wait_turn(1)
            a.press("Down")
            a.press("Return")                                   # alice a2
            b.wait_turn(2)
            b.press("Return")                                   # bob a1
            a.wait_turn(1)
            shot_a, shot_b = a.screenshot(), b.screenshot()
            backdrop = play.backdrop_of(shot_a)
            self.assertIsNotNone(backdrop)
            # Every cell above the bottom row, where the fighters stand.
            for column in range(6):
                for row in range(3):
                    wanted = play.cell_expectation(column, row, backdrop)
                    if (column, row) == (0, 0):
                        wanted = play.cell_expectation(0, 0, backdrop, [(play.BOTTOM_RIGHT, self.piece(2))],
                                                       outline=True)
                    if (column, row) == (0, 1):
                        wanted = play.cell_expectation(0, 1, backdrop, [(play.BOTTOM_RIGHT, self.piece(1))])
                    for shot, who in ((shot_a, "alice"), (shot_b, "bob")):
                        wrong = play.cell_differences(shot, column, row, wanted)
                        self.assertFalse(wrong, "%s's board differs at (%d, %d), first %s; kept as %s"
                                         % (who, column, row, wrong[:3],
                                            self.keep(shot, who, a if who == "alice" else b)))
            a.press("Return")                                   # alice a1: the chain wins
            for s, who in ((a, "alice"), (b, "bob")):
                image = s.wait_screen(lambda i: glowing_over(i, "Kirr Li 1 - 0 Rkirr  -  Space: a rematch"),
                                      "%s's banner at rest, glowing, over the score" % who)
                self.assertLess(play.banner_mismatch(image, KIRR_LI, "red"), 0.15,
                                "%s's banner should say Kirr Li won; kept as %s" % (who, self.keep(image, who)))

            # The rematch: bob is player 1 now, on the left, and moves first.
            a.press("space")
            b.press("space")
            for s in (a, b):
                s.wait_screen(play.select_shown, "character select for the rematch")
            b.press("Right")
            b.press("Right")
            b.press("Return")                                   # bob: Zang'kirr, left
            a.wait_screen(lambda i: play.select_name_shown(i, 1, "Zang'kirr") and
                          play.chosen_picture_shown(i, 1, 2), "bob's choice on the left")
            a.press("Right")
            a.press("Right")
            a.press("Right")
            a.press("Return")                                   # alice: Bob, right
            b.wait_screen(lambda i: play.chosen_picture_shown(i, 2, 3), "alice's choice on the right")
            b.wait_board()
            b.wait_turn(1)
            b.press("Escape")                                   # the options band, then R
            # The score went with the players: alice's win is on the right now.
            b.wait_screen(lambda i: play.options_band_shown(i, 220, 220, score="Zang'kirr 0 - 1 Bob"),
                          "the options band with the score")
            b.press("r")
            a.wait_screen(lambda i: net.ending_shown(i, "Zang'kirr has left the game"), "Zang'kirr has left")
            a.wait_menu()
            b.wait_menu()

    def test_a_game_killed_in_the_middle_of_a_match_is_gone(self):
        port = net.free_port()
        with session(port, "alice") as a, session(port, "bob") as b:
            self.host_and_join(a, b, port)
            a.press("Return")
            b.press("Return")
            a.wait_board()
            a.wait_turn(1)
            a.press("Return")
            b.wait_turn(2)
            os.killpg(b.game.pid, signal.SIGKILL)
            killed = time.monotonic()
            a.wait_screen(lambda i: net.ending_shown(i, "Kirr Li is gone"), "Kirr Li is gone",
                          timeout=SILENCE + 20)
            self.assertGreaterEqual(time.monotonic() - killed, SILENCE - 1)
            a.wait_menu()
            self.assertEqual(a.quit_from_menu(), 0)


if __name__ == "__main__":
    unittest.main()
