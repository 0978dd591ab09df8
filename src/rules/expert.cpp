// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/expert.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "rules/board_hash.h"
#include "rules/opening_book.h"
#include "rules/quick_play.h"

namespace {

constexpr int WIN = 100000;
constexpr int INFINITE = 2 * WIN;
constexpr int MAX_PLY = 64;
constexpr int MOVE_CODES = 2 * CELLS;  // cell * 2, plus 1 for a wall
constexpr int NO_MOVE = 255;
// How often the clock is read, in boards played.
constexpr long CLOCK_EVERY = 128;
// Share of the budget the exact search may take first. In games against
// Hard it proved a win on a third of the boards it ran on, and on none with
// fewer than this many cells one short of bursting (and no player down to
// three pieces); the deepening search alone found each of those wins too,
// so the exact search is kept short.
constexpr double SOLVER_SHARE = 0.2;
constexpr int CROWDED = 10;

enum bound_kind : std::uint8_t { NO_ENTRY, EXACT, LOWER, UPPER };
struct table_entry {
    std::uint64_t key;
    std::int32_t value;
    std::int8_t depth;
    std::uint8_t bound;
    std::uint8_t move;
};

// A slot of the table that two threads may read and write at once without
// a lock: the entry's data packed in one word and the key stored exclusive-
// or the data, so that a slot torn by two writers reads as another board's
// and is ignored.
struct table_slot {
    std::atomic<std::uint64_t> check{0};
    std::atomic<std::uint64_t> data{0};
};

std::uint64_t pack(const table_entry &e)
{
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(e.value)) |
           static_cast<std::uint64_t>(static_cast<std::uint8_t>(e.depth)) << 32 |
           static_cast<std::uint64_t>(e.bound) << 40 | static_cast<std::uint64_t>(e.move) << 48;
}

table_entry unpack(std::uint64_t key, std::uint64_t data)
{
    return {key, static_cast<std::int32_t>(static_cast<std::uint32_t>(data)),
            static_cast<std::int8_t>(static_cast<std::uint8_t>(data >> 32)), static_cast<std::uint8_t>(data >> 40),
            static_cast<std::uint8_t>(data >> 48)};
}

}  // namespace

struct expert_memory {
    explicit expert_memory(int table_bits)
        : mask((std::size_t(1) << table_bits) - 1), slots(new table_slot[std::size_t(1) << table_bits])
    {
    }
    std::size_t mask;
    std::unique_ptr<table_slot[]> slots;

    table_slot &slot_of(std::uint64_t key) { return slots[key & mask]; }
    // The entry for the key, or one with bound NO_ENTRY.
    table_entry find(std::uint64_t key)
    {
        table_slot &slot = slot_of(key);
        std::uint64_t data = slot.data.load(std::memory_order_relaxed);
        if ((slot.check.load(std::memory_order_relaxed) ^ data) != key) return {key, 0, 0, NO_ENTRY, 0};
        return unpack(key, data);
    }
    void store(const table_entry &e)
    {
        table_slot &slot = slot_of(e.key);
        std::uint64_t data = pack(e);
        slot.check.store(e.key ^ data, std::memory_order_relaxed);
        slot.data.store(data, std::memory_order_relaxed);
    }
};

std::shared_ptr<expert_memory> new_expert_memory(int table_bits)
{
    return std::make_shared<expert_memory>(table_bits);
}

