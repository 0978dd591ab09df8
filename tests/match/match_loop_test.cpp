// SPDX-License-Identifier: GPL-3.0-or-later
// The match as a value and the loop that owns it: moves recorded with the
// board before each, taking back and putting back, the computer's choices
// drawn from the match's seed, and whole matches run with scripted players.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "match/computer_source.h"
#include "match/network_sources.h"
#include "match/match_loop.h"
#include "match/match_state.h"
#include "present/display.h"
#include "net/protocol.h"
#include "rules/computer.h"
#include "support/game_fixture.h"

namespace {

bool same_position(const board_position &a, const board_position &b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

class match_loop_test : public game_test {
protected:
    void SetUp() override
    {
        game_test::SetUp();
        create_game_screen();
    }
    void TearDown() override
    {
        destroy_game_screen();
        game_test::TearDown();
    }
};

// A player that yields the moves it was given, one per turn of its own,
// then the answers in `after` (take back, put back, ...), then asks to
// leave for the menu.
struct scripted_player {
    explicit scripted_player(std::vector<board_move> moves_to_play = {}, std::vector<turn_answer> answers_after = {})
        : moves(std::move(moves_to_play)), after(std::move(answers_after))
    {
    }
    std::vector<board_move> moves;
    std::vector<turn_answer> after;
    size_t next = 0, next_answer = 0;
    std::vector<board_move> seen_played;
    std::vector<board_position> positions_asked;  // the board at each of its turns
    int changes_seen = 0;
    match_end ended = MATCH_WON;
    bool told_end = false;
};

move_source scripted_source(scripted_player &p, bool person = true)
{
    move_source s;
    s.waits_for_person = person;
    s.next_move = [&p](const match_state &m, int, turn_presenter &, board_move &move) {
        p.positions_asked.push_back(m.position);
        if (p.next >= p.moves.size())
            return p.next_answer < p.after.size() ? p.after[p.next_answer++] : turn_answer::to_menu;
        move = p.moves[p.next++];
        return turn_answer::move;
    };
    s.move_played = [&p](const match_state &, int, board_move move) { p.seen_played.push_back(move); };
    s.moves_changed = [&p](const match_state &) { ++p.changes_seen; };
    s.match_ended = [&p](const match_state &, match_end end) {
        p.ended = end;
        p.told_end = true;
    };
    return s;
}

// The loop without a screen: nothing is shown, nothing asked in a band.
turn_presenter no_screen;

board_move piece(int column, int row) { return {cell_index(column, row), false}; }
board_move wall(int column, int row) { return {cell_index(column, row), true}; }

TEST_F(match_loop_test, a_move_is_kept_with_the_board_it_was_played_on)
{
    match_state m;
    start_match_state(m, 5);
    const board_move moves[] = {piece(1, 1), piece(4, 2), wall(0, 3), piece(1, 1)};
    std::vector<board_position> before;
    for (board_move move : moves) {
        before.push_back(m.position);
        int player = m.player_to_move;
        EXPECT_EQ(play_move_shown(m, player, move, false), 1);
        EXPECT_EQ(m.player_to_move, 3 - player);
    }
    ASSERT_EQ(m.moves.size(), 4u);
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_TRUE(same_position(m.moves[k].before, before[k])) << "move " << k;
        EXPECT_EQ(m.moves[k].player, k % 2 == 0 ? 1 : 2);
        EXPECT_EQ(m.moves[k].move.cell, moves[k].cell);
    }
    EXPECT_EQ(m.position.board.walls_left[1], 2) << "player 1 built the wall";
    EXPECT_EQ(moves_of(m).size(), 4u);
}

// Taking back returns the board before the move, the wall to its owner
// and the turn to the mover; putting back gives the very same position.
TEST_F(match_loop_test, take_back_and_put_back_restore_the_positions)
{
    match_state m;
    start_match_state(m, 9);
    const board_move moves[] = {piece(1, 1), piece(4, 2), wall(2, 2), piece(1, 1), piece(0, 1)};
    std::vector<board_position> after;
    for (board_move move : moves) {
        play_move_shown(m, m.player_to_move, move, false);
        after.push_back(m.position);
    }
    for (int k = 4; k >= 0; --k) {
        ASSERT_TRUE(take_back_move(m)) << "move " << k;
        EXPECT_EQ(m.player_to_move, k % 2 == 0 ? 1 : 2);
        if (k >= 1) {
            EXPECT_TRUE(same_position(m.position, after[k - 1])) << "back to after move " << k - 1;
        }
    }
    EXPECT_FALSE(take_back_move(m)) << "nothing left to take back";
    board_position empty;
    empty_position(empty);
    EXPECT_TRUE(same_position(m.position, empty));
    EXPECT_EQ(m.position.board.walls_left[1], 3) << "the wall came back";
    for (int k = 0; k < 5; ++k) {
        ASSERT_TRUE(put_back_move(m));
        EXPECT_TRUE(same_position(m.position, after[k])) << "move " << k << " put back";
    }
    EXPECT_FALSE(put_back_move(m));

    // A new move after taking back forgets what was taken back.
    take_back_move(m);
    play_move_shown(m, m.player_to_move, piece(3, 0), false);
    EXPECT_FALSE(put_back_move(m));
}

TEST_F(match_loop_test, take_back_stops_at_a_persons_turn)
{
    const struct {
        const char *name;
        bool person_1, person_2;
        int moves_played;
        bool changed;
        int moves_left, player_to_move;
    } cases[] = {
        {"against_the_computer_its_reply_goes_too", true, false, 4, true, 2, 1},
        {"two_people_one_move", true, true, 4, true, 3, 2},
        {"computer_first_with_its_move_alone_nothing_changes", false, true, 1, false, 1, 2},
        {"computer_first_back_to_the_persons_move", false, true, 4, true, 3, 2},
    };
    for (const auto &k : cases) {
        scripted_player one, two;
        const move_source sources[3] = {move_source{}, scripted_source(one, k.person_1),
                                        scripted_source(two, k.person_2)};
        match_state m;
        start_match_state(m, 1);
        const board_move moves[] = {piece(2, 1), piece(3, 2), piece(2, 2), piece(4, 1)};
        for (int n = 0; n < k.moves_played; ++n) play_move_shown(m, m.player_to_move, moves[n], false);
        EXPECT_EQ(take_back_to_turn(m, sources), k.changed) << k.name;
        EXPECT_EQ(static_cast<int>(m.moves.size()), k.moves_left) << k.name;
        EXPECT_EQ(m.player_to_move, k.player_to_move) << k.name;
        if (k.changed) {
            EXPECT_TRUE(put_back_to_turn(m, sources)) << k.name;
            EXPECT_EQ(static_cast<int>(m.moves.size()), k.moves_played) << k.name << ": all put back";
        }
    }
}

// A presenter that draws the cosmetic random() at the start of every turn,
// more each turn: a person's pauses, and the cursor's blinks meanwhile.
struct pausing_screen : turn_presenter {
    explicit pausing_screen(int draws_per_turn) : draws(draws_per_turn) {}
    void turn_begins(int) override
    {
        ++turns;
        for (int k = 0; k < draws * turns; ++k) random();
    }
    int draws, turns = 0;
};

// A person who drops at random from a generator of their own, the same
// moves each time for the same boards, `turns` times, then leaves.
move_source random_person(std::uint64_t seed, int turns)
{
    struct state {
        move_random r;
        int turns_left;
    };
    auto s = std::make_shared<state>(state{seeded_move_random(seed), turns});
    move_source source;
    source.waits_for_person = true;
    source.next_move = [s](const match_state &m, int player, turn_presenter &, board_move &move) {
        if (s->turns_left-- <= 0) return turn_answer::to_menu;
        move = random_move(m.position.board, player, s->r);
        return turn_answer::move;
    };
    return source;
}

// The computer's choices come from the match's seed and the moves so far:
// through the match loop, the same seed and the same moves give the same
// choices, however much the cosmetic random() was drawn in between (a
// player's pauses); another seed gives another match.
TEST_F(match_loop_test, the_same_seed_and_moves_give_the_same_computer_moves)
{
    for (int level = 0; level <= 3; ++level) {
        auto play = [level](std::uint64_t seed, int pauses) {
            pausing_screen screen(pauses);
            return run_match_loop(random_person(77, 8), computer_source(level), seed, screen).moves;
        };
        std::vector<board_move> a = play(1234, 0), b = play(1234, 37);
        ASSERT_GE(a.size(), 4u) << "level " << level;
        ASSERT_EQ(a.size(), b.size()) << "level " << level;
        for (size_t k = 0; k < a.size(); ++k) {
            EXPECT_EQ(a[k].cell, b[k].cell) << "level " << level << ", move " << k;
            EXPECT_EQ(a[k].wall, b[k].wall) << "level " << level << ", move " << k;
        }
        if (level == 0) {
            std::vector<board_move> c = play(4321, 0);
            bool differs = c.size() != a.size();
            for (size_t k = 0; !differs && k < a.size(); ++k) differs = a[k].cell != c[k].cell || a[k].wall != c[k].wall;
            EXPECT_TRUE(differs) << "another seed, another match";
        }
    }
}

// Two computers of different levels in one match, each at its own level:
// the moves of each side are the ones its level chooses.
TEST_F(match_loop_test, each_computer_plays_at_its_own_level)
{
    int asked_level[3] = {0, 0, 0};
    // Each leaves after 100 moves of its own: a match that never ends fails.
    auto at_level = [&asked_level](int player, int level) {
        move_source computer = computer_source([&asked_level, player, level] {
            ++asked_level[player];
            return level;
        });
        auto choose = computer.next_move;
        computer.next_move = [choose, &asked_level, player](const match_state &m, int mover, turn_presenter &screen,
                                                             board_move &move) {
            if (asked_level[player] >= 100) return turn_answer::to_menu;
            return choose(m, mover, screen, move);
        };
        return computer;
    };
    match_outcome o = run_match_loop(at_level(1, 3), at_level(2, 0), 8, no_screen);
    ASSERT_FALSE(o.moves.empty());
    match_state m;
    start_match_state(m, 8);
    for (const board_move &played : o.moves) {
        int player = m.player_to_move;
        move_random r = random_for_next_move(m);
        board_move chosen = choose_move(m.position.board, player, player == 1 ? 3 : 0, r);
        EXPECT_EQ(played.cell, chosen.cell) << "move " << m.moves.size() + 1 << " by player " << player;
        EXPECT_EQ(played.wall, chosen.wall) << "move " << m.moves.size() + 1 << " by player " << player;
        if (play_move_shown(m, player, played, false) == 0) break;
    }
    EXPECT_EQ(o.end, MATCH_WON) << "two computers play on until one wins";
    EXPECT_EQ(asked_level[1] + asked_level[2], static_cast<int>(o.moves.size())) << "the level is read for every move";
}

// Whole matches through the loop with scripted players: the moves are
// played and kept, every source hears of them and of the end.
TEST_F(match_loop_test, plays_the_moves_of_both_sources_in_turn)
{
    scripted_player one({piece(0, 0), piece(2, 1), wall(4, 0)}), two({piece(5, 3), piece(3, 2), piece(3, 2)});
    match_outcome o = run_match_loop(scripted_source(one), scripted_source(two), 42, no_screen);
    EXPECT_EQ(o.end, MATCH_TO_MENU);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.winner, 0);
    const board_move expected[] = {piece(0, 0), piece(5, 3), piece(2, 1), piece(3, 2), wall(4, 0), piece(3, 2)};
    ASSERT_EQ(o.moves.size(), 6u);
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(o.moves[k].cell, expected[k].cell) << "move " << k;
        EXPECT_EQ(o.moves[k].wall, expected[k].wall) << "move " << k;
    }
    EXPECT_EQ(one.seen_played.size(), 6u) << "each source hears of every move";
    EXPECT_EQ(two.seen_played.size(), 6u);
    EXPECT_TRUE(one.told_end && two.told_end);
    EXPECT_EQ(one.ended, MATCH_TO_MENU);
}

