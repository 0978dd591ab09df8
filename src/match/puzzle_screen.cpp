// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/puzzle_screen.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>

#include "match/board_marks.h"
#include "match/frame.h"
#include "match/human_source.h"
#include "match/screen_presenter.h"
#include "match/match_loop.h"
#include "match/status.h"
#include "fighters/fighters.h"
#include "present/allegro.h"
#include "present/assets.h"
#include "present/catalogue.h"
#include "present/data_path.h"
#include "present/display.h"
#include "present/input_events.h"
#include "present/layers.h"
#include "present/pacing.h"
#include "present/palette_roles.h"
#include "present/screenshot.h"
#include "present/sound.h"
#include "rules/notation.h"
#include "session/players.h"
#include "session/settings.h"

namespace {

// The puzzle's two lines in the strip above the board.
constexpr int TITLE_Y = 4;
// The box drawn in write_puzzle_lines spans from TITLE_Y - 2 down to IDEA_Y plus the font height
// plus 1.
constexpr int IDEA_Y = 17;
// How long the answer waits after the player's chain, and how long a
// refuted position stays before it returns.
constexpr int ANSWER_PAUSE_TICKS = 25;
// Counted by pause_for, which Space, Enter or a click cuts short.
constexpr int REFUTED_TICKS = 120;
constexpr int SOLVED_TICKS = 120;

// Any player other than 1 is named blue.
const char *colour_name(int player) { return player == 1 ? "red" : "blue"; }

// The strip above the board holds the puzzle's lines on a black box; a
// shorter line leaves no trace of a longer one.
void write_puzzle_lines(const std::string &title, const std::string &idea)
{
    // The black box covers the full width of both lines before they are written, and text_mode
    // gives the text a black background too.
    FONT *font = image_font(STATUS_FONT);
    int height = text_height(font);
    rectfill(board_layer, 0, TITLE_Y - 2, SCREEN_WIDTH - 1, IDEA_Y + height + 1, black_index);
    text_mode(black_index);
    textout_centre(board_layer, font, title.c_str(), SCREEN_WIDTH / 2, TITLE_Y, white_index);
    textout_centre(board_layer, font, idea.c_str(), SCREEN_WIDTH / 2, IDEA_Y, white_index);
}

// One puzzle in play. p points into the ladder. number (1-based) and count feed the heading, and m
// is the match the drops are played on.
struct puzzle_play {
    const puzzle *p;
    int number, count;
    int depth_left;  // the goal's moves still to make
    match_state m;
};

// Example: "Puzzle 3 of 10: <title> - <goal text> (you play red)". The goal text follows
// depth_left, so the heading changes as moves are made.
std::string heading(const puzzle_play &play)
{
    std::ostringstream out;
    out << "Puzzle " << play.number << " of " << play.count << ": " << play.p->title << " - "
        << goal_text(play.p->goal, play.depth_left) << " (you play " << colour_name(play.p->mover) << ")";
    return out.str();
}

// Shows the marks, the whole board and both lines, puts the fighters in their opening poses, then
// presents a single frame.
void show_puzzle(puzzle_play &play, const std::string &second_line)
{
    show_board_marks(marks_of(play.m));
    draw_board_whole(play.m.position);
    write_puzzle_lines(heading(play), second_line);
    set_opening_poses();
    present_frame();
}

// Waits the ticks out, or until Space, Enter or a click; ESC stops the
// waiting too and is handed back. F1 saves the screen meanwhile.
bool pause_for(int ticks)
{
    // The tick count starts at this call, so the wait is measured from here.
    start_step();
    while (step_ticks() < ticks) {
        input_event event;
        int x, y;
        bool f1_pressed = false;
        while (next_input(event)) {
            if (is_key_press(event, KEY_ESC)) return false;
            if (is_key_press(event, KEY_SPACE) || is_key_press(event, KEY_ENTER) ||
                is_button_press(event, LEFT_BUTTON, x, y))
                return true;
            // F1 is collected over the whole batch of events and handled once per tick, after the
            // queue is drained.
            f1_pressed = f1_pressed || is_key_press(event, KEY_F1);
        }
        look_after_screenshot_key(f1_pressed);
        idle_moment();
    }
    return true;
}

// Takes back to the player's turn at an earlier move: one exchange, or
// the player's own move when no answer followed it.
bool take_back_exchange(puzzle_play &play)
{
    // At the start there is nothing to take back, and the caller leaves the screen as it is.
    if (play.m.moves.empty()) return false;
    // Takes moves back until the mover is to move again or none remain. Example: with the player's
    // drop and the answer made (2 moves), the first take-back leaves the opponent to move and the
    // second returns to the player.
    do {
        take_back_move(play.m);
    } while (play.m.player_to_move != play.p->mover && !play.m.moves.empty());
    // Each full exchange counts as one goal move. In a depth-3 puzzle with 2 moves left,
    // depth_left becomes 3 - 1 = 2.
    play.depth_left = play.p->depth - static_cast<int>(play.m.moves.size()) / 2;
    play.m.taken_back.clear();
    return true;
}

// The hint: the solution at the start, later the first move that still
// reaches the goal.
board_move hint_for(const puzzle_play &play)
{
    // At the start the hint is the stored solution. Later each cell is tried in order as a piece
    // drop, never a wall, and the first that meets the goal within depth_left is returned. If none
    // does, the solution is returned.
    if (play.m.moves.empty()) return play.p->solution;
    const board_state &b = play.m.position.board;
    for (int cell = 0; cell < CELLS; ++cell) {
        board_move move{cell, false};
        if (move_meets_goal(b, play.p->mover, play.p->goal, play.depth_left, move)) return move;
    }
    return play.p->solution;
}

enum puzzle_end { PUZZLE_SOLVED, PUZZLE_LEFT_TO_MENU, PUZZLE_QUIT };

// Each turn: ask for a move, let a band request override it, handle a take-back, ignore drops the
// rules forbid, then either finish, show the refutation and restore, or let the opponent answer
// and carry on.
puzzle_end play_one(puzzle_play &play)
{
    const puzzle &p = *play.p;
    // Players are 1 and 2, so 3 - mover is the other side.
    int opponent = 3 - p.mover;
    human_turn_options options;
    // Captures play by reference, so the hint follows the moves and depth_left as they change.
    options.hint = [&play](const match_state &) { return hint_for(play); };
    move_source player = human_source(options);
    // No network, and a person at this computer, so presses other than ESC are kept.
    screen_presenter screen(false, true);
    show_puzzle(play, p.idea);
    for (;;) {
        screen.turn_begins(p.mover);
        board_move move{};
        turn_answer asked = player.next_move(play.m, p.mover, screen, move);
        turn_answer band = screen.take_band_request();
        // A request from the options band overrides whatever the turn returned.
        if (band != turn_answer::move) asked = band;
        if (asked == turn_answer::to_menu) return PUZZLE_LEFT_TO_MENU;
        if (asked == turn_answer::quit) return PUZZLE_QUIT;
        if (asked == turn_answer::take_back) {
            if (take_back_exchange(play)) show_puzzle(play, p.idea);
            continue;
        }
        // A drop the rules forbid, or any other answer, simply asks again.
        if (asked != turn_answer::move || !may_play(play.m.position.board, p.mover, move)) continue;

        // Judged on the board before the drop, because play_move_shown changes that board.
        bool right = move_meets_goal(play.m.position.board, p.mover, p.goal, play.depth_left, move);
        show_board_marks({move.cell, p.mover, p.mover, &play.m.position.board});
        int result = play_move_shown(play.m, p.mover, move, true);
        show_board_marks(marks_of(play.m));
        // A goal-meeting drop solves the puzzle when it ended the game (result 0), or at once when
        // the goal is to survive.
        bool solved = right && (result == 0 || p.goal == PUZZLE_SURVIVE);
        if (solved) {
            write_puzzle_lines(heading(play), p.goal == PUZZLE_SURVIVE ? "Solved! That drop is the only one that holds."
                                                                       : "Solved! Their last piece is taken.");
            present_frame();
            // ESC during this pause leaves to the menu, and play_puzzles then returns before
            // raising the solved count.
            return pause_for(SOLVED_TICKS) ? PUZZLE_SOLVED : PUZZLE_LEFT_TO_MENU;
        }
        board_move answer;
        // There is no answer when the drop ended the game, or when puzzle_answer finds none.
        if (result == 0 || !puzzle_answer(play.m.position.board, p.mover, p.goal, play.depth_left, right, answer)) {
            // A drop that ended the game without reaching the goal.
            write_puzzle_lines(heading(play), "That ends it the wrong way. Try again.");
            present_frame();
            if (!pause_for(REFUTED_TICKS)) return PUZZLE_LEFT_TO_MENU;
            // Returns to the player's turn before the drop; with no answer played this takes back
            // only the drop.
            take_back_exchange(play);
            show_puzzle(play, p.idea);
            continue;
        }
        write_puzzle_lines(heading(play), right ? "Right. Their best answer:" : "Not that one. This answer refutes it:");
        present_frame();
        if (!pause_for(ANSWER_PAUSE_TICKS)) return PUZZLE_LEFT_TO_MENU;
        show_board_marks({answer.cell, opponent, opponent, &play.m.position.board});
        int answered = play_move_shown(play.m, opponent, answer, true);
        show_board_marks(marks_of(play.m));
        // A right drop brings the goal one move nearer, and the loop asks for the next drop.
        if (right) {
            --play.depth_left;
            write_puzzle_lines(heading(play), "They answered " + cell_text(answer.cell) + ". Go on.");
            present_frame();
            continue;
        }
        write_puzzle_lines(heading(play), std::string("Refuted by ") + cell_text(answer.cell) +
                                              (answered == 0 ? ": they win. Try again." : ". Try again."));
        present_frame();
        if (!pause_for(REFUTED_TICKS)) return PUZZLE_LEFT_TO_MENU;
        // Back to the position before the wrong drop.
        take_back_exchange(play);
        show_puzzle(play, p.idea);
    }
}

}  // namespace

