// SPDX-License-Identifier: GPL-3.0-or-later
#include "sparring.h"

#include <cmath>
#include <vector>

namespace {

// Quick games are cut short here and judged by the pieces on the board.
constexpr int PLAYOUT_PLIES = 60;
constexpr double EXPLORATION = 0.8;

struct random_source {
    std::uint64_t state;
    std::uint64_t next()
    {
        std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
};

bool has_neighbour_piece(const board_state &b, int cell)
{
    int column = cell_column(cell), row = cell_row(cell);
    if (column > 0 && b.board[cell_index(column - 1, row)] > 0) return true;
    if (column < COLUMNS - 1 && b.board[cell_index(column + 1, row)] > 0) return true;
    if (row > 0 && b.board[cell_index(column, row - 1)] > 0) return true;
    return row < ROWS - 1 && b.board[cell_index(column, row + 1)] > 0;
}

// The tree's moves: a piece on every cell that is not a wall, a wall on
// every empty cell next to some piece when walls are allowed.
int tree_moves(const board_state &b, int player, board_move out[2 * CELLS])
{
    int n = 0;
    for (int cell = 0; cell < CELLS; ++cell) {
        if (may_drop_piece(b, cell)) out[n++] = {cell, false};
        if (may_drop_wall(b, player, cell) && has_neighbour_piece(b, cell)) out[n++] = {cell, true};
    }
    return n;
}

// A quick player: most of the time it bursts a cell holding the other's
// pieces when it can, otherwise any piece anywhere, now and then a wall.
board_move playout_move(const board_state &b, int player, random_source &rng)
{
    int other = 3 - player;
    int bursts[CELLS], n_bursts = 0;
    for (int cell = 0; cell < CELLS; ++cell)
        if (b.board[cell] == capacity[cell] - 1 && b.owned_count[other][cell] > 0) bursts[n_bursts++] = cell;
    if (n_bursts > 0 && rng.unit() < 0.7) return {bursts[rng.below(n_bursts)], false};
    for (;;) {
        int cell = rng.below(CELLS);
        if (b.board[cell] == 0 && rng.unit() < 0.05 && may_drop_wall(b, player, cell)) return {cell, true};
        if (b.board[cell] >= 0) return {cell, false};
    }
}

// 1 if `player` wins the quick game from here, 0 if it loses, the share of
// the pieces in between when it is cut short.
double play_out(board_state b, int to_move, int player, random_source &rng)
{
    for (int ply = 0; ply < PLAYOUT_PLIES; ++ply) {
        if (play_move(b, to_move, playout_move(b, to_move, rng)) == 0) return winner_of(b) == player ? 1.0 : 0.0;
        to_move = 3 - to_move;
    }
    double mine = b.score[player], theirs = b.score[3 - player];
    return mine / (mine + theirs);
}

struct tree_node {
    board_move move;   // the move that led here
    int mover;         // the player who made it
    int parent;
    std::vector<int> children;
    int untried = -1;  // moves not yet added; -1 until the node is first reached
    std::vector<board_move> moves;
    double wins = 0;   // for the mover
    int visits = 0;
    bool over = false;
    int winner = 0;
};

}  // namespace

sparring_result sparring_move(const board_state &b, int player, double think_ms, double (*clock_ms)(),
                              std::uint64_t seed)
{
    random_source rng{seed};
    std::vector<tree_node> tree;
    tree.push_back(tree_node{{0, false}, 3 - player, -1, {}, -1, {}, 0, 0, false, 0});
    double stop = clock_ms() + think_ms;
    long rounds = 0;
    do {
        for (int batch = 0; batch < 8; ++batch, ++rounds) {
            board_state s = b;
            int at = 0, to_move = player;
            // Down the tree while every move of the node has been tried.
            for (;;) {
                tree_node &node = tree[at];
                if (node.over) break;
                if (node.untried < 0) {
                    board_move list[2 * CELLS];
                    int n = tree_moves(s, to_move, list);
                    node.moves.assign(list, list + n);
                    for (int k = n - 1; k > 0; --k) std::swap(node.moves[k], node.moves[rng.below(k + 1)]);
                    node.untried = n;
                }
                if (node.untried > 0) break;
                int best = -1;
                double best_score = -1;
                double log_visits = std::log(static_cast<double>(node.visits));
                for (int child : node.children) {
                    const tree_node &c = tree[child];
                    double score = c.wins / c.visits + EXPLORATION * std::sqrt(log_visits / c.visits);
                    if (score > best_score) best_score = score, best = child;
                }
                at = best;
                play_move(s, to_move, tree[at].move);
                to_move = 3 - to_move;
            }
            // Add one untried move, unless the game is over here.
            double result;  // for the player who moved into `at`
            if (tree[at].over) {
                result = tree[at].winner == tree[at].mover ? 1.0 : 0.0;
            } else {
                board_move m = tree[at].moves[--tree[at].untried];
                tree_node child{m, to_move, at, {}, -1, {}, 0, 0, false, 0};
                if (play_move(s, to_move, m) == 0) {
                    child.over = true;
                    child.winner = winner_of(s);
                    result = child.winner == to_move ? 1.0 : 0.0;
                } else {
                    result = 1.0 - play_out(s, 3 - to_move, 3 - to_move, rng);
                }
                tree.push_back(child);
                int index = static_cast<int>(tree.size()) - 1;
                tree[at].children.push_back(index);
                at = index;
            }
            // Back up: each node counts the result for its own mover.
            int mover = tree[at].mover;
            for (int k = at; k >= 0; k = tree[k].parent) {
                tree[k].visits += 1;
                tree[k].wins += tree[k].mover == mover ? result : 1.0 - result;
            }
        }
    } while (clock_ms() < stop);

    int best = tree[0].children.empty() ? -1 : tree[0].children[0];
    for (int child : tree[0].children)
        if (tree[child].visits > tree[best].visits) best = child;
    board_move move = best >= 0 ? tree[best].move : board_move{0, false};
    return {move, rounds};
}
