// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/puzzle.h"

#include <sstream>

#include "rules/notation.h"

namespace {

// After the move: 1 the game goes on, otherwise the game is over.
int after(const board_state &b, int player, board_move move, board_state &out)
{
    // Plays on a copy, so the searched board is never changed. The return is play_move's: 0 when
    // the game ended.
    out = b;
    return play_move(out, player, move);
}

// Every piece drop: puzzles leave no walls to build.
int piece_moves(const board_state &b, board_move moves[CELLS])
{
    // Walls are never generated. With at most one drop per cell, CELLS bounds the count.
    int count = 0;
    for (int cell = 0; cell < CELLS; ++cell)
        if (may_drop_piece(b, cell)) moves[count++] = {cell, false};
    return count;
}

// The fewest of the player's moves it needs to force a win, up to `most`;
// most + 1 when it cannot within that.
int moves_to_win(const board_state &b, int player, int most)
{
    // Trying 1, 2, ... in turn makes the first success the fewest moves, at the cost of repeating
    // each shallower search.
    for (int n = 1; n <= most; ++n)
        if (wins_within(b, player, n)) return n;
    return most + 1;
}

}  // namespace

bool wins_within(const board_state &b, int player, int moves)
{
    // A budget of zero or less proves nothing, and this ends the recursion.
    if (moves <= 0) return false;
    board_move list[CELLS];
    int count = piece_moves(b, list);
    for (int k = 0; k < count; ++k)
        if (move_wins_within(b, player, list[k], moves)) return true;
    return false;
}

bool move_wins_within(const board_state &b, int player, board_move move, int moves)
{
    // An illegal move or an empty budget never wins.
    if (moves <= 0 || !may_play(b, player, move)) return false;
    board_state next;
    // A move that ends the game counts only if the mover is the winner.
    if (after(b, player, move, next) == 0) return winner_of(next) == player;
    // With one move left, a move that does not end the game cannot win.
    if (moves == 1) return false;
    int opponent = 3 - player;
    board_move answers[CELLS];
    int count = piece_moves(next, answers);
    // Every answer must fail. An answer that ends the game must leave the player the winner; any
    // other answer must leave a forced win in one move fewer. With no answers the loop is empty
    // and the move counts.
    for (int k = 0; k < count; ++k) {
        board_state answered;
        if (after(next, opponent, answers[k], answered) == 0) {
            if (winner_of(answered) != player) return false;
            continue;
        }
        if (!wins_within(answered, player, moves - 1)) return false;
    }
    return true;
}

bool move_survives(const board_state &b, int player, board_move move, int moves)
{
    if (!may_play(b, player, move)) return false;
    board_state next;
    // A move that ends the game survives only when the player wins it.
    if (after(b, player, move, next) == 0) return winner_of(next) == player;
    // For example, with moves 1 the move survives when no drop of the opponent wins at once.
    return !wins_within(next, 3 - player, moves);
}

bool move_meets_goal(const board_state &b, int player, puzzle_goal goal, int depth, board_move move)
{
    // Depth counts the mover's moves for a win and the opponent's moves for survival.
    return goal == PUZZLE_WIN ? move_wins_within(b, player, move, depth) : move_survives(b, player, move, depth);
}

std::vector<board_move> goal_moves(const puzzle &p)
{
    std::vector<board_move> found;
    board_move list[CELLS];
    // Each legal drop is tested on its own, and the result keeps board order.
    int count = piece_moves(p.board, list);
    for (int k = 0; k < count; ++k)
        if (move_meets_goal(p.board, p.mover, p.goal, p.depth, list[k])) found.push_back(list[k]);
    return found;
}