TEST_F(match_loop_test, a_move_the_rules_refuse_stops_the_match)
{
    const struct {
        const char *name;
        std::vector<board_move> moves_1, moves_2;
    } cases[] = {
        {"wall_before_any_piece", {wall(1, 1)}, {}},
        {"piece_on_a_wall", {piece(0, 1), piece(0, 1), piece(3, 3)}, {piece(5, 0), wall(3, 3)}},
        {"off_the_board", {{CELLS, false}}, {}},
    };
    for (const auto &k : cases) {
        scripted_player one(k.moves_1), two(k.moves_2);
        match_outcome o = run_match_loop(scripted_source(one), scripted_source(two), 1, no_screen);
        EXPECT_EQ(o.end, MATCH_MOVE_REFUSED) << k.name;
        EXPECT_EQ(one.ended, MATCH_MOVE_REFUSED) << k.name;
        EXPECT_EQ(o.moves.size(), k.moves_1.size() - 1 + k.moves_2.size()) << k.name << ": the refused move is not kept";
    }
}

// Player 1 plays two moves against a player that is not a person, asks to
// take back (its move and the reply go), then to put back (both return,
// the board exactly as it stood).
TEST_F(match_loop_test, the_loop_takes_back_and_puts_back_when_a_person_asks)
{
    scripted_player one({piece(1, 1), piece(2, 2)}, {turn_answer::take_back, turn_answer::put_back});
    scripted_player two({piece(4, 1), piece(4, 2), piece(0, 3)});
    match_outcome o = run_match_loop(scripted_source(one), scripted_source(two, false), 3, no_screen);
    EXPECT_EQ(one.changes_seen, 2) << "told of the take back and the put back";
    EXPECT_EQ(two.changes_seen, 2);
    EXPECT_EQ(two.next, 2u) << "the moves put back are not asked for again";
    ASSERT_EQ(o.moves.size(), 4u) << "all four moves are back";
    EXPECT_EQ(o.moves[3].cell, cell_index(4, 2));
    // Player 1 was asked at: the start, after 2, after 4 (asks to take
    // back), after 2 again (asks to put back), after 4 again (leaves).
    ASSERT_EQ(one.positions_asked.size(), 5u);
    EXPECT_TRUE(same_position(one.positions_asked[3], one.positions_asked[1])) << "taken back to after move 2";
    EXPECT_TRUE(same_position(one.positions_asked[4], one.positions_asked[2])) << "put back to after move 4";
}

