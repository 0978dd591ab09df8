// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/computer_source.h"

#include <atomic>
#include <memory>
#include <thread>

#include "present/frame_log.h"
#include "rules/computer.h"
#include "rules/expert.h"

namespace {

// The Expert's threads: this machine's two cores.
constexpr int EXPERT_THREADS = 2;

// The Expert's move, searched on threads of its own while this one hands
// the screen its moments: the display is presented, the window's close
// button noticed, the network served and the band's keys taken.
board_move expert_move_meanwhile(const board_state &board, int player, expert_memory &memory, std::uint64_t seed,
                                 turn_presenter &screen)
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
    while (!ready) screen.thinking_moment(player);
    search.join();
    return move;
}

}  // namespace

move_source computer_source(std::function<int()> level_now)
{
    move_source source;
    source.walks_to_move = true;
    // The Expert's table of searched boards, kept through the match.
    std::shared_ptr<expert_memory> memory = new_expert_memory();
    source.next_move = [level_now, memory](const match_state &m, int player, turn_presenter &screen,
                                           board_move &move) {
        move_random r = random_for_next_move(m);
        int level = level_now();
        if (level < EXPERT_LEVEL)
            move = choose_move(m.position.board, player, level, r);
        else
            move = expert_move_meanwhile(m.position.board, player, *memory, static_cast<std::uint64_t>(draw_number(r)),
                                         screen);
        return turn_answer::move;
    };
    return source;
}

move_source computer_source(int level)
{
    return computer_source([level] { return level; });
}

move_source replay_source(std::vector<board_move> moves)
{
    move_source source;
    source.walks_to_move = true;
    source.next_move = [moves](const match_state &m, int, turn_presenter &, board_move &move) {
        if (m.moves.size() >= moves.size()) return turn_answer::to_menu;
        move = moves[m.moves.size()];
        return turn_answer::move;
    };
    return source;
}
