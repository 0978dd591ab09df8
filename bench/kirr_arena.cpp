// SPDX-License-Identifier: GPL-3.0-or-later
// kirr_arena: the computer against itself, or against the sparring engine.
//
//     kirr_arena LEVEL_A LEVEL_B GAMES SEED
//
// A side is a level, 0 to 4; "4@N" is the Expert counting N boards a move
// instead of its clock, so that its games repeat exactly; "engine:MS" is
// the sparring engine (bench/sparring.cpp) thinking MS milliseconds a move;
// "rival:MS" the rival alpha-beta engine (bench/rival.cpp) thinking MS
// milliseconds a move, "rival@N" the rival playing N boards a move;
// "rival:MS,wall" times the rival on the wall clock, as ",wall" does the
// Expert (below), so that both sides of a timed row lose alike to a busy
// machine. The
// rival keeps its table from move to move within a game, and so does the
// Expert. An Expert side takes options after commas: ",t2" two threads,
// ",wall" the wall clock, ",nobook" no opening book, ",forget" a fresh
// table each move, ",w=16/0/2/6/2/12" other evaluation weights,
// ",shape=3/3/4/12" another search shape (quiet plies, quiet width, late
// move, later move), ",bits=N" a table of 2^N slots, ",first=c4" that
// drop as the opener's first move instead of the book's.
// A fifth argument "A-opens" has A open every game, to compare openings.
// Plays GAMES matches on the game's own rules, without a window or sound,
// A as player 1 in the even-numbered games and as player 2 in the odd
// ones, every number both sides draw (the searching levels', the engine's
// and the Expert's choices among equals) from one generator seeded with
// SEED. A match that has not ended after 300 moves counts as unfinished.
// Clocks and think times are the CPU time of this thread, so a busy machine
// slows the games down but changes neither side's play. Think times are
// those of the searching levels (1 to 4) and of the rival, not of the
// random level nor of the engine. The last line is
//
//     wins A <n> B <n> unfinished <n> think-mean-ms <x> think-max-ms <y>
//
// and the line before it gives the median, the wall-clock figures, the
// boards the searches played, and each side's own median and longest
// think time. Above these, a line gives A's wins in the games it opened and
// in the others, and a line for each searching side gives its boards
// a search and, for the Expert, the median and least depth it finished
// where it proved no outcome.

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "rules/computer.h"
#include "rules/expert.h"
#include "rules/notation.h"
#include "rules/rules.h"
#include "session/players.h"
#include "rival.h"
#include "sparring.h"