// Player 1 fills a1 and throws into a2 beside player 2's piece; player
// 2 drops into a1, and player 1's next drop there wins on the fifth move.
const board_move SHORT_WIN_1[] = {piece(0, 0), piece(0, 0), piece(0, 0)};
const board_move SHORT_WIN_2[] = {piece(0, 1), piece(0, 0)};

// A presenter whose victory glow asks, once, to take the last exchange
// back, as U there does.
struct take_back_at_glow : turn_presenter {
    bool show_victory(int winner, bool may_take_back) override
    {
        shown_for = winner;
        allowed = may_take_back;
        return may_take_back && !asked++;
    }
    int shown_for = 0, asked = 0;
    bool allowed = false;
};

TEST_F(match_loop_test, a_winning_chain_ends_the_match_with_its_winner)
{
    const struct {
        const char *name;
        bool person_1, person_2;
        match_end end;
        int winner;
        size_t moves;  // kept when the match ends
    } cases[] = {
        {"won", true, true, MATCH_WON, 1, 5},
        {"two_people_the_winning_move_taken_back_at_the_glow", true, true, MATCH_TO_MENU, 0, 4},
        {"won_by_the_computer_its_move_and_the_persons_taken_back", false, true, MATCH_TO_MENU, 0, 3},
    };
    for (const auto &k : cases) {
        scripted_player one({std::begin(SHORT_WIN_1), std::end(SHORT_WIN_1)});
        scripted_player two({std::begin(SHORT_WIN_2), std::end(SHORT_WIN_2)});
        take_back_at_glow glow;
        turn_presenter &screen = k.end == MATCH_WON ? no_screen : static_cast<turn_presenter &>(glow);
        match_outcome o = run_match_loop(scripted_source(one, k.person_1), scripted_source(two, k.person_2), 5, screen);
        EXPECT_EQ(o.end, k.end) << k.name;
        EXPECT_EQ(o.winner, k.winner) << k.name;
        EXPECT_EQ(o.moves.size(), k.moves) << k.name;
        EXPECT_TRUE(one.told_end && two.told_end) << k.name;
        EXPECT_EQ(one.ended, k.end) << k.name;
        if (k.end != MATCH_WON) {
            EXPECT_EQ(glow.shown_for, 1) << k.name;
            EXPECT_TRUE(glow.allowed) << k.name;
            EXPECT_EQ(one.changes_seen, 1) << k.name << ": told of the take back";
        }
    }
}

