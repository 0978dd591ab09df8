// SPDX-License-Identifier: GPL-3.0-or-later
// Makes the puzzle ladder the game loads: kirr_make_puzzles FILE plays the
// computer's levels against each other from numbered seeds, takes every
// position on the way as a candidate, keeps those whose goal only one first
// move reaches (proven by the exact search of puzzle.h), orders them by
// difficulty and writes the ladder to FILE. The first ten each teach one
// idea, in turn. kirr_make_puzzles --check FILE proves every puzzle of the
// file again (the build runs it) and fails on the first that does not hold.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "rules/board_hash.h"
#include "rules/computer.h"
#include "rules/move_random.h"
#include "rules/notation.h"
#include "rules/puzzle.h"

namespace {

constexpr int SEEDS = 400;
constexpr int LONGEST_MATCH = 300;
constexpr int LADDER_SIZE = 60;

// What the solution does, to tell which idea a puzzle teaches.
struct solution_traits {
    bool corner;             // the solution is a drop on a corner
    bool bursts;             // the drop bursts its cell
    bool on_opponent_cell;   // the cell held only the opponent's pieces
    int explosions;          // cells the drop's chain burst
    bool wall_worn;          // the chain threw pieces into a wall
    int opponent_pieces;
    int mover_pieces;
    bool lone_beside;        // a lone piece of the opponent's lies beside the cell the drop bursts
};

struct candidate {
    puzzle p;
    solution_traits traits;
    int plausible;  // drops that burst a cell: the moves a player tries first
};

bool beside(int a, int b)
{
    int dc = cell_column(a) - cell_column(b), dr = cell_row(a) - cell_row(b);
    return dc * dc + dr * dr == 1;
}

solution_traits traits_of(const puzzle &p)
{
    const board_state &b = p.board;
    int cell = p.solution.cell, opponent = 3 - p.mover;
    solution_traits t{};
    t.corner = capacity[cell] == 2;
    t.bursts = b.board[cell] == capacity[cell] - 1;
    t.on_opponent_cell = b.owned_count[opponent][cell] > 0 && b.owned_count[p.mover][cell] == 0;
    t.opponent_pieces = b.score[opponent];
    t.mover_pieces = b.score[p.mover];
    if (t.bursts)
        for (int c = 0; c < CELLS; ++c)
            if (b.board[c] == 1 && b.owned_count[opponent][c] == 1 && beside(c, cell)) t.lone_beside = true;
    board_state played = b;
    move_record record;
    play_move(played, p.mover, p.solution, &record);
    for (const pass_record &pass : record.passes)
        for (int k = 0; k < pass.changes.count; ++k) {
            if (pass.changes.change[k].kind == CELL_EXPLODED) ++t.explosions;
            if (pass.changes.change[k].kind == WALL_WORN) t.wall_worn = true;
        }
    return t;
}

int plausible_drops(const board_state &b)
{
    int count = 0;
    for (int cell = 0; cell < CELLS; ++cell)
        if (b.board[cell] == capacity[cell] - 1) ++count;
    return count;
}

// The ideas of the first ten puzzles, in the order the ladder teaches them.
struct idea {
    const char *title;
    const char *line;
    bool (*fits)(const candidate &c);
};

bool win_in(const candidate &c, int n) { return c.p.goal == PUZZLE_WIN && c.p.depth == n; }
bool survive(const candidate &c) { return c.p.goal == PUZZLE_SURVIVE; }

const idea IDEAS[] = {
    {"A corner holds two", "A corner bursts at two pieces: one more on a corner that holds one sets it off.",
     [](const candidate &c) { return c.traits.corner && c.traits.bursts; }},
    {"Take their full cell", "Drop on your opponent's full cell: it bursts and its pieces become yours.",
     [](const candidate &c) { return win_in(c, 1) && c.traits.bursts && c.traits.on_opponent_cell; }},
    {"A lone piece is lost", "A lone piece beside a cell one short is lost when that cell bursts.",
     [](const candidate &c) { return c.traits.lone_beside; }},
    {"Chains run through", "A burst fills its neighbours; those one short burst in turn.",
     [](const candidate &c) { return c.p.goal == PUZZLE_WIN && c.traits.explosions >= 2 && !c.traits.wall_worn; }},
    {"A wall soaks it up", "A wall takes the pieces a chain throws at it, and the chain stops there.",
     [](const candidate &c) { return win_in(c, 1) && c.traits.wall_worn; }},
    {"The last piece decides", "Behind on pieces? The game ends when a side's last piece is taken.",
     [](const candidate &c) { return win_in(c, 1) && c.traits.mover_pieces < c.traits.opponent_pieces; }},
    {"Burst first", "Their cell is about to burst: burst yours first and take it.",
     [](const candidate &c) { return survive(c) && c.traits.bursts; }},
    {"The one safe drop", "Every drop but one lets them win: find the quiet one.",
     [](const candidate &c) { return survive(c) && !c.traits.bursts; }},
    {"Two bursts to win", "Burst now so that no answer stops your next burst.",
     [](const candidate &c) { return win_in(c, 2) && c.traits.bursts; }},
    {"A quiet threat", "A drop that bursts nothing yet leaves them no answer.",
     [](const candidate &c) { return win_in(c, 2) && !c.traits.bursts; }},
};
constexpr int IDEA_COUNT = sizeof IDEAS / sizeof IDEAS[0];

// Easier first: a win in one, then a survival, then a win in two; among
// those, fewer drops that look right.
int difficulty(const candidate &c)
{
    int rank = c.p.goal == PUZZLE_WIN ? (c.p.depth == 1 ? 0 : 2) : 1;
    return rank * 100 + c.plausible;
}

// The candidate as a puzzle, if exactly one first move reaches a goal:
// a win in one, a survival of one answer, or a win in two.
bool prove(const board_state &position, int mover, candidate &c)
{
    puzzle p;
    p.board = position;
    p.board.walls_left[1] = p.board.walls_left[2] = 0;
    p.mover = mover;
    const puzzle_goal goals[3] = {PUZZLE_WIN, PUZZLE_SURVIVE, PUZZLE_WIN};
    const int depths[3] = {1, 1, 2};
    for (int k = 0; k < 3; ++k) {
        p.goal = goals[k];
        p.depth = depths[k];
        std::vector<board_move> found = goal_moves(p);
        if (found.size() > 1 && p.goal == PUZZLE_WIN) return false;  // more than one way to win
        if (found.size() != 1) continue;
        p.solution = found[0];
        if (!puzzle_is_proven(p)) continue;
        c.p = p;
        c.traits = traits_of(p);
        c.plausible = plausible_drops(p.board);
        return true;
    }
    return false;
}

// A board worth proving: both sides on it and some cell one short, so a
// chain can end the game within a few moves.
bool worth_proving(const board_state &b)
{
    return b.score[1] > 0 && b.score[2] > 0 && plausible_drops(b) > 0;
}

int make(const char *file_name)
{
    auto start = std::chrono::steady_clock::now();
    std::vector<candidate> kept;
    std::set<std::uint64_t> seen;
    long drawn = 0;
    for (int seed = 1; seed <= SEEDS; ++seed) {
        // Every pairing of the random player and the searching levels.
        int levels[2] = {seed % 3, (seed / 3) % 3};
        board_state b;
        empty_board(b);
        int player = 1;
        for (int n = 0; n < LONGEST_MATCH; ++n) {
            // The position with either side to move: the side that just
            // moved may hold the threat the mover must meet.
            for (int mover : {player, 3 - player}) {
                if (n < 4 || !worth_proving(b)) break;
                board_state position = b;
                position.walls_left[1] = position.walls_left[2] = 0;
                if (!seen.insert(board_key(position, mover)).second) continue;
                ++drawn;
                candidate c;
                if (prove(position, mover, c)) kept.push_back(c);
            }
            move_random r = move_random_for(static_cast<std::uint64_t>(seed) * 7919, n);
            board_move move = choose_move(b, player, levels[player - 1], r);
            if (play_move(b, player, move) == 0) break;
            player = 3 - player;
        }
    }
    std::stable_sort(kept.begin(), kept.end(),
                     [](const candidate &a, const candidate &b) { return difficulty(a) < difficulty(b); });

    for (int i = 0; i < IDEA_COUNT; ++i) {
        int fits = 0;
        for (const candidate &c : kept) fits += IDEAS[i].fits(c);
        std::printf("idea %d fits %d of the candidates kept\n", i + 1, fits);
    }
    std::vector<puzzle> ladder;
    std::vector<bool> used(kept.size(), false);
    for (int i = 0; i < IDEA_COUNT; ++i) {
        for (std::size_t k = 0; k < kept.size(); ++k) {
            if (used[k] || !IDEAS[i].fits(kept[k])) continue;
            used[k] = true;
            puzzle p = kept[k].p;
            p.title = IDEAS[i].title;
            p.idea = IDEAS[i].line;
            ladder.push_back(p);
            break;
        }
        if (ladder.size() != static_cast<std::size_t>(i + 1)) {
            std::fprintf(stderr, "No candidate teaches \"%s\"\n", IDEAS[i].title);
            return 1;
        }
    }
    // The rest, spread evenly over the difficulty order, each named by the
    // first idea it shows.
    std::vector<std::size_t> rest;
    for (std::size_t k = 0; k < kept.size(); ++k)
        if (!used[k]) rest.push_back(k);
    std::size_t wanted = std::min<std::size_t>(LADDER_SIZE - IDEA_COUNT, rest.size());
    for (std::size_t j = 0; j < wanted; ++j) {
        const candidate &c = kept[rest[j * rest.size() / wanted]];
        puzzle p = c.p;
        p.title = c.p.goal == PUZZLE_SURVIVE ? "Hold on" : c.p.depth == 1 ? "Find the win" : "Win in two";
        p.idea = c.p.goal == PUZZLE_SURVIVE ? "Every other drop lets them win at once."
                                            : "One line takes every piece they have.";
        for (const idea &i : IDEAS)
            if (i.fits(c)) {
                p.title = i.title;
                p.idea = i.line;
                break;
            }
        ladder.push_back(p);
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::ofstream out(file_name, std::ios::binary);
    out << "; Kirr! puzzles, made by kirr_make_puzzles from self-play of the levels.\n"
        << "; Each goal is reached by exactly one first move, proven by the exact search.\n\n"
        << puzzles_text(ladder);
    if (!out) {
        std::fprintf(stderr, "Cannot write %s\n", file_name);
        return 1;
    }
    int goals[3] = {0, 0, 0};
    for (const puzzle &p : ladder) ++goals[p.goal == PUZZLE_SURVIVE ? 1 : p.depth == 1 ? 0 : 2];
    std::printf("candidates drawn: %ld, kept: %zu, shipped: %zu (win in 1: %d, survive: %d, win in 2: %d), "
                "%.1f s\n",
                drawn, kept.size(), ladder.size(), goals[0], goals[1], goals[2], seconds);
    for (int i = 0; i < IDEA_COUNT; ++i)
        std::printf("%2d. %s (%s, %s): %s\n", i + 1, ladder[i].title.c_str(),
                    goal_text(ladder[i].goal, ladder[i].depth).c_str(), move_text(ladder[i].solution).c_str(),
                    ladder[i].idea.c_str());
    return 0;
}

int check(const char *file_name, const char *copy_to)
{
    std::ifstream in(file_name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::vector<puzzle> puzzles;
    int line = 0;
    if (!in || !read_puzzles(text.str(), puzzles, line)) {
        std::fprintf(stderr, "%s:%d: not a puzzle file\n", file_name, line);
        return 1;
    }
    for (std::size_t k = 0; k < puzzles.size(); ++k)
        if (!puzzle_is_proven(puzzles[k])) {
            std::fprintf(stderr, "%s: puzzle %zu (%s) does not hold\n", file_name, k + 1, puzzles[k].title.c_str());
            return 1;
        }
    if (puzzles.size() < 40) {
        std::fprintf(stderr, "%s: %zu puzzles, fewer than 40\n", file_name, puzzles.size());
        return 1;
    }
    if (copy_to) {
        std::ofstream out(copy_to, std::ios::binary);
        out << text.str();
        if (!out) {
            std::fprintf(stderr, "Cannot write %s\n", copy_to);
            return 1;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--check") == 0) return check(argv[2], argc >= 4 ? argv[3] : nullptr);
    if (argc != 2) {
        std::fprintf(stderr, "usage: kirr_make_puzzles FILE | kirr_make_puzzles --check FILE [COPY]\n");
        return 2;
    }
    return make(argv[1]);
}