namespace {

constexpr int MOVE_CAP = 300;
constexpr int ENGINE = -1, RIVAL = -2;

double thread_cpu_ms()
{
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

double wall_ms()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// One side of the arena.
struct side {
    int level = 0;          // 0..4, -1 for the engine, -2 for the rival
    long expert_nodes = 0;  // the Expert (or the rival) on a node budget
    int engine_ms = 0;      // the engine's or the rival's time a move
    std::shared_ptr<rival_table> table;
    // The Expert's options, after commas, as the comment at the top says.
    int threads = 1, think_ms = EXPERT_THINK_MS;
    bool wall_clock = false, use_book = true, keep_table = true;
    int table_bits = EXPERT_TABLE_BITS;
    expert_shape shape;
    board_move first{-1, false};  // the opener's first drop; cell -1: the search's
    expert_weights weights = EXPERT_WEIGHTS;
    std::shared_ptr<expert_memory> memory;
    std::vector<double> cpu_ms, wall_ms;
    long boards = 0;
    std::vector<double> depths;  // the Expert's last finished depth, each move
};

struct think_times {
    std::vector<double> cpu_ms, wall_ms;
    long boards = 0;
};

// The side's move; its think time is noted when it searched.
board_move side_move(side &s, const board_state &b, int player, think_times &times, move_random &r)
{
    if (s.level == 0) return random_move(b, player, r);
    double cpu = thread_cpu_ms(), wall = wall_ms();
    board_move move;
    long boards = 0;
    if (s.level == RIVAL) {
        std::uint64_t seed = static_cast<std::uint64_t>(draw_number(r)) << 31 | static_cast<std::uint64_t>(draw_number(r));
        rival_result found = rival_move(b, player, s.engine_ms, s.expert_nodes, s.wall_clock ? wall_ms : thread_cpu_ms,
                                        seed, *s.table);
        move = found.move;
        boards = found.nodes;
        s.depths.push_back(found.depth);
    } else if (s.level < 0) {
        std::uint64_t seed = static_cast<std::uint64_t>(draw_number(r)) << 31 | static_cast<std::uint64_t>(draw_number(r));
        move = sparring_move(b, player, s.engine_ms, thread_cpu_ms, seed).move;
    } else if (s.level == EXPERT_LEVEL && s.first.cell >= 0 && b.score[1] + b.score[2] == 0) {
        move = s.first;
    } else if (s.level == EXPERT_LEVEL) {
        expert_budget budget;
        budget.node_limit = s.expert_nodes;
        budget.clock_ms = s.wall_clock ? wall_ms : thread_cpu_ms;
        budget.threads = s.threads;
        budget.think_ms = s.think_ms;
        budget.use_book = s.use_book;
        budget.shape = s.shape;
        budget.weights = &s.weights;
        budget.memory = s.keep_table ? s.memory.get() : nullptr;
        expert_result found = expert_move(b, player, budget, static_cast<std::uint64_t>(draw_number(r)));
        move = found.move;
        boards = found.nodes;
        if (!found.solved && found.nodes > 0) s.depths.push_back(found.depth_reached);
    } else {
        search_result found = search_move(b, player, level_budget(s.level), r);
        move = found.move;
        boards = found.nodes;
    }
    if (s.level > 0 || s.level == RIVAL) {
        double spent = thread_cpu_ms() - cpu, spent_wall = wall_ms() - wall;
        s.cpu_ms.push_back(spent);
        s.wall_ms.push_back(spent_wall);
        times.cpu_ms.push_back(spent);
        times.wall_ms.push_back(spent_wall);
        times.boards += boards;
        s.boards += boards;
    }
    return move;
}

// One match; returns the winning player, or 0 when it is unfinished, and
// adds each move's notation to `moves`.
int play_arena_match(side *sides[3], think_times &times, move_random &r, std::string &moves)
{
    board_state b;
    empty_board(b);
    for (int p = 1; p <= 2; ++p)
        if (sides[p]->level == RIVAL) sides[p]->table = new_rival_table();
        else if (sides[p]->level == EXPERT_LEVEL) sides[p]->memory = new_expert_memory(sides[p]->table_bits);
    int player = 1;
    for (int count = 0; count < MOVE_CAP; ++count) {
        board_move move = side_move(*sides[player], b, player, times, r);
        moves += (moves.empty() ? "" : " ") + move_text(move);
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

bool read_number(const char *text, long low, long high, long &value)
{
    char *end;
    value = std::strtol(text, &end, 10);
    return !*end && end != text && value >= low && value <= high;
}

bool read_side(const char *text, side &s)
{
    long value;
    if (std::strncmp(text, "engine:", 7) == 0) {
        if (!read_number(text + 7, 1, 600000, value)) return false;
        s.level = ENGINE;
        s.engine_ms = static_cast<int>(value);
        return true;
    }
    if (std::strncmp(text, "rival:", 6) == 0 || std::strncmp(text, "rival@", 6) == 0) {
        std::string number = text + 6;
        std::size_t comma = number.find(',');
        if (comma != std::string::npos) {
            if (number.substr(comma) != ",wall") return false;
            s.wall_clock = true;
            number.resize(comma);
        }
        if (!read_number(number.c_str(), 1, 1000000000, value)) return false;
        s.level = RIVAL;
        if (text[5] == ':')
            s.engine_ms = static_cast<int>(value);
        else
            s.expert_nodes = value;
        return true;
    }
    std::string level = text;
    for (std::size_t comma; (comma = level.rfind(',')) != std::string::npos; level = level.substr(0, comma)) {
        std::string option = level.substr(comma + 1);
        if (option == "t2") s.threads = 2;
        else if (option.rfind("ms=", 0) == 0) {
            if (!read_number(option.c_str() + 3, 1, 600000, value)) return false;
            s.think_ms = static_cast<int>(value);
        }
        else if (option == "wall") s.wall_clock = true;
        else if (option == "nobook") s.use_book = false;
        else if (option == "forget") s.keep_table = false;
        else if (option.rfind("shape=", 0) == 0) {
            expert_shape &h = s.shape;
            if (std::sscanf(option.c_str() + 6, "%d/%d/%d/%d", &h.quiet_plies, &h.quiet_width, &h.late_move,
                            &h.later_move) != 4)
                return false;
        } else if (option.rfind("bits=", 0) == 0) {
            if (!read_number(option.c_str() + 5, 10, 26, value)) return false;
            s.table_bits = static_cast<int>(value);
        } else if (option.rfind("first=", 0) == 0) {
            if (!read_move(option.substr(6), s.first) || s.first.wall) return false;
        }
        else if (option.rfind("w=", 0) == 0) {
            expert_weights &w = s.weights;
            if (std::sscanf(option.c_str() + 2, "%d/%d/%d/%d/%d/%d", &w.pieces, &w.cells, &w.small_cells, &w.targets,
                            &w.exposed, &w.walls) != 6)
                return false;
        } else
            return false;
    }
    std::size_t at = level.find('@');
    if (at != std::string::npos) {
        if (!read_number(level.substr(at + 1).c_str(), 1, 1000000000, s.expert_nodes)) return false;
        level = level.substr(0, at);
        if (level != std::to_string(EXPERT_LEVEL)) return false;
    }
    if (!read_number(level.c_str(), 0, COMPUTER_LEVELS - 1, value)) return false;
    s.level = static_cast<int>(value);
    return true;
}

}  // namespace

int main(int argc, char **argv)
{
    side a, b;
    long games = argc == 5 || argc == 6 ? std::strtol(argv[3], nullptr, 10) : 0;
    bool a_always_opens = argc == 6 && std::strcmp(argv[5], "A-opens") == 0;
    if ((argc != 5 && !a_always_opens) || !read_side(argv[1], a) || !read_side(argv[2], b) || games <= 0) {
        std::fprintf(stderr,
                     "usage: kirr_arena LEVEL_A LEVEL_B GAMES SEED [A-opens]  (levels 0 to %d, %d@NODES, engine:MS, rival:MS, rival@NODES)\n",
                     COMPUTER_LEVELS - 1, EXPERT_LEVEL);
        return 2;
    }
    move_random r = seeded_move_random(std::strtoull(argv[4], nullptr, 10));

    long wins_a = 0, wins_b = 0, unfinished = 0;
    long a_first_games = 0, a_first_wins = 0;  // the games A opened
    think_times times;
    for (long game = 0; game < games; ++game) {
        bool a_first = a_always_opens || game % 2 == 0;
        side *sides[3] = {nullptr, a_first ? &a : &b, a_first ? &b : &a};
        std::string moves;
        int winner = play_arena_match(sides, times, r, moves);
        // A line a game on the error stream, so that a long run cut short
        // still tells what it played, and how.
        std::fprintf(stderr, "game %ld A-first %d winner %s moves %s\n", game + 1, a_first ? 1 : 0,
                     winner == 0 ? "none" : (winner == 1) == a_first ? "A" : "B", moves.c_str());
        a_first_games += a_first;
        a_first_wins += a_first && winner == 1;
        if (winner == 0)
            ++unfinished;
        else if ((winner == 1) == a_first)
            ++wins_a;
        else
            ++wins_b;
    }
    // The second player wins most games between equals: A's wins by colour.
    std::printf("colours A-first-wins %ld of %ld A-second-wins %ld of %ld\n", a_first_wins, a_first_games,
                wins_a - a_first_wins, games - a_first_games);
    // Each searching side's boards a search and, for the Expert, the depths
    // it finished; before the two last lines, which keep their place.
    for (side *s : {&a, &b}) {
        if (s->cpu_ms.empty()) continue;
        std::printf("side %s boards-per-search %.0f", s == &a ? "A" : "B",
                    static_cast<double>(s->boards) / static_cast<double>(s->cpu_ms.size()));
        if (!s->depths.empty())
            std::printf(" depth-median %.0f depth-min %.0f", median_of(s->depths),
                        *std::min_element(s->depths.begin(), s->depths.end()));
        std::printf(" cpu-median-ms %.1f wall-median-ms %.1f wall-max-ms %.1f", median_of(s->cpu_ms),
                    median_of(s->wall_ms), max_of(s->wall_ms));
        std::printf("\n");
    }
    std::printf("sides A %s B %s games %ld seed %s searches %zu think-median-ms %.3f think-wall-mean-ms %.3f "
                "think-wall-max-ms %.3f boards-per-search %.0f A-median-ms %.3f A-max-ms %.3f B-median-ms %.3f "
                "B-max-ms %.3f\n",
                argv[1], argv[2], games, argv[4], times.cpu_ms.size(), median_of(times.cpu_ms),
                mean_of(times.wall_ms), max_of(times.wall_ms),
                times.cpu_ms.empty() ? 0.0 : static_cast<double>(times.boards) / times.cpu_ms.size(),
                median_of(a.cpu_ms), max_of(a.cpu_ms), median_of(b.cpu_ms), max_of(b.cpu_ms));
    std::printf("wins A %ld B %ld unfinished %ld think-mean-ms %.3f think-max-ms %.3f\n", wins_a, wins_b, unfinished,
                mean_of(times.cpu_ms), max_of(times.cpu_ms));
    return 0;
}
