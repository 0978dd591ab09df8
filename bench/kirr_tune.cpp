// SPDX-License-Identifier: GPL-3.0-or-later
// kirr_tune: how the Expert's evaluation weights were chosen. Starting from
// a set of weights, each weight in turn is stepped up, and if that loses,
// down; a step is kept only when the changed set wins a match of GAMES
// games against the set it would replace by more than chance alone
// usually gives: a share above one half by at least one standard error
// (52.5 % of 400 games). Both sides are the Expert
// counting NODES boards a move instead of its clock, so that every match
// repeats exactly on any machine, however busy.
//
//     kirr_tune NODES GAMES SEED [PASSES] [START] [JOBS]
//
// START is a weight set "16/0/2/6/2/12" (pieces, cells, small cells,
// targets, exposed, walls), the game's own by default. Games come in pairs
// that open with the same two random drops, one drop for each player, with
// the sides swapped, so that a lucky opening counts for both; after those
// drops each side keeps its table of searched boards through the game, as
// the game does, and no opening book is used. A game unfinished after 300
// moves counts half to each. JOBS threads play the games; the figures do
// not depend on their number. Each match prints a line:
//
//     step <weight> <from>-><to> wins <x> of <n> <pct> % 95% <lo>-<hi> % kept|dropped weights <set>
//
// with the Wilson interval of the changed set's share, and the last line
// gives the set that came out.

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "rules/computer.h"
#include "rules/expert.h"
#include "rules/expert_eval.h"
#include "rules/move_random.h"
#include "rules/rules.h"

namespace {

constexpr int MOVE_CAP = 300;
constexpr int WEIGHTS = 6;
const char *const NAMES[WEIGHTS] = {"pieces", "cells", "small_cells", "targets", "exposed", "walls"};
// The size of a step for each weight; pieces stay the unit the others are
// measured in.
const int STEPS[WEIGHTS] = {0, 2, 1, 2, 1, 3};

int &weight(expert_weights &w, int k)
{
    int *all[WEIGHTS] = {&w.pieces, &w.cells, &w.small_cells, &w.targets, &w.exposed, &w.walls};
    return *all[k];
}

std::uint64_t mix(std::uint64_t x)
{
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// One game; returns the winning player, 0 when unfinished.
int play(const expert_weights *w[3], long nodes, std::uint64_t opening_seed, std::uint64_t seed)
{
    board_state b;
    empty_board(b);
    move_random opening = seeded_move_random(opening_seed);
    std::shared_ptr<expert_memory> memory[3] = {nullptr, new_expert_memory(), new_expert_memory()};
    int player = 1;
    for (int move = 0; move < MOVE_CAP; ++move) {
        board_move m;
        if (move < 2) {
            m = random_move(b, player, opening);
        } else {
            expert_budget budget;
            budget.node_limit = nodes;
            budget.weights = w[player];
            budget.use_book = false;
            budget.memory = memory[player].get();
            m = expert_move(b, player, budget, mix(seed + static_cast<std::uint64_t>(move))).move;
        }
        if (play_move(b, player, m) == 0) return winner_of(b);
        player = 3 - player;
    }
    return 0;
}

// The changed set's points (a win 1, an unfinished game 1/2) in `games`
// games against the current one.
double match(const expert_weights &changed, const expert_weights &current, long nodes, long games, std::uint64_t seed,
             int jobs)
{
    std::vector<double> points(static_cast<std::size_t>(games), 0);
    std::atomic<long> next{0};
    auto work = [&] {
        for (long g; (g = next++) < games;) {
            bool changed_first = g % 2 == 0;
            const expert_weights *w[3] = {nullptr, changed_first ? &changed : &current,
                                          changed_first ? &current : &changed};
            std::uint64_t pair_seed = mix(seed * 1000003 + static_cast<std::uint64_t>(g / 2));
            int winner = play(w, nodes, pair_seed, mix(pair_seed + static_cast<std::uint64_t>(g)));
            points[static_cast<std::size_t>(g)] = winner == 0 ? 0.5 : (winner == 1) == changed_first ? 1 : 0;
        }
    };
    std::vector<std::thread> threads;
    for (int j = 0; j < jobs; ++j) threads.emplace_back(work);
    for (std::thread &t : threads) t.join();
    double sum = 0;
    for (double p : points) sum += p;
    return sum;
}

// The 95 % Wilson interval of a share of `n` games, in percent.
void wilson(double wins, double n, double &low, double &high)
{
    const double z = 1.959964;
    double p = wins / n, centre = p + z * z / (2 * n), spread = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n));
    low = 100 * (centre - spread) / (1 + z * z / n);
    high = 100 * (centre + spread) / (1 + z * z / n);
}

void print_weights(const expert_weights &w)
{
    std::printf("%d/%d/%d/%d/%d/%d", w.pieces, w.cells, w.small_cells, w.targets, w.exposed, w.walls);
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 4 || argc > 7) {
        std::fprintf(stderr, "usage: kirr_tune NODES GAMES SEED [PASSES] [START] [JOBS]\n");
        return 2;
    }
    long nodes = std::strtol(argv[1], nullptr, 10), games = std::strtol(argv[2], nullptr, 10);
    std::uint64_t seed = std::strtoull(argv[3], nullptr, 10);
    int passes = argc > 4 ? std::atoi(argv[4]) : 1;
    expert_weights current = EXPERT_WEIGHTS;
    if (argc > 5 && std::sscanf(argv[5], "%d/%d/%d/%d/%d/%d", &current.pieces, &current.cells, &current.small_cells,
                                &current.targets, &current.exposed, &current.walls) != 6) {
        std::fprintf(stderr, "kirr_tune: START is six weights a/b/c/d/e/f\n");
        return 2;
    }
    int jobs = argc > 6 ? std::atoi(argv[6]) : 1;
    if (nodes <= 0 || games < 2 || passes < 1 || jobs < 1) {
        std::fprintf(stderr, "kirr_tune: NODES, GAMES (2 or more), PASSES and JOBS must be positive\n");
        return 2;
    }
    std::uint64_t match_number = 0;
    for (int pass = 0; pass < passes; ++pass) {
        bool moved = false;
        for (int k = 0; k < WEIGHTS; ++k) {
            if (STEPS[k] == 0) continue;
            for (int sign : {+1, -1}) {
                expert_weights changed = current;
                weight(changed, k) += sign * STEPS[k];
                if (weight(changed, k) < 0) continue;
                double wins = match(changed, current, nodes, games, seed + match_number++, jobs), low, high;
                wilson(wins, static_cast<double>(games), low, high);
                bool kept = wins / static_cast<double>(games) > 0.5 + 0.5 / std::sqrt(static_cast<double>(games));
                std::printf("step %s %d->%d wins %.1f of %ld %.1f %% 95%% %.1f-%.1f %% %s weights ", NAMES[k],
                            weight(current, k), weight(changed, k), wins, games, 100 * wins / games, low, high,
                            kept ? "kept" : "dropped");
                print_weights(kept ? changed : current);
                std::printf("\n");
                std::fflush(stdout);
                if (kept) {
                    current = changed;
                    moved = true;
                    break;
                }
            }
        }
        if (!moved) break;
    }
    std::printf("weights ");
    print_weights(current);
    std::printf("\n");
    return 0;
}
