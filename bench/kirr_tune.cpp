// SPDX-License-Identifier: GPL-3.0-or-later
// kirr_tune: how the Expert's evaluation weights were chosen. Candidate
// weight sets play each other, every pair both ways round, with the Expert
// counting boards instead of the clock, so that the table repeats exactly.
//
//     kirr_tune GAMES_PER_PAIR NODES SEED
//
// Prints one line per pair and then each set's share of all its games.

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "rules/expert.h"
#include "rules/expert_eval.h"
#include "rules/rules.h"

namespace {

struct candidate {
    const char *name;
    expert_weights weights;
};

// pieces, cells, small cells, targets, exposed, walls
const candidate CANDIDATES[] = {
    {"base", {16, 6, 3, 6, 2, 8}},
    {"pieces-only", {16, 0, 0, 0, 0, 0}},
    {"more-board", {16, 10, 4, 10, 4, 8}},
    {"cautious", {16, 4, 2, 3, 6, 12}},
    {"greedy", {16, 8, 0, 8, 0, 4}},
    {"hard-like", {16, 0, 2, 6, 2, 12}},
};
constexpr int COUNT = sizeof CANDIDATES / sizeof CANDIDATES[0];

std::uint64_t mix(std::uint64_t x)
{
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// Returns the winning player, 0 after 300 moves.
int play(const expert_weights *w[3], long nodes, std::uint64_t seed)
{
    board_state b;
    empty_board(b);
    int player = 1;
    for (int move = 0; move < 300; ++move) {
        expert_budget budget;
        budget.node_limit = nodes;
        budget.weights = w[player];
        board_move m = expert_move(b, player, budget, mix(seed + static_cast<std::uint64_t>(move))).move;
        if (play_move(b, player, m) == 0) return winner_of(b);
        player = 3 - player;
    }
    return 0;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: kirr_tune GAMES_PER_PAIR NODES SEED\n");
        return 2;
    }
    long games = std::strtol(argv[1], nullptr, 10), nodes = std::strtol(argv[2], nullptr, 10);
    std::uint64_t seed = std::strtoull(argv[3], nullptr, 10);
    double points[COUNT] = {};
    long played[COUNT] = {};
    for (int a = 0; a < COUNT; ++a)
        for (int c = a + 1; c < COUNT; ++c) {
            double wins_a = 0;
            for (long g = 0; g < games; ++g) {
                bool a_first = g % 2 == 0;
                const expert_weights *w[3] = {nullptr, &CANDIDATES[a_first ? a : c].weights,
                                              &CANDIDATES[a_first ? c : a].weights};
                int winner = play(w, nodes, mix(seed * 1000003 + static_cast<std::uint64_t>(a * 100 + c) * 7919 + g));
                wins_a += winner == 0 ? 0.5 : (winner == 1) == a_first ? 1 : 0;
            }
            points[a] += wins_a;
            points[c] += games - wins_a;
            played[a] += games;
            played[c] += games;
            std::printf("%-12s against %-12s %5.1f of %ld\n", CANDIDATES[a].name, CANDIDATES[c].name, wins_a, games);
            std::fflush(stdout);
        }
    for (int a = 0; a < COUNT; ++a)
        std::printf("%-12s %5.1f%% of %ld games\n", CANDIDATES[a].name, 100.0 * points[a] / played[a], played[a]);
    return 0;
}
