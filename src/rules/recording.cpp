// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/recording.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <sstream>

#include "rules/notation.h"
#include "rules/quoted_text.h"

namespace {

// Indexed by the recorded game_mode number: reading turns the word into its index and writing
// turns the index back into the word, so the two agree only while this order is kept.
const char *const MODE_WORDS[RECORDED_MODES] = {"demo", "one-player", "two-player", "network"};

// Splits on runs of whitespace, so extra spaces, tabs and a trailing carriage return vanish, and a
// line of nothing but whitespace gives no words at all.
std::vector<std::string> words_of(const std::string &line)
{
    std::istringstream in(line);
    std::vector<std::string> words;
    std::string word;
    while (in >> word) words.push_back(word);
    return words;
}

// A whole decimal number within [lowest, highest]; false for anything else
// (signs, other characters, numbers too long).
bool read_number(const std::string &text, std::uint64_t lowest, std::uint64_t highest, std::uint64_t &value)
{
    // Twenty digits is the length of the largest 64-bit value; checking for digits only refuses
    // the leading spaces, signs and "0x" forms that strtoull would otherwise accept. Leading zeros
    // are allowed within the length, so "007" reads as 7.
    if (text.empty() || text.size() > 20) return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    // strtoull sets errno only on failure, so it is cleared first to tell an overflow from a stale
    // error.
    errno = 0;
    unsigned long long n = std::strtoull(text.c_str(), nullptr, 10);
    // ERANGE catches the twenty-digit values above 18446744073709551615 that passed the length
    // test.
    if (errno == ERANGE || n < lowest || n > highest) return false;
    value = n;
    return true;
}

// The int cast cannot lose anything, because the value is already known to lie within [lowest,
// highest].
bool read_small(const std::string &text, int lowest, int highest, int &value)
{
    std::uint64_t n;
    if (!read_number(text, static_cast<std::uint64_t>(lowest), static_cast<std::uint64_t>(highest), n)) return false;
    value = static_cast<int>(n);
    return true;
}

// Why the rules refuse a wall on the cell, in the game's words.
std::string wall_refusal(const board_state &b, int player, int cell)
{
    // Called only after may_drop_wall refused, and checked in the same order as its conditions, so
    // the last case left is a player whose score, the number of their pieces on the board, is 0.
    if (b.board[cell] < 0) return "a wall on " + cell_text(cell) + ", where a wall stands";
    if (b.board[cell] > 0) return "a wall on " + cell_text(cell) + ", which holds pieces";
    if (b.walls_left[player] == 0) return "a wall on " + cell_text(cell) + " by player " + std::to_string(player) + ", who has no walls left";
    return "a wall on " + cell_text(cell) + " by player " + std::to_string(player) + ", who has no piece on the board";
}

// Gives the same words take_result reads ("player 1", "player 2", "unfinished"), so a written
// result line reads back unchanged.
std::string result_words(int winner) { return winner == 0 ? "unfinished" : "player " + std::to_string(winner); }

// Reading one match: the fields in their order, then the moves, then the
// result.
enum reading_step { FIRST_LINE, SEED, MODE, LEVEL, SIDES, CHARACTERS, BACKDROP, MOVES };

// One line at a time moves through the fields of a match in order; the board is replayed alongside
// so that every move and the result can be checked before the match is kept.
struct reader {
    std::vector<match_record> &matches;
    recording_fault &fault;
    reading_step step = FIRST_LINE;
    // The match being built; it is pushed onto matches only when its result line checks out.
    match_record match{};
    board_state board{};
    // Whose turn it is, 1 or 2, flipped after each move; player 1 always moves first.
    int mover = 1;
    // Set by the move that ends the match; any move after it is refused.
    bool over = false;

    // Stores the fault and returns false, so every check can end with return fail(...);
    // read_recording stops at the first false, so only the first fault is kept.
    bool fail(int line, const std::string &what)
    {
        fault.line = line;
        fault.what = what;
        return false;
    }

    // The word count must be exact: for one value, "seed 12 13" is refused as well as "seed".
    bool field(int line, const std::vector<std::string> &words, const char *name, std::size_t values,
               const char *wanted)
    {
        if (words.size() == values + 1 && words[0] == name) return true;
        return fail(line, std::string("expected \"") + name + "\" and " + wanted);
    }

