// SPDX-License-Identifier: GPL-3.0-or-later
// recording_moves FILE: for every move of every match in a recording, one
// line "NUMBER PLAYER RECORDED LEVEL_CHOICE HARD_CHOICE": the move as
// recorded, the one the recorded level chooses there from the match's seed,
// and the one the Hard level would (the hint). The end-to-end tests compare
// them with what the game did. Status 2 when the file does not read.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "rules/computer.h"
#include "rules/move_random.h"
#include "rules/notation.h"
#include "rules/recording.h"

int main(int argc, char **argv)
{
    if (argc != 2) return 2;
    std::ifstream in(argv[1], std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::vector<match_record> matches;
    recording_fault fault;
    if (!read_recording(text.str(), matches, fault)) {
        std::fprintf(stderr, "%d: %s\n", fault.line, fault.what.c_str());
        return 2;
    }
    for (const match_record &match : matches) {
        board_state b;
        empty_board(b);
        int player = 1;
        for (std::size_t i = 0; i < match.moves.size(); ++i) {
            move_random level_random = move_random_for(match.seed, static_cast<int>(i));
            move_random hard_random = move_random_for(match.seed, static_cast<int>(i));
            board_move level_choice = choose_move(b, player, match.level[player], level_random);
            board_move hard_choice = choose_move(b, player, HARD_LEVEL, hard_random);
            std::printf("%zu %d %s %s %s\n", i + 1, player, move_text(match.moves[i]).c_str(),
                        move_text(level_choice).c_str(), move_text(hard_choice).c_str());
            play_move(b, player, match.moves[i]);
            player = 3 - player;
        }
        std::printf("end\n");
    }
    return 0;
}
