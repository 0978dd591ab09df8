// SPDX-License-Identifier: GPL-3.0-or-later
#include "rival.h"

#include <algorithm>
#include <vector>

namespace {

// A finished game scores MATE less the ply it ends at, so a sooner win scores higher; any value
// beyond MATE_SOON is a won or lost game, not a judged board.
constexpr int MATE = 1000000;
constexpr int MATE_SOON = MATE - 1000;
// A power of two, so that masking a key with TABLE_SIZE - 1 picks its slot.
constexpr int TABLE_SIZE = 1 << 20;
constexpr int MAX_DEPTH = 60;
constexpr int BURST_PLIES = 4;  // how far past the last ply bursting drops are followed

// Its own keys: one random number per cell, player and count of pieces
// (up to 7 of each), per wall stage, per walls left and for the mover.
struct rival_keys {
    // Counts above 7 share the last entry, so eight per player.
    std::uint64_t piece[CELLS][3][8];
    // A wall cell's negated board value picks the entry.
    std::uint64_t wall[CELLS][4];
    std::uint64_t walls_left[3][WALLS_PER_MATCH + 1];
    std::uint64_t mover;
    rival_keys()
    {
        // A fixed start makes every key, and so every search, the same on each run.
        std::uint64_t x = 0x2545f4914f6cdd1dULL;
        auto next = [&x] {
            x ^= x << 13;
            x ^= x >> 7;
            x ^= x << 17;
            return x;
        };
        for (auto &cell : piece)
            for (auto &player : cell)
                for (auto &k : player) k = next();
        for (auto &cell : wall)
            for (auto &k : cell) k = next();
        for (auto &player : walls_left)
            for (auto &k : player) k = next();
        mover = next();
    }
};
const rival_keys keys;

// XORs the key of each non-empty cell, the walls left of both players and, for player 2 only, the
// mover key; empty cells add nothing.
std::uint64_t key_of(const board_state &b, int player)
{
    std::uint64_t k = player == 2 ? keys.mover : 0;
    for (int c = 0; c < CELLS; ++c) {
        int v = b.board[c];
        if (v < 0) {
            k ^= keys.wall[c][-v];
        } else if (v > 0) {
            k ^= keys.piece[c][1][std::min(b.owned_count[1][c], 7)];
            k ^= keys.piece[c][2][std::min(b.owned_count[2][c], 7)];
        }
    }
    for (int p = 1; p <= 2; ++p) k ^= keys.walls_left[p][b.walls_left[p]];
    return k;
}

// EXACT_VALUE when the best fell inside the window, AT_LEAST when it reached beta, AT_MOST when
// nothing beat alpha.
enum : std::uint8_t { EMPTY_SLOT, EXACT_VALUE, AT_LEAST, AT_MOST };
struct slot {
    std::uint64_t key = 0;
    int value = 0;
    std::int8_t depth = 0;
    std::uint8_t kind = EMPTY_SLOT;
    // -1 means the slot holds no move.
    std::int8_t cell = -1;
    bool wall = false;
};

// Cells run down each column first, so ±ROWS steps a column and ±1 a row; a corner gets 2
// neighbours, an edge 3.
int neighbours(int c, int out[4])
{
    int n = 0, col = cell_column(c), row = cell_row(c);
    if (col > 0) out[n++] = c - ROWS;
    if (col < COLUMNS - 1) out[n++] = c + ROWS;
    if (row > 0) out[n++] = c - 1;
    if (row < ROWS - 1) out[n++] = c + 1;
    return n;
}

// One more drop bursts the cell; empty cells and walls (0 and below) never count.
bool ready(const board_state &b, int c) { return b.board[c] > 0 && b.board[c] == capacity[c] - 1; }

// The board for the player about to move. Pieces count most. A cell one
// drop from bursting is the mover's to burst: the pieces in it and beside
// it are the mover's gain and the other's loss, so they count for whoever
// moves next, half as much as the pieces themselves. Pieces that no burst
// can reach are safer, and corners and edges burst sooner.
int judge(const board_state &b, int player)
{
    int other = 3 - player;
    // Example: a score of 10 against 8 gives 200 before the other terms.
    int value = 100 * (b.score[player] - b.score[other]);
    int reach = 0, safe = 0, build = 0;
    bool near_burst[CELLS] = {};
    for (int c = 0; c < CELLS; ++c) {
        if (!ready(b, c)) continue;
        near_burst[c] = true;
        int around[4], n = neighbours(c, around);
        for (int k = 0; k < n; ++k) near_burst[around[k]] = true;
        // Bursting it turns the other's pieces there and beside it.
        reach = std::max(reach, b.owned_count[other][c] + [&] {
                    int s = 0;
                    for (int k = 0; k < n; ++k)
                        if (b.board[around[k]] > 0) s += b.owned_count[other][around[k]];
                    return s;
                }());
    }
    for (int c = 0; c < CELLS; ++c) {
        if (b.board[c] <= 0) continue;
        int mine = b.owned_count[player][c], theirs = b.owned_count[other][c];
        if (!near_burst[c]) safe += mine - theirs;
        // A capacity-2 cell counts each surplus piece twice, capacity 3 once, capacity 4 not at
        // all.
        build += (mine - theirs) * (4 - capacity[c]);
    }
    value += 60 * reach + 15 * safe + 8 * build + 20 * (b.walls_left[player] - b.walls_left[other]);
    return value;
}

struct searcher {
    // Borrowed from the rival_table, which must outlive the searcher.
    std::vector<slot> &table;
    double (*clock_ms)();
    double stop_ms;
    long node_limit;
    long nodes = 0;
    bool out_of_time = false;