// The other computer's player through the loop: its move is played when
// its number, the rules and the digest of the board after it agree with
// this side's match; otherwise the network game ends and the match leaves.
TEST_F(match_loop_test, a_peers_move_is_played_only_when_it_agrees)
{
    board_state after_1;
    empty_board(after_1);
    play_move(after_1, 1, piece(0, 0));
    board_state after_2 = after_1;
    play_move(after_2, 2, piece(3, 2));
    auto move_of = [](int number, board_move move, std::uint64_t digest) {
        net_message message;
        message.kind = MOVE;
        message.number = number;
        message.move = move;
        message.digest = digest;
        return message;
    };
    net_message cursor;
    cursor.kind = CURSOR;
    cursor.number = 2;
    cursor.move = piece(5, 3);
    net_message leave;
    leave.kind = LEAVE;
    const std::uint64_t right = board_digest(after_2);
    const struct {
        const char *name;
        std::vector<net_message> messages;
        size_t moves;
        bool ended;
        link_end why;
    } cases[] = {
        {"agrees", {cursor, move_of(2, piece(3, 2), right)}, 2, false, END_REFUSED},
        {"another_digest", {move_of(2, piece(3, 2), right ^ 1)}, 1, true, END_DISAGREE},
        {"the_board_before_the_move", {move_of(2, piece(3, 2), board_digest(after_1))}, 1, true, END_DISAGREE},
        {"another_number", {move_of(3, piece(3, 2), right)}, 1, true, END_DISAGREE},
        {"a_wall_the_rules_refuse", {move_of(2, wall(0, 0), right)}, 1, true, END_DISAGREE},
        {"no_move_but_a_leave", {leave}, 1, true, END_REFUSED},
    };
    for (const auto &k : cases) {
        std::vector<net_message> queue = k.messages;
        bool ended = false;
        link_end why = END_REFUSED;
        peer_messages peer;
        peer.take = [&queue](net_message &message) {
            if (queue.empty()) return false;
            message = queue.front();
            queue.erase(queue.begin());
            return true;
        };
        // The link closes once the messages are spent, as a peer that left.
        peer.open = [&] { return !ended && !queue.empty(); };
        peer.end = [&](link_end reason) {
            ended = true;
            why = reason;
        };
        scripted_player one({piece(0, 0)});
        match_outcome o = run_match_loop(scripted_source(one), remote_source(peer), 11, no_screen);
        EXPECT_EQ(o.end, MATCH_TO_MENU) << k.name;
        EXPECT_EQ(o.moves.size(), k.moves) << k.name;
        EXPECT_EQ(ended, k.ended) << k.name;
        if (k.ended) {
            EXPECT_EQ(why, k.why) << k.name;
        }
    }
}

}  // namespace