bool puzzle_is_proven(const puzzle &p)
{
    // Boards outside the puzzle rules are refused before any search: walls left to build, or a
    // player with no pieces.
    if ((p.mover != 1 && p.mover != 2) || p.depth < 1) return false;
    if (p.board.walls_left[1] != 0 || p.board.walls_left[2] != 0) return false;
    if (p.board.score[1] == 0 || p.board.score[2] == 0) return false;
    std::vector<board_move> found = goal_moves(p);
    // The wall flag is compared as well as the cell, so the solution must be exactly the one goal
    // move.
    if (found.size() != 1 || found[0].cell != p.solution.cell || found[0].wall != p.solution.wall) return false;
    // The goal says no more than it must: no quicker win, and a survival
    // that is not itself a win at once.
    if (p.goal == PUZZLE_WIN) return !wins_within(p.board, p.mover, p.depth - 1);
    // A survival whose solution wins at once is refused, so the goal is not really a win in 1.
    return !move_wins_within(p.board, p.mover, p.solution, 1);
}

bool puzzle_answer(const board_state &after_move, int mover, puzzle_goal goal, int depth, bool move_was_right,
                   board_move &answer)
{
    // A player with no pieces means the mover's move ended the game.
    if (after_move.score[1] == 0 || after_move.score[2] == 0) return false;
    int opponent = 3 - mover;
    board_move list[CELLS];
    int count = piece_moves(after_move, list);
    if (count == 0) return false;
    // The strict > below keeps the first answer in board order among equal values. Since every
    // value is at least 0, the first answer always beats -1.
    int best = -1;
    int best_value = -1;
    for (int k = 0; k < count; ++k) {
        board_state answered;
        bool over = after(after_move, opponent, list[k], answered) == 0;
        int value;
        if (move_was_right) {
            // How long the mover still needs: the longer, the better the defence.
            value = over ? (winner_of(answered) == mover ? 0 : 100) : moves_to_win(answered, mover, depth - 1);
        } else if (over) {
            // An outright win for the opponent scores 3, above every other value for a wrong move,
            // so it is chosen whenever one exists.
            value = winner_of(answered) == opponent ? 3 : 0;
        } else if (goal == PUZZLE_WIN) {
            // In a win puzzle, an answer scores 1 when it leaves the mover no forced win in the
            // depth - 1 moves remaining.
            value = wins_within(answered, mover, depth - 1) ? 0 : 1;
        } else {
            // In a survival puzzle, an answer scores 2 when, from after_move, that drop forces a
            // win for the opponent within depth of its own moves.
            value = move_wins_within(after_move, opponent, list[k], depth) ? 2 : 0;
        }
        if (value > best_value) {
            best_value = value;
            best = k;
        }
    }
    answer = list[best];
    return true;
}

std::string goal_text(puzzle_goal goal, int depth)
{
    if (goal == PUZZLE_SURVIVE) return "Survive: every other drop loses";
    return "Win in " + std::to_string(depth);
}

