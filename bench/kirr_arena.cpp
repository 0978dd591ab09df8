// SPDX-License-Identifier: GPL-3.0-or-later
// kirr_arena: the computer against itself, level A against level B.
//
//     kirr_arena LEVEL_A LEVEL_B GAMES SEED
//
// Plays GAMES matches on the game's own rules, without a window or sound,
// level A as player 1 in the even-numbered games and as player 2 in the
// odd ones, every number both sides draw from one generator seeded with SEED. A match that has
// not ended after 300 moves counts as unfinished. Think times are the CPU
// time of one thread for each move a searching level (1 to 3) chose; the
// random level does not search and is left out of them. The last line is
//
//     wins A <n> B <n> unfinished <n> think-mean-ms <x> think-max-ms <y>
//
// and the line before it gives the median, the wall-clock figures and the
// boards the searches played.

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "rules/computer.h"
#include "rules/rules.h"
#include "session/players.h"

namespace {

constexpr int MOVE_CAP = 300;

double thread_cpu_seconds()
{
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double wall_seconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct think_times {
    std::vector<double> cpu_ms, wall_ms;
    long boards = 0;
};

// One match; returns the winning player, or 0 when it is unfinished.
int play_arena_match(const int level[3], think_times &times, move_random &r)
{
    board_state b;
    empty_board(b);
    int player = 1;
    for (int moves = 0; moves < MOVE_CAP; ++moves) {
        double cpu = thread_cpu_seconds(), wall = wall_seconds();
        board_move move;
        if (level[player] > 0) {
            search_result found = search_move(b, player, level_budget(level[player]), r);
            move = found.move;
            times.cpu_ms.push_back((thread_cpu_seconds() - cpu) * 1e3);
            times.wall_ms.push_back((wall_seconds() - wall) * 1e3);
            times.boards += found.nodes;
        } else {
            move = random_move(b, player, r);
        }
        if (play_move(b, player, move) == 0) return winner_of(b);
        player = other_player(player);
    }
    return 0;
}

double mean_of(const std::vector<double> &v)
{
    double sum = 0;
    for (double x : v) sum += x;
    return v.empty() ? 0 : sum / static_cast<double>(v.size());
}

double max_of(const std::vector<double> &v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }

double median_of(std::vector<double> v)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

bool read_level(const char *text, int &level)
{
    char *end;
    long value = std::strtol(text, &end, 10);
    if (*end || end == text || value < 0 || value >= COMPUTER_LEVELS) return false;
    level = static_cast<int>(value);
    return true;
}

}  // namespace

int main(int argc, char **argv)
{
    int level_a, level_b;
    long games = argc == 5 ? std::strtol(argv[3], nullptr, 10) : 0;
    if (argc != 5 || !read_level(argv[1], level_a) || !read_level(argv[2], level_b) || games <= 0) {
        std::fprintf(stderr, "usage: kirr_arena LEVEL_A LEVEL_B GAMES SEED  (levels 0 to %d)\n",
                     COMPUTER_LEVELS - 1);
        return 2;
    }
    move_random r = seeded_move_random(std::strtoull(argv[4], nullptr, 10));

    long wins_a = 0, wins_b = 0, unfinished = 0;
    think_times times;
    for (long game = 0; game < games; ++game) {
        bool a_first = game % 2 == 0;
        int level[3] = {0, a_first ? level_a : level_b, a_first ? level_b : level_a};
        int winner = play_arena_match(level, times, r);
        if (winner == 0)
            ++unfinished;
        else if ((winner == 1) == a_first)
            ++wins_a;
        else
            ++wins_b;
    }
    std::printf("levels A %d B %d games %ld seed %s searches %zu think-median-ms %.3f think-wall-mean-ms %.3f "
                "think-wall-max-ms %.3f boards-per-search %.0f\n",
                level_a, level_b, games, argv[4], times.cpu_ms.size(), median_of(times.cpu_ms),
                mean_of(times.wall_ms), max_of(times.wall_ms),
                times.cpu_ms.empty() ? 0.0 : static_cast<double>(times.boards) / times.cpu_ms.size());
    std::printf("wins A %ld B %ld unfinished %ld think-mean-ms %.3f think-max-ms %.3f\n", wins_a, wins_b, unfinished,
                mean_of(times.cpu_ms), max_of(times.cpu_ms));
    return 0;
}