    // A node limit is checked at every board so runs repeat exactly; the clock is read only every
    // 256 boards. Once set, out_of_time stays set and every caller returns 0, which the root
    // throws away.
    bool spent()
    {
        if (out_of_time) return true;
        if (node_limit > 0)
            out_of_time = nodes >= node_limit;
        else if ((nodes & 255) == 0)
            out_of_time = clock_ms() >= stop_ms;
        return out_of_time;
    }

    // At most one drop and one wall per cell, so 2 * CELLS entries always suffice.
    int moves_of(const board_state &b, int player, board_move out[2 * CELLS]) const
    {
        int n = 0;
        bool walls = b.walls_left[player] > 0 && b.score[player] > 0;
        for (int c = 0; c < CELLS; ++c) {
            if (b.board[c] >= 0) out[n++] = {c, false};
            // A wall only where a burst is about to throw into it.
            if (walls && b.board[c] == 0) {
                int around[4], m = neighbours(c, around);
                for (int k = 0; k < m; ++k)
                    if (ready(b, around[k])) {
                        out[n++] = {c, true};
                        break;
                    }
            }
        }
        return n;
    }

    // Bursting drops only, until none helps the mover.
    int bursts(const board_state &b, int player, int alpha, int beta, int plies, int ply)
    {
        // The mover may stop bursting, so the judged board is a floor and can cut at beta at once.
        int stand = judge(b, player);
        if (stand >= beta || plies == 0) return stand;
        alpha = std::max(alpha, stand);
        for (int c = 0; c < CELLS; ++c) {
            if (!ready(b, c)) continue;
            board_state next = b;
            ++nodes;
            if (spent()) return 0;
            // Ending the game scores MATE - ply from this side, so quicker wins rank higher.
            int value = play_move(next, player, {c, false}) == 0
                            ? (winner_of(next) == player ? MATE - ply : -(MATE - ply))
                            : -bursts(next, 3 - player, -beta, -alpha, plies - 1, ply + 1);
            if (out_of_time) return 0;
            if (value >= beta) return value;
            alpha = std::max(alpha, value);
        }
        return alpha;
    }