// Rebuilds the shown pieces from the counts. In each cell pieces are numbered from 1, player 1's
// first, and each number picks a quadrant. Example: one red and two blue pieces put red at piece 1
// and blue at 2 and 3.
board_position puzzle_position(const board_state &b)
{
    board_position position;
    empty_position(position);
    position.board = b;
    for (int cell = 0; cell < CELLS; ++cell) {
        int n = 0;
        for (int player = 1; player <= 2; ++player)
            for (int k = 0; k < b.owned_count[player][cell]; ++k)
                position.shown.player[cell][quadrant_of_piece(++n)] = static_cast<signed char>(player);
    }
    return position;
}

std::vector<puzzle> load_puzzle_ladder()
{
    // Read in binary, so read_puzzles gets the text exactly as it is on disk.
    std::ifstream in(data_file_path(PUZZLE_FILE), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::vector<puzzle> ladder;
    int line = 0;
    // A file that cannot be opened, or any failure in read_puzzles, empties the whole ladder.
    if (!in || !read_puzzles(text.str(), ladder, line)) ladder.clear();
    return ladder;
}

int play_puzzles(const std::vector<puzzle> &ladder)
{
    // An empty ladder goes straight back to the menu.
    if (ladder.empty()) return 1;
    std::strcpy(display_name[1], "Red");
    std::strcpy(display_name[2], "Blue");
    play_music(MATCH_MUSIC, true);
    int count = static_cast<int>(ladder.size());
    // Starts at the first unsolved puzzle, or at the last one when all are solved, and wraps to
    // the first after the last. The loop ends only by quitting or leaving. Example: 5 puzzles with
    // 7 solved start at k = 4.
    for (int k = std::min(puzzles_solved, count - 1);; k = (k + 1) % count) {
        // A fresh match state; its position and player to move are then set from the puzzle.
        puzzle_play play{&ladder[k], k + 1, count, ladder[k].depth, match_state{}};
        start_match_state(play.m, 0);
        play.m.position = puzzle_position(ladder[k].board);
        play.m.player_to_move = ladder[k].mover;
        puzzle_end end = play_one(play);
        clear_board_marks();
        if (end == PUZZLE_QUIT) return 0;
        if (end == PUZZLE_LEFT_TO_MENU) return 1;
        // Only a puzzle beyond the count raises it, so replaying earlier ones after wrapping
        // leaves it unchanged. The settings are written on each rise.
        if (k + 1 > puzzles_solved) {
            puzzles_solved = k + 1;
            write_settings();
        }
    }
}