namespace {

std::string cell_token(const board_state &b, int cell)
{
    int v = b.board[cell];
    // Walls are stored as negative numbers, so -2 is written "#2".
    if (v < 0) return "#" + std::to_string(-v);
    if (v == 0) return ".";
    // Pieces are written as player 1's count, a slash, then player 2's count: 1 and 2 give "1/2".
    return std::to_string(b.owned_count[1][cell]) + "/" + std::to_string(b.owned_count[2][cell]);
}

bool read_cell(const std::string &token, board_state &b, int cell)
{
    if (token == ".") return true;
    // Only walls absorbing 1 to 3 are read, stored negated as cell_token expects.
    if (token.size() == 2 && token[0] == '#' && token[1] >= '1' && token[1] <= '3') {
        b.board[cell] = -(token[1] - '0');
        return true;
    }
    std::size_t slash = token.find('/');
    // A slash with digits on both sides and at most five characters in all keeps stoi's input
    // short and numeric.
    if (slash == std::string::npos || slash == 0 || slash + 1 >= token.size() || token.size() > 5) return false;
    int counts[3] = {0, 0, 0};
    std::string parts[2] = {token.substr(0, slash), token.substr(slash + 1)};
    for (int player = 1; player <= 2; ++player) {
        for (char c : parts[player - 1])
            if (c < '0' || c > '9') return false;
        counts[player] = std::stoi(parts[player - 1]);
    }
    int total = counts[1] + counts[2];
    // A settled board: every cell below its capacity.
    if (total == 0 || total >= capacity[cell]) return false;
    b.board[cell] = total;
    for (int player = 1; player <= 2; ++player) {
        b.owned_count[player][cell] = counts[player];
        // Scores add up across cells, so the board must start at zero for each puzzle.
        b.score[player] += counts[player];
    }
    return true;
}

std::string trimmed(const std::string &s)
{
    std::size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    std::size_t last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

}  // namespace

std::string puzzles_text(const std::vector<puzzle> &puzzles)
{
    std::ostringstream out;
    for (const puzzle &p : puzzles) {
        // Rows are written top to bottom, six tokens each, in the form read_cell takes back.
        out << "puzzle\n";
        out << "title " << p.title << "\n";
        out << "idea " << p.idea << "\n";
        out << "mover " << p.mover << "\n";
        out << "goal " << (p.goal == PUZZLE_WIN ? "win" : "survive") << " " << p.depth << "\n";
        out << "solution " << move_text(p.solution) << "\n";
        for (int row = 0; row < ROWS; ++row) {
            out << "row";
            for (int column = 0; column < COLUMNS; ++column) out << " " << cell_token(p.board, cell_index(column, row));
            out << "\n";
        }
        out << "end\n\n";
    }
    return out.str();
}

bool read_puzzles(const std::string &text, std::vector<puzzle> &puzzles, int &error_line)
{
    puzzles.clear();
    std::istringstream in(text);
    std::string line;
    int number = 0;
    bool open = false;
    int rows = 0;
    // All five bits together make 31, the value "end" requires.
    int fields = 0;  // title, idea, mover, goal, solution seen: one bit each
    puzzle p;
    // The error line is the number of the line being read, and comment and blank lines are counted
    // too.
    auto fail = [&]() {
        error_line = number;
        return false;
    };
    while (std::getline(in, line)) {
        ++number;
        line = trimmed(line);
        if (line.empty() || line[0] == ';') continue;
        std::size_t space = line.find(' ');
        std::string key = line.substr(0, space);
        std::string value = space == std::string::npos ? "" : trimmed(line.substr(space + 1));
        if (key == "puzzle") {
            // A "puzzle" line inside an open block is an error, since blocks do not nest.
            if (open) return fail();
            open = true;
            rows = 0;
            fields = 0;
            p = puzzle{};
            // The board is reset so read_cell's score sums start from zero.
            p.board = board_state{};
            continue;
        }
        if (!open) return fail();
        // A key may repeat, and the later value wins. A title or idea with an empty value falls
        // through to the final else and fails.
        if (key == "title" && !value.empty()) {
            p.title = value;
            fields |= 1;
        } else if (key == "idea" && !value.empty()) {
            p.idea = value;
            fields |= 2;
        } else if (key == "mover" && (value == "1" || value == "2")) {
            p.mover = value[0] - '0';
            fields |= 4;
        } else if (key == "goal") {
            std::istringstream goal(value);
            std::string kind;
            int depth = 0;
            if (!(goal >> kind >> depth) || depth < 1 || depth > 9 || (kind != "win" && kind != "survive"))
                return fail();
            p.goal = kind == "win" ? PUZZLE_WIN : PUZZLE_SURVIVE;
            p.depth = depth;
            fields |= 8;
        } else if (key == "solution") {
            // The solution must be a piece, not a wall. Whether it is proven is left to
            // puzzle_is_proven.
            if (!read_move(value, p.solution) || p.solution.wall) return fail();
            fields |= 16;
        } else if (key == "row") {
            if (rows >= ROWS) return fail();
            std::istringstream cells(value);
            std::string token;
            int column = 0;
            while (cells >> token) {
                // Each row line fills the next row down, one cell per token from the left.
                if (column >= COLUMNS || !read_cell(token, p.board, cell_index(column, rows))) return fail();
                ++column;
            }
            if (column != COLUMNS) return fail();
            ++rows;
        } else if (key == "end") {
            if (rows != ROWS || fields != 31) return fail();
            puzzles.push_back(p);
            open = false;
        } else {
            return fail();
        }
    }
    // Text that ends inside a block fails with the last line's number.
    if (open) {
        error_line = number;
        return false;
    }
    return true;
}
