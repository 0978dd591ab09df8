// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/computer_source.h"

#include "match/cursor.h"
#include "rules/computer.h"
#include "session/players.h"

move_source computer_source(int level)
{
    move_source source;
    source.next_move = [level](const match_state &m, int player, board_move &move) {
        move_random r = random_for_next_move(m);
        int playing_level = level == LEVEL_FROM_OPTIONS ? computer_level : level;
        // The Expert thinks for a noticeable moment: its cursor shows on the
        // first cell meanwhile, and the thinking counts towards the first hop.
        bool shown_while_thinking = playing_level >= EXPERT_LEVEL;
        if (shown_while_thinking) show_cursor_while_thinking(player);
        move = choose_move(m.position.board, player, playing_level, r);
        return walk_and_drop(player, move, shown_while_thinking);
    };
    return source;
}

move_source replay_source(std::vector<board_move> moves)
{
    move_source source;
    source.next_move = [moves](const match_state &m, int player, board_move &move) {
        if (m.moves.size() >= moves.size()) return static_cast<int>(TURN_TO_MENU);
        move = moves[m.moves.size()];
        return walk_and_drop(player, move);
    };
    return source;
}