    // Checks run in order: the notation, then whether the match is already over, then the rules on
    // the replayed board.
    bool take_move(int line, const std::string &text)
    {
        board_move move;
        if (!read_move(text, move)) return fail(line, "\"" + quoted_text(text) + "\" is neither a move nor a result");
        if (over) return fail(line, "a move after the match was over");
        // A piece is refused only by a wall, which is why its message always names one.
        if (move.wall ? !may_drop_wall(board, mover, move.cell) : !may_drop_piece(board, move.cell))
            return fail(line, move.wall ? "the rules refuse " + wall_refusal(board, mover, move.cell)
                                        : "the rules refuse a piece on " + cell_text(move.cell) + ", where a wall stands");
        // The move that ends the match is still recorded; only later moves are refused.
        over = play_move(board, mover, move) == 0;
        match.moves.push_back(move);
        mover = 3 - mover;
        return true;
    }

    bool take_result(int line, const std::vector<std::string> &words)
    {
        int winner;
        if (words.size() == 2 && words[1] == "unfinished")
            winner = 0;
        else if (!(words.size() == 3 && words[1] == "player" && read_small(words[2], 1, 2, winner)))
            return fail(line, "expected \"result player 1\", \"result player 2\" or \"result unfinished\"");
        // While the moves have not ended the match, only "unfinished" fits; once they have, only
        // winner_of of the final board does.
        int given = over ? winner_of(board) : 0;
        if (winner != given)
            return fail(line, "the result says " + result_words(winner) + " but the moves give " + result_words(given));
        match.winner = winner;
        // Going back to FIRST_LINE lets another match follow in the same text.
        matches.push_back(match);
        step = FIRST_LINE;
        return true;
    }

    bool take_line(int line, const std::string &text)
    {
        std::vector<std::string> words = words_of(text);
        // Blank lines are skipped at every step, including between moves.
        if (words.empty()) return true;
        std::uint64_t seed;
        switch (step) {
        case FIRST_LINE:
            // A known first line with another version gets its own message before the general one.
            if (words.size() == 3 && words[0] == "Kirr!" && words[1] == "recording" && words[2] != "1")
                return fail(line, "a recording of version " + quoted_text(words[2]) + ", this game reads version 1");
            if (!(words.size() == 3 && words[0] == "Kirr!" && words[1] == "recording"))
                return fail(line, std::string("expected \"") + RECORDING_FIRST_LINE + "\"");
            // The reader is reused for every match of the text, so everything is reset here,
            // including side[], which must return to empty for the optional sides line.
            match = match_record{};
            empty_board(board);
            mover = 1;
            over = false;
            step = SEED;
            return true;
        case SEED:
            if (!field(line, words, "seed", 1, "a whole number")) return false;
            if (!read_number(words[1], 0, UINT64_MAX, seed)) return fail(line, "the seed is not a whole number");
            match.seed = seed;
            step = MODE;
            return true;
        case MODE:
            if (!field(line, words, "mode", 1, "demo, one-player, two-player or network")) return false;
            for (int mode = 0; mode < RECORDED_MODES; ++mode)
                if (words[1] == MODE_WORDS[mode]) {
                    match.game_mode = mode;
                    step = LEVEL;
                    return true;
                }
            return fail(line, "expected \"mode\" and demo, one-player, two-player or network");
        case LEVEL:
            // Two forms: "level a b" sets player 1 and player 2 apart; "level n" sets both the
            // same, which is the form recording_text writes when the levels are equal.
            if (words.size() == 3 && words[0] == "level") {
                if (!read_small(words[1], 0, HIGHEST_RECORDED_LEVEL, match.level[1]) ||
                    !read_small(words[2], 0, HIGHEST_RECORDED_LEVEL, match.level[2]))
                    return fail(line, "a level is not one from 0 to 9");
            } else {
                if (!field(line, words, "level", 1, "a level from 0 to 9")) return false;
                if (!read_small(words[1], 0, HIGHEST_RECORDED_LEVEL, match.level[1]))
                    return fail(line, "the level is not one from 0 to 9");
                match.level[2] = match.level[1];
            }
            step = SIDES;
            return true;
        case SIDES:
            // The sides line is optional: any other first word falls through to CHARACTERS with
            // this same line, leaving side[] empty. words is never empty here because blank lines
            // returned earlier.
            if (words[0] == "sides") {
                // Entry 0 is unused, like the per-player arrays of match_record.
                match_side named[3];
                if (words.size() != 3 || !read_side_word(words[1], HIGHEST_RECORDED_LEVEL, named[1]) ||
                    !read_side_word(words[2], HIGHEST_RECORDED_LEVEL, named[2]))
                    return fail(line, "expected \"sides\" and two of human, peer or level-0 to level-9");
                match.side[1] = named[1];
                match.side[2] = named[2];
                step = CHARACTERS;
                return true;
            }
            step = CHARACTERS;
            [[fallthrough]];
        case CHARACTERS:
            if (!field(line, words, "characters", 2, "two characters from 0 to 3")) return false;
            if (!read_small(words[1], 0, RECORDED_CHARACTERS - 1, match.character[1]) ||
                !read_small(words[2], 0, RECORDED_CHARACTERS - 1, match.character[2]))
                return fail(line, "a character is not one from 0 to 3");
            step = BACKDROP;
            return true;
        case BACKDROP:
            if (!field(line, words, "backdrop", 1, "a backdrop from 1 to 6")) return false;
            if (!read_small(words[1], 1, RECORDED_BACKDROPS, match.backdrop))
                return fail(line, "the backdrop is not one from 1 to 6");
            step = MOVES;
            return true;
        case MOVES:
            // A line starting with "result" ends the match; any other line is handed whole to
            // take_move as a move.
            if (words[0] == "result") return take_result(line, words);
            return take_move(line, text);
        }
        return true;
    }
};

}  // namespace

