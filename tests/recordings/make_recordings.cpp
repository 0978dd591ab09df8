// SPDX-License-Identifier: GPL-3.0-or-later
// Makes the recorded matches of this folder from the rules and the
// computer's levels: kirr_make_recordings FOLDER writes them there and
// prints, for each, the final board and the longest chain, which the table
// test states as what replaying the file must give.
//
// The matches are found by playing many games from numbered seeds and
// keeping the first (or best) that shows what the file is for.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "rules/computer.h"
#include "rules/move_random.h"
#include "rules/notation.h"
#include "rules/recording.h"

namespace {

constexpr int LONGEST_MATCH = 400;

// How many passes of explosions the drop set off.
int passes_of(board_state &b, int player, board_move move, int &result)
{
    move_record record;
    result = play_move(b, player, move, &record);
    int passes = 0;
    for (const pass_record &pass : record.passes) passes += pass.exploded;
    return passes;
}

// A match between two computers (level -1: a player that drops on the
// fullest cell it may, which builds long chains), seeded; false if it
// did not end.
bool play_match_of(std::uint64_t seed, int level_1, int level_2, match_record &match, int &longest)
{
    match.seed = seed;
    match.level[1] = level_1 < 0 ? 0 : level_1;
    match.level[2] = level_2 < 0 ? 0 : level_2;
    match.moves.clear();
    board_state b;
    empty_board(b);
    longest = 0;
    int player = 1;
    for (int turn = 0; turn < LONGEST_MATCH; ++turn) {
        int level = player == 1 ? level_1 : level_2;
        board_move move;
        // Each move draws from its own stream of the match's seed, as the
        // computer does in the game.
        move_random r = move_random_for(seed, turn);
        if (level >= 0) {
            move = choose_move(b, player, level, r);
        } else {
            board_move moves[MAX_MOVES];
            int count = list_moves(b, player, moves);
            move = moves[draw_number(r) % count];
            for (int k = 0; k < count; ++k)
                if (!moves[k].wall && b.board[moves[k].cell] + 1 == capacity[moves[k].cell] && draw_number(r) % 3 != 0)
                    move = moves[k];
        }
        match.moves.push_back(move);
        int result;
        int passes = passes_of(b, player, move, result);
        if (passes > longest) longest = passes;
        if (result == 0) {
            match.winner = winner_of(b);
            return true;
        }
        player = 3 - player;
    }
    return false;
}

int walls_dropped(const match_record &match, int player)
{
    int walls = 0;
    for (std::size_t i = player - 1; i < match.moves.size(); i += 2) walls += match.moves[i].wall;
    return walls;
}

// Whether the last move wins only because of a wall standing in its chain:
// with every wall taken off the board before it, the same drop does not
// win for the same player.
bool decided_by_a_wall(const match_record &match)
{
    board_state b;
    empty_board(b);
    int player = 1;
    for (std::size_t i = 0; i + 1 < match.moves.size(); ++i) {
        play_move(b, player, match.moves[i]);
        player = 3 - player;
    }
    bool any_wall = false;
    for (int cell = 0; cell < CELLS; ++cell)
        if (b.board[cell] < 0) {
            b.board[cell] = 0;
            any_wall = true;
        }
    if (!any_wall) return false;
    int result = play_move(b, player, match.moves.back());
    return result != 0 || winner_of(b) != match.winner;
}

void print_board(const char *name, const match_record &match, int longest)
{
    board_state b;
    int winner;
    play_recorded_moves(match, b, winner);
    std::printf("%s: %zu moves, winner %d, longest chain %d passes, scores %d %d, walls left %d %d\n", name,
                match.moves.size(), winner, longest, b.score[1], b.score[2], b.walls_left[1], b.walls_left[2]);
    for (int row = 0; row < ROWS; ++row) {
        std::printf("    \"");
        for (int column = 0; column < COLUMNS; ++column) {
            int cell = cell_index(column, row);
            if (column) std::printf(" ");
            if (b.board[cell] < 0)
                std::printf("w%d ", -b.board[cell]);
            else if (b.board[cell] == 0)
                std::printf(" - ");
            else
                std::printf("%d+%d", b.owned_count[1][cell], b.owned_count[2][cell]);
        }
        std::printf("\"\n");
    }
}

void write(const std::string &folder, const char *name, match_record &match, int mode, int c1, int c2, int backdrop)
{
    match.game_mode = mode;
    match.character[1] = c1;
    match.character[2] = c2;
    match.backdrop = backdrop;
    std::string path = folder + "/" + name;
    FILE *f = std::fopen(path.c_str(), "w");
    if (!f) {
        std::perror(path.c_str());
        std::exit(1);
    }
    std::string text = recording_text(match);
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: kirr_make_recordings FOLDER\n");
        return 2;
    }
    std::string folder = argv[1];
    match_record match;
    int longest;

    for (std::uint64_t seed = 1;; ++seed)
        if (play_match_of(seed, 3, 0, match, longest)) break;
    print_board("hard_against_random", match, longest);
    write(folder, "hard_against_random.kirr", match, 0, 0, 1, 3);

    for (std::uint64_t seed = 1;; ++seed)
        if (play_match_of(seed, 2, 1, match, longest)) break;
    print_board("medium_against_easy", match, longest);
    write(folder, "medium_against_easy.kirr", match, 0, 2, 3, 5);

    // Two people: the random player's moves, kept when both dropped walls.
    for (std::uint64_t seed = 1;; ++seed)
        if (play_match_of(seed, 0, 0, match, longest) && walls_dropped(match, 1) >= 2 && walls_dropped(match, 2) >= 2)
            break;
    print_board("two_humans_with_walls", match, longest);
    write(folder, "two_humans_with_walls.kirr", match, 2, 1, 2, 1);

    for (std::uint64_t seed = 1;; ++seed)
        if (play_match_of(seed, 0, 0, match, longest) && decided_by_a_wall(match)) break;
    print_board("decided_by_a_wall", match, longest);
    write(folder, "decided_by_a_wall.kirr", match, 2, 3, 0, 2);

    // The longest chain: many games of the chain builder, the best kept.
    match_record best;
    int best_longest = 0;
    for (std::uint64_t seed = 1; seed <= 200000; ++seed)
        if (play_match_of(seed, -1, -1, match, longest) && longest > best_longest) {
            best = match;
            best_longest = longest;
        }
    print_board("longest_chain", best, best_longest);
    write(folder, "longest_chain.kirr", best, 2, 0, 3, 6);
    return 0;
}