    int search(const board_state &b, int player, int alpha, int beta, int depth, int ply)
    {
        if (depth <= 0) return bursts(b, player, alpha, beta, BURST_PLIES, ply);
        std::uint64_t k = key_of(b, player);
        // One slot per masked key; it is overwritten after every search of this node, whatever
        // depth it held.
        slot &s = table[k & (TABLE_SIZE - 1)];
        board_move first{-1, false};
        if (s.kind != EMPTY_SLOT && s.key == k) {
            first = {s.cell, s.wall};
            int v = s.value;
            // Table values count mates from the node, not the root. Example: MATE - 7 found at ply
            // 5 is stored as MATE - 2 and read at ply 3 as MATE - 5.
            if (v > MATE_SOON) v -= ply;
            if (v < -MATE_SOON) v += ply;
            // Only an entry searched at least as deep may end the search, and a bound only when it
            // falls outside the window.
            if (s.depth >= depth &&
                (s.kind == EXACT_VALUE || (s.kind == AT_LEAST && v >= beta) || (s.kind == AT_MOST && v <= alpha)))
                return v;
        }
        board_move list[2 * CELLS];
        int n = moves_of(b, player, list);
        // The table's move, then bursts of the most pieces, then the rest.
        int score[2 * CELLS];
        for (int i = 0; i < n; ++i) {
            const board_move &m = list[i];
            // Example: a ready cell holding 3 pieces, 2 of them the other's, scores 105.
            score[i] = m.cell == first.cell && m.wall == first.wall ? 1000
                       : !m.wall && ready(b, m.cell)              ? 100 + b.board[m.cell] + b.owned_count[3 - player][m.cell]
                       : m.wall                                   ? -1
                                                                  : 0;
        }
        // Insertion sort swapping only on a strictly higher score, so ties keep the ascending cell
        // order of moves_of.
        for (int i = 1; i < n; ++i)
            for (int j = i; j > 0 && score[j] > score[j - 1]; --j) {
                std::swap(score[j], score[j - 1]);
                std::swap(list[j], list[j - 1]);
            }
        // best starts below any value, so the first move always sets best_move.
        int start_alpha = alpha, best = -MATE - 1;
        board_move best_move = list[0];
        for (int i = 0; i < n; ++i) {
            board_state next = b;
            ++nodes;
            if (spent()) return 0;
            int value;
            if (play_move(next, player, list[i]) == 0) {
                // The game ends one ply below this node.
                value = winner_of(next) == player ? MATE - ply - 1 : -(MATE - ply - 1);
            } else if (i == 0) {
                value = -search(next, 3 - player, -beta, -alpha, depth - 1, ply + 1);
            } else {
                // A null window only tests whether the move beats alpha; a value that lands inside
                // the real window is searched again in full.
                value = -search(next, 3 - player, -alpha - 1, -alpha, depth - 1, ply + 1);
                if (value > alpha && value < beta && !out_of_time)
                    value = -search(next, 3 - player, -beta, -alpha, depth - 1, ply + 1);
            }
            if (out_of_time) return 0;
            if (value > best) {
                best = value;
                best_move = list[i];
            }
            alpha = std::max(alpha, value);
            if (alpha >= beta) break;
        }
        // Mate values are made relative to this node before they are stored.
        int stored = best > MATE_SOON ? best + ply : best < -MATE_SOON ? best - ply : best;
        s = {k, stored, static_cast<std::int8_t>(depth),
             static_cast<std::uint8_t>(best >= beta ? AT_LEAST : best > start_alpha ? EXACT_VALUE : AT_MOST),
             static_cast<std::int8_t>(best_move.cell), best_move.wall};
        return best;
    }
};

}  // namespace

struct rival_table {
    // Every slot starts EMPTY_SLOT; kept between moves so that earlier searches order later ones.
    std::vector<slot> slots = std::vector<slot>(TABLE_SIZE);
};

std::shared_ptr<rival_table> new_rival_table() { return std::make_shared<rival_table>(); }

rival_result rival_move(const board_state &b, int player, double think_ms, long node_limit, double (*clock_ms)(),
                        std::uint64_t seed, rival_table &table)
{
    // stop_ms is set even under a node limit, where spent() ignores it.
    searcher s{table.slots, clock_ms, clock_ms() + think_ms, node_limit};
    board_move list[2 * CELLS];
    int n = s.moves_of(b, player, list);
    // A Fisher–Yates shuffle driven by a linear congruential step, drawing on its high bits.
    for (int i = n - 1; i > 0; --i) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        std::swap(list[i], list[(seed >> 33) % static_cast<std::uint64_t>(i + 1)]);
    }
    // Starts as the first shuffled move, so a search cut off before depth 1 still has a move to
    // return.
    rival_result found{list[0], 0, 0};
    for (int depth = 1; depth <= MAX_DEPTH; ++depth) {
        int alpha = -MATE - 1;
        board_move best = list[0];
        bool any = false;
        for (int i = 0; i < n; ++i) {
            board_state next = b;
            ++s.nodes;
            int value;
            if (play_move(next, player, list[i]) == 0)
                value = winner_of(next) == player ? MATE : -MATE;
            else if (i == 0)
                value = -s.search(next, 3 - player, -MATE - 1, MATE + 1, depth - 1, 1);
            else {
                value = -s.search(next, 3 - player, -alpha - 1, -alpha, depth - 1, 1);
                // The re-search keeps alpha as the floor but opens the ceiling to MATE + 1.
                if (value > alpha && !s.out_of_time) value = -s.search(next, 3 - player, -MATE - 1, -alpha, depth - 1, 1);
            }
            // Values from a cut-short move are unreliable, so the depth's loop stops here.
            if (s.out_of_time) break;
            if (value > alpha) {
                alpha = value;
                best = list[i];
                any = true;
            }
        }
        // A depth cut short counts when its first move, the last best, was done.
        if (any) found.move = best;
        if (s.out_of_time) break;
        // Only finished depths are reported.
        found.depth = depth;
        // The best first at the next depth.
        board_move *at =
            std::find_if(list, list + n, [&](const board_move &m) { return m.cell == best.cell && m.wall == best.wall; });
        // Rotating moves the best to the front and keeps the others in their order.
        std::rotate(list, at, at + 1);
        // A forced win or loss will not change with depth.
        if (alpha >= MATE_SOON || alpha <= -MATE_SOON) break;
        // Under a clock, no new depth starts once time is up; under a node limit, spent() ends the
        // search.
        if (node_limit <= 0 && clock_ms() >= s.stop_ms) break;
    }
    found.nodes = s.nodes;
    return found;
}