// When no sides line was read, the side is the one the mode and that player's level give.
match_side named_side(const match_record &match, int player)
{
    return match.side[player] ? *match.side[player] : side_in_mode(match.game_mode, player, match.level[player]);
}

std::string recording_text(const match_record &match)
{
    std::string text = std::string(RECORDING_FIRST_LINE) + "\n";
    text += "seed " + std::to_string(match.seed) + "\n";
    // A game_mode outside the table is written as two-player, so MODE_WORDS is never indexed out
    // of range.
    int mode = match.game_mode >= 0 && match.game_mode < RECORDED_MODES ? match.game_mode : TWO_PLAYER_GAME;
    text += std::string("mode ") + MODE_WORDS[mode] + "\n";
    text += "level " + std::to_string(match.level[1]);
    // The second level is written only when it differs, which the single-level form of reading
    // reproduces exactly.
    if (match.level[2] != match.level[1]) text += " " + std::to_string(match.level[2]);
    text += "\n";
    // The sides line only when the mode and the levels do not already say
    // who played: the recordings of the kinds of game there have always
    // been stay as they were written.
    if (named_side(match, 1) != side_in_mode(mode, 1, match.level[1]) ||
        named_side(match, 2) != side_in_mode(mode, 2, match.level[2]))
        text += "sides " + side_word(named_side(match, 1)) + " " + side_word(named_side(match, 2)) + "\n";
    text += "characters " + std::to_string(match.character[1]) + " " + std::to_string(match.character[2]) + "\n";
    text += "backdrop " + std::to_string(match.backdrop) + "\n";
    // Moves and result are written as stored; only read_recording checks them.
    for (const board_move &move : match.moves) text += move_text(move) + "\n";
    text += "result " + result_words(match.winner) + "\n";
    return text;
}

bool read_recording(const std::string &text, std::vector<match_record> &matches, recording_fault &fault)
{
    // On failure, matches still holds the matches completed before the faulty line.
    matches.clear();
    reader r{matches, fault};
    int line = 0;
    // The byte-order mark some editors put before the first line of a
    // UTF-8 file.
    std::size_t start = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        ++line;
        std::string one(text, start, end - start);
        if (one.find('\0') != std::string::npos) return r.fail(line, "a NUL character in the line");
        if (!r.take_line(line, one)) return false;
        start = end + 1;
    }
    if (r.step != FIRST_LINE)
        return r.fail(line > 0 ? line : 1, "the recording ends before the match's result");
    // Text that is empty or only blank lines.
    if (matches.empty()) return r.fail(line > 0 ? line : 1, "no match in the recording");
    return true;
}

// Follows the same turn order as the reader, but stops quietly instead of failing: at a cell off
// the board or a refused move, neither counted, or after the move that ends the match, which is
// counted.
std::size_t play_recorded_moves(const match_record &match, board_state &board, int &winner)
{
    empty_board(board);
    winner = 0;
    int mover = 1;
    std::size_t played = 0;
    for (const board_move &move : match.moves) {
        // Checked before the rule tests, because they index b.board by the cell directly.
        if (move.cell < 0 || move.cell >= CELLS) break;
        if (move.wall ? !may_drop_wall(board, mover, move.cell) : !may_drop_piece(board, move.cell)) break;
        ++played;
        if (play_move(board, mover, move) == 0) {
            winner = winner_of(board);
            break;
        }
        mover = 3 - mover;
    }
    return played;
}