namespace {

board_move code_move(int code) { return {code / 2, (code & 1) != 0}; }

double steady_ms()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct search_state {
    const expert_budget &budget;
    const expert_weights &weights;
    expert_memory &table;
    long nodes = 0;
    long node_stop = 0;  // boards at which the current phase stops (node budget)
    double time_stop = 0;
    bool stopped = false;
    // Set when the thread that decides the move is done: the others stop.
    const std::atomic<bool> *all_stop = nullptr;
    bool exact = false;  // the exact search: a leaf is worth 0, unknown
    std::uint8_t killer[MAX_PLY][2];
    int history[3][MOVE_CODES];

    search_state(const expert_budget &b, expert_memory &memory) : budget(b), weights(*b.weights), table(memory)
    {
        std::fill(&killer[0][0], &killer[0][0] + sizeof killer, NO_MOVE);
        std::fill(&history[0][0], &history[0][0] + 3 * MOVE_CODES, 0);
    }
    double now() const { return budget.clock_ms ? budget.clock_ms() : steady_ms(); }
};

void check_budget(search_state &s)
{
    if (s.budget.node_limit > 0) {
        if (s.nodes >= s.node_stop) s.stopped = true;
    } else if (s.nodes % CLOCK_EVERY == 0) {
        if (s.now() >= s.time_stop || (s.all_stop && s.all_stop->load(std::memory_order_relaxed))) s.stopped = true;
    }
}

// A win sooner is worth more than a win later; the table keeps such
// values relative to the board they were found at.
int game_over_value(const board_state &b, int mover, int ply)
{
    return winner_of(b) == mover ? WIN - ply : -(WIN - ply);
}
int to_table(int value, int ply) { return value > EXPERT_WON ? value + ply : value < -EXPERT_WON ? value - ply : value; }
int from_table(int value, int ply) { return value > EXPERT_WON ? value - ply : value < -EXPERT_WON ? value + ply : value; }

bool is_full_but_one(const board_state &b, int cell) { return b.board[cell] == capacity[cell] - 1; }
bool bursts(const board_state &b, int code) { return !(code & 1) && is_full_but_one(b, code / 2); }

// A wall only matters where pieces may be thrown into it: beside a cell
// that holds some.
bool beside_pieces(const board_state &b, int cell)
{
    int column = cell_column(cell), row = cell_row(cell);
    return (column > 0 && b.board[cell - ROWS] > 0) || (column < COLUMNS - 1 && b.board[cell + ROWS] > 0) ||
           (row > 0 && b.board[cell - 1] > 0) || (row < ROWS - 1 && b.board[cell + 1] > 0);
}

// Every drop worth a look: a piece on any cell that is not a wall, a wall
// on an empty cell beside pieces when the player may drop one.
int list_candidate_moves(const board_state &b, int player, int codes[MOVE_CODES])
{
    int n = 0;
    bool walls = b.score[player] > 0 && b.walls_left[player] > 0;
    for (int cell = 0; cell < CELLS; ++cell) {
        if (b.board[cell] >= 0) codes[n++] = cell * 2;
        if (walls && b.board[cell] == 0 && beside_pieces(b, cell)) codes[n++] = cell * 2 + 1;
    }
    return n;
}

// The table's move, then bursting drops (the most of the other's pieces
// first), the killers of this ply, then by history; walls after pieces of
// equal standing.
void order_moves(const search_state &s, const board_state &b, int player, int ply, int table_move, int codes[],
                 int n)
{
    int other = 3 - player;
    long rank[MOVE_CODES];
    for (int k = 0; k < n; ++k) {
        int code = codes[k], cell = code / 2;
        long r;
        if (code == table_move)
            r = 1L << 40;
        else if (!(code & 1) && is_full_but_one(b, cell))
            r = (1L << 30) + 1000L * b.owned_count[other][cell] + b.board[cell];
        else if (ply < MAX_PLY && (code == s.killer[ply][0] || code == s.killer[ply][1]))
            r = (1L << 29) - (code == s.killer[ply][1]);
        else
            r = s.history[player][code];
        rank[code] = r;
    }
    std::stable_sort(codes, codes + n, [&](int a, int c) { return rank[a] > rank[c]; });
}

void note_cutoff(search_state &s, const board_state &b, int player, int ply, int code, int depth)
{
    if (!(code & 1) && is_full_but_one(b, code / 2)) return;  // bursting drops are tried early anyway
    if (ply < MAX_PLY && s.killer[ply][0] != code) {
        s.killer[ply][1] = s.killer[ply][0];
        s.killer[ply][0] = static_cast<std::uint8_t>(code);
    }
    s.history[player][code] += depth * depth;
}

// Past the last full ply the player to move may still set off a chain:
// every drop on a cell one short of bursting is played and judged, and the
// few that judge best are followed further, with the board as it stands
// as the alternative. Following them all would make a crowded board cost
// more than the plies above it.
int quiet_value(search_state &s, const board_state &b, int player, int stand, int alpha, int beta, int depth, int ply)
{
    if (stand >= beta || depth == 0) return stand;
    if (stand > alpha) alpha = stand;
    struct burst {
        board_state board;
        int stand;  // the board's worth for the other player, who moves next
    };
    burst bursts[CELLS];
    int order[CELLS], n = 0;
    for (int cell = 0; cell < CELLS; ++cell) {
        if (!is_full_but_one(b, cell)) continue;
        burst &t = bursts[n];
        t.board = b;
        ++s.nodes;
        check_budget(s);
        if (s.stopped) return 0;
        if (play_move_quickly(t.board, player, {cell, false}) == 0) {
            int value = game_over_value(t.board, player, ply + 1);
            if (value >= beta) return value;
            if (value > alpha) alpha = value;
            continue;
        }
        t.stand = expert_evaluate(t.board, 3 - player, s.weights);
        order[n] = n;
        ++n;
    }
    std::sort(order, order + n, [&](int a, int c) { return bursts[a].stand < bursts[c].stand; });
    for (int k = 0; k < n && k < s.budget.shape.quiet_width; ++k) {
        const burst &t = bursts[order[k]];
        int value = -quiet_value(s, t.board, 3 - player, t.stand, -beta, -alpha, depth - 1, ply + 1);
        if (s.stopped) return 0;
        if (value >= beta) return value;
        if (value > alpha) alpha = value;
    }
    return alpha;
}

int search_value(search_state &s, const board_state &b, int player, int alpha, int beta, int depth, int ply)
{
    if (depth <= 0 || ply >= MAX_PLY)
        return s.exact ? 0
                       : quiet_value(s, b, player, expert_evaluate(b, player, s.weights), alpha, beta,
                                     s.budget.shape.quiet_plies, ply);
    // The exact search keeps its boards apart from the evaluating one's.
    std::uint64_t key = board_key(b, player) ^ (s.exact ? 0x5bd1e995ULL : 0);
    table_entry entry = s.table.find(key);
    int table_move = NO_MOVE;
    if (entry.bound != NO_ENTRY) {
        table_move = entry.move;
        if (entry.depth >= depth) {
            int v = from_table(entry.value, ply);
            if (entry.bound == EXACT || (entry.bound == LOWER && v >= beta) || (entry.bound == UPPER && v <= alpha))
                return v;
        }
    }

    int codes[MOVE_CODES];
    int n = list_candidate_moves(b, player, codes);
    order_moves(s, b, player, ply, table_move, codes, n);
    int start_alpha = alpha, best = -INFINITE, best_code = NO_MOVE;
    for (int k = 0; k < n; ++k) {
        board_state next = b;
        ++s.nodes;
        check_budget(s);
        if (s.stopped) return 0;
        int value;
        if (play_move_quickly(next, player, code_move(codes[k])) == 0) {
            value = game_over_value(next, player, ply + 1);
        } else if (k == 0) {
            value = -search_value(s, next, 3 - player, -beta, -alpha, depth - 1, ply + 1);
        } else {
            // The first move is most likely the best: the others only need
            // to be shown worse, which a window of width one does cheaply.
            // Late quiet moves are first looked at one ply shallower (the
            // latest two when plies are left), and again in full only when
            // they seem to do better.
            const expert_shape &shape = s.budget.shape;
            int reduction = depth < 3 || k < shape.late_move || bursts(b, codes[k]) || s.exact ? 0
                            : depth >= 5 && k >= shape.later_move                              ? 2
                                                                                               : 1;
            value = -search_value(s, next, 3 - player, -alpha - 1, -alpha, depth - 1 - reduction, ply + 1);
            if (reduction && value > alpha && !s.stopped)
                value = -search_value(s, next, 3 - player, -alpha - 1, -alpha, depth - 1, ply + 1);
            if (value > alpha && value < beta && !s.stopped)
                value = -search_value(s, next, 3 - player, -beta, -alpha, depth - 1, ply + 1);
        }
        if (s.stopped) return 0;
        if (value > best) {
            best = value;
            best_code = codes[k];
        }
        if (value > alpha) alpha = value;
        if (alpha >= beta) {
            note_cutoff(s, b, player, ply, codes[k], depth);
            break;
        }
    }
    s.table.store({key, to_table(best, ply), static_cast<std::int8_t>(depth),
                   static_cast<std::uint8_t>(best >= beta ? LOWER : best > start_alpha ? EXACT : UPPER),
                   static_cast<std::uint8_t>(best_code)});
    return best;
}

struct root_move {
    int code;
    int value;
};

// The deepest depth any helper thread finished, with its best move: the
// move is taken from it when it went deeper than the first thread.
struct deepest_found {
    std::mutex lock;
    int depth = 0;
    int code = NO_MOVE;
    int value = 0;

