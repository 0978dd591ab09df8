// SPDX-License-Identifier: GPL-3.0-or-later
// kirr_book: makes the Expert's opening book by long searches.
//
//     kirr_book NODES > src/rules/opening_book_lines.cpp
//
// The boards are player 1's first move on the empty board, player 2's
// answer to each of player 1's first drops, and player 1's second move
// after its book move and each answer player 2 may give. Each is searched
// by the Expert alone, on one thread, counting NODES boards (no clock, so
// the same NODES make the same book on any machine), with a fresh table
// and a fixed seed. Boards where a drop loses at once are left to the
// search, which sees that in a moment. Prints the book as a C++ source,
// and on standard error each board's move, value and finished depth.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "rules/expert.h"
#include "rules/notation.h"
#include "rules/opening_book.h"
#include "rules/rules.h"

namespace {

constexpr std::uint64_t BOOK_SEED = 1;

struct entry {
    std::string line;
    std::string reply;
};

// The book's move for the board the line makes, by a long search.
std::string studied_move(const std::string &line, long nodes)
{
    board_state b;
    int player;
    if (!board_of_line(line.c_str(), b, player)) return "";
    expert_budget budget;
    budget.node_limit = nodes;
    budget.use_book = false;
    expert_result found = expert_move(b, player, budget, BOOK_SEED);
    std::fprintf(stderr, "%-8s -> %-4s value %6d depth %2d boards %ld%s\n", line.c_str(),
                 move_text(found.move).c_str(), found.value, found.depth_reached, found.nodes,
                 found.solved ? " solved" : "");
    return move_text(found.move);
}

}  // namespace

int main(int argc, char **argv)
{
    long nodes = argc == 2 ? std::strtol(argv[1], nullptr, 10) : 0;
    if (nodes <= 0) {
        std::fprintf(stderr, "usage: kirr_book NODES > opening_book_lines.cpp\n");
        return 2;
    }
    std::vector<entry> book;
    std::string first = studied_move("", nodes);
    book.push_back({"", first});
    for (int cell = 0; cell < CELLS; ++cell) {
        std::string line = cell_text(cell);
        board_state b;
        int player;
        if (!board_of_line(line.c_str(), b, player)) continue;
        book.push_back({line, studied_move(line, nodes)});
    }
    board_state after;
    int player;
    board_of_line(first.c_str(), after, player);
    for (int cell = 0; cell < CELLS; ++cell) {
        std::string line = first + " " + cell_text(cell);
        board_state b;
        if (!board_of_line(line.c_str(), b, player)) continue;  // the answer ended the game
        book.push_back({line, studied_move(line, nodes)});
    }

    std::printf("// SPDX-License-Identifier: GPL-3.0-or-later\n"
                "// Written by bench/kirr_book %ld: each board searched alone counting\n"
                "// %ld boards. Make it again rather than edit it.\n"
                "#include \"rules/opening_book.h\"\n\n"
                "const book_line OPENING_BOOK[] = {\n",
                nodes, nodes);
    for (const entry &e : book) std::printf("    {\"%s\", \"%s\"},\n", e.line.c_str(), e.reply.c_str());
    std::printf("};\n\nconst int OPENING_BOOK_SIZE = static_cast<int>(sizeof OPENING_BOOK / sizeof OPENING_BOOK[0]);\n");
    return 0;
}
