// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/computer_source.h"

#include <atomic>
#include <memory>
#include <thread>

#include "match/cursor.h"
#include "match/options_band.h"
#include "present/frame_log.h"
#include "present/pacing.h"
#include "rules/computer.h"
#include "rules/expert.h"
#include "session/players.h"

namespace {

// The cursor on the first cell blinks while the Expert thinks: shown and
// hidden this many retrace ticks each.
constexpr int THINKING_BLINK_TICKS = 9;
// The Expert's threads: this machine's two cores.
constexpr int EXPERT_THREADS = 2;

// The Expert's move, searched on threads of its own while this one keeps
// the game alive: every wait presents the display, notices the window's
// close button and serves the network, and the options band takes its
// keys. The cursor is left shown. The band's last answer goes to *result.
board_move expert_move_meanwhile(const board_state &board, int player, expert_memory &memory, std::uint64_t seed,
                                 int *result)
{
    expert_budget budget;
    budget.memory = &memory;
    budget.threads = EXPERT_THREADS;
    board_move move{0, false};
    std::atomic<bool> ready{false};
    // The frame log shows how long each think takes in the game.
    log_moment("expert thinks");
    std::thread search([&] {
        move = expert_move(board, player, budget, seed).move;
        log_moment("expert moves");
        ready = true;
    });
    bool shown = true;
    for (int ticks = 0; !ready; ++ticks) {
        wait_retrace();
        if (ticks % THINKING_BLINK_TICKS == THINKING_BLINK_TICKS - 1) {
            shown = !shown;
            shown ? draw_cursor(player, 0, 0) : hide_cursor(player, 0, 0);
            note_frame_event(shown ? "thinking cursor shown" : "thinking cursor hidden");
        }
        int asked;
        take_band_keys(&asked);
        if (asked != OPTIONS_BACK_TO_GAME) *result = asked;
    }
    search.join();
    if (!shown) draw_cursor(player, 0, 0);
    return move;
}

}  // namespace

move_source computer_source(int level)
{
    move_source source;
    // The Expert's table of searched boards, kept through the match.
    std::shared_ptr<expert_memory> memory = new_expert_memory();
    source.next_move = [level, memory](const match_state &m, int player, board_move &move) {
        move_random r = random_for_next_move(m);
        int playing_level = level == LEVEL_FROM_OPTIONS ? computer_level : level;
        if (playing_level < EXPERT_LEVEL) {
            move = choose_move(m.position.board, player, playing_level, r);
            return walk_and_drop(player, move);
        }
        // The Expert thinks for a noticeable moment: its cursor shows on the
        // first cell meanwhile, and the thinking counts towards the first hop.
        show_cursor_while_thinking(player);
        int asked = OPTIONS_BACK_TO_GAME;
        move = expert_move_meanwhile(m.position.board, player, *memory, static_cast<std::uint64_t>(draw_number(r)),
                                     &asked);
        int walked = walk_and_drop(player, move, true);
        return walked != OPTIONS_BACK_TO_GAME ? walked : asked;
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