    void offer(int at_depth, int move_code, int move_value)
    {
        std::lock_guard<std::mutex> hold(lock);
        if (at_depth <= depth) return;
        depth = at_depth;
        code = move_code;
        value = move_value;
    }
};

// One depth over the root moves, best first. `best` becomes the best move
// searched in full at this depth; when the budget runs out first, it keeps
// the value -INFINITE. A move that the narrow window showed better than the
// best so far is taken even when the budget ran out before its full value.
void search_root(search_state &s, const board_state &b, int player, std::vector<root_move> &moves, int depth,
                 root_move &best)
{
    int alpha = -INFINITE;
    for (std::size_t k = 0; k < moves.size(); ++k) {
        board_state next = b;
        ++s.nodes;
        int value;
        if (play_move_quickly(next, player, code_move(moves[k].code)) == 0) {
            value = game_over_value(next, player, 1);
        } else if (k == 0) {
            value = -search_value(s, next, 3 - player, -INFINITE, INFINITE, depth - 1, 1);
        } else {
            value = -search_value(s, next, 3 - player, -alpha - 1, -alpha, depth - 1, 1);
            if (value > alpha && !s.stopped) {
                int better = value;
                value = -search_value(s, next, 3 - player, -INFINITE, -alpha, depth - 1, 1);
                if (s.stopped) {
                    best = {moves[k].code, better};
                    moves[k].value = better;
                    return;
                }
            }
        }
        if (s.stopped) return;
        moves[k].value = value;
        if (value > alpha) {
            alpha = value;
            best = moves[k];
        }
    }
}

// Sets the stopping point of a phase given a share of the whole budget,
// counted from the start of the move.
void allow_share(search_state &s, double start, double share)
{
    s.stopped = false;
    if (s.budget.node_limit > 0)
        s.node_stop = static_cast<long>(s.budget.node_limit * share);
    else
        s.time_stop = start + s.budget.think_ms * share;
}

// Deepens over the root moves from `first_depth` until the phase's budget
// is spent or the game's outcome is proven; keeps the moves ordered best
// first for the next depth. A depth cut short still counts for what it
// found, since it searched the last best move first.
expert_result deepen(search_state &s, const board_state &b, int player, std::vector<root_move> &moves,
                     int first_depth = 1, deepest_found *finished = nullptr)
{
    expert_result found{code_move(moves[0].code), 0, 0, 0, false};
    for (int depth = first_depth; depth < MAX_PLY; ++depth) {
        root_move best{moves[0].code, -INFINITE};
        search_root(s, b, player, moves, depth, best);
        if (best.value > -INFINITE) {
            found.move = code_move(best.code);
            found.value = best.value;
        }
        // The best first, the others by this depth's values.
        std::stable_sort(moves.begin(), moves.end(), [&](const root_move &a, const root_move &c) {
            return (a.code == best.code) > (c.code == best.code) ||
                   ((a.code == best.code) == (c.code == best.code) && a.value > c.value);
        });
        if (s.stopped) break;
        found.depth_reached = depth;
        if (finished) finished->offer(depth, best.code, best.value);
        if (best.value > EXPERT_WON || best.value < -EXPERT_WON) {
            found.solved = true;
            break;
        }
    }
    return found;
}

std::uint64_t next_random(std::uint64_t &state)
{
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

}  // namespace

bool end_is_near(const board_state &b)
{
    int pieces = b.score[1] + b.score[2], full_but_one = 0;
    for (int cell = 0; cell < CELLS; ++cell)
        if (is_full_but_one(b, cell)) ++full_but_one;
    return pieces >= 12 && (full_but_one >= CROWDED || b.score[1] <= 3 || b.score[2] <= 3);
}

expert_result expert_move(const board_state &b, int player, const expert_budget &budget, std::uint64_t seed)
{
    board_move studied;
    if (budget.use_book && opening_book_move(b, player, studied)) return {studied, 0, 0, 0, false};
    std::shared_ptr<expert_memory> own;
    if (!budget.memory) own = new_expert_memory();
    expert_memory &memory = budget.memory ? *budget.memory : *own;
    search_state s(budget, memory);
    double start = s.now();

    int codes[MOVE_CODES];
    int n = list_candidate_moves(b, player, codes);
    std::vector<root_move> moves;
    for (int k = 0; k < n; ++k) moves.push_back({codes[k], 0});
    // The caller's seed decides among moves of equal worth.
    for (int k = n - 1; k > 0; --k) std::swap(moves[k], moves[next_random(seed) % (k + 1)]);

    if (budget.end_solver && end_is_near(b)) {
        s.exact = true;
        allow_share(s, start, SOLVER_SHARE);
        expert_result solved = deepen(s, b, player, moves);
        if (solved.solved && solved.value > 0) {
            solved.nodes = s.nodes;
            return solved;
        }
        s.exact = false;
    }

    allow_share(s, start, EXPERT_OVERRUN);
    // Helpers search the same board in their own order, a depth ahead of
    // one another, and share what they find through the table. The move is
    // the first thread's, unless a helper finished a deeper depth: then
    // that depth's best move, which has seen further.
    std::atomic<bool> done{false};
    deepest_found helpers_found;
    std::vector<std::thread> helpers;
    std::vector<std::unique_ptr<search_state>> helper_states;
    if (budget.node_limit <= 0) {
        for (int h = 1; h < budget.threads; ++h) {
            helper_states.push_back(std::make_unique<search_state>(budget, memory));
            search_state &helper = *helper_states.back();
            helper.time_stop = s.time_stop;
            helper.all_stop = &done;
            std::vector<root_move> order = moves;
            std::uint64_t helper_seed = seed + static_cast<std::uint64_t>(h);
            for (int k = n - 1; k > 0; --k) std::swap(order[k], order[next_random(helper_seed) % (k + 1)]);
            helpers.emplace_back([&helper, &b, player, order, h, &helpers_found]() mutable {
                deepen(helper, b, player, order, 1 + h, &helpers_found);
            });
        }
    }
    expert_result found = deepen(s, b, player, moves);
    done = true;
    found.nodes = s.nodes;
    for (std::size_t h = 0; h < helpers.size(); ++h) {
        helpers[h].join();
        found.nodes += helper_states[h]->nodes;
    }
    if (!found.solved && helpers_found.depth > found.depth_reached) {
        found.move = code_move(helpers_found.code);
        found.value = helpers_found.value;
        found.depth_reached = helpers_found.depth;
        found.solved = helpers_found.value > EXPERT_WON || helpers_found.value < -EXPERT_WON;
    }
    return found;
}
