// SPDX-License-Identifier: GPL-3.0-or-later
// kirr_bench: times the game's own match frame and chain-reaction passes.
//
// Starts the library and the graphics mode the way the game does, loads
// images.dat and two characters through the game's loaders, sets up a match
// and then
//   - calls draw_status() (status lines and a presented frame) many times,
//     and each stage of a frame on its own, reporting CPU and wall time;
//   - plays player 1's drop on a board laid out for a long chain through
//     the match's own play_move_shown and times every pass from one
//     presented frame to the next, then as many
//     7-tick waits without a frame, for the CPU the waiting alone costs.
// A frame is shown the way the game shows it: drawn into the 640x480
// picture, then brought to the display, scaled, by update_display.
// Prints "name value" lines for bench/bench.py to read; judges nothing.
//
//     kirr_bench [--frames N] [--chains N] [--server-pid PID]
//                [--window N | --fullscreen]
//
// The data files are found beside the program, like the game's.

// It watches the copies onto Allegro's own screen, the display.
#define KIRR_DISPLAY_OWNER

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "match/board.h"
#include "match/chain_effects.h"
#include "match/frame.h"
#include "match/match_loop.h"
#include "match/match_state.h"
#include "match/status.h"
#include "fighters/fighters.h"
#include "fighters/roster.h"
#include "present/allegro.h"
#include "present/assets.h"
#include "present/cycle254.h"
#include "present/datafile_check.h"
#include "present/display.h"
#include "present/display_mode.h"
#include "present/layers.h"
#include "present/pacing.h"
#include "present/palette_roles.h"
#include "shell/main_cycle.h"
#include "shell/match_setup.h"
#include "session/players.h"

namespace {

// ---------------------------------------------------------------- clocks

double seconds_of(clockid_t clock)
{
    timespec t;
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double wall_now() { return seconds_of(CLOCK_MONOTONIC); }
double process_cpu_now() { return seconds_of(CLOCK_PROCESS_CPUTIME_ID); }
double thread_cpu_now() { return seconds_of(CLOCK_THREAD_CPUTIME_ID); }

// CPU seconds (user + system) another process has used so far, from
// /proc/<pid>/stat; negative when it cannot be read.
double other_process_cpu(int pid)
{
    if (pid <= 0) return -1;
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/stat", pid);
    FILE *f = std::fopen(path, "r");
    if (!f) return -1;
    char text[1024];
    size_t n = std::fread(text, 1, sizeof text - 1, f);
    std::fclose(f);
    text[n] = '\0';
    // The command name is in parentheses and may hold spaces; the fields
    // after it start with the state (field 3); utime and stime are 14 and 15.
    const char *p = std::strrchr(text, ')');
    if (!p) return -1;
    unsigned long utime = 0, stime = 0;
    if (std::sscanf(p + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &utime, &stime) != 2)
        return -1;
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// ---------------------------------------------------------------- frames on the screen

// Every copy onto the display is noted with its moment, by wrapping the
// screen bitmap's memory-to-screen blit. A match frame reaches the display
// in one update, in one copy or a few within a moment of each other (one per
// band of changed rows), so the moments a millisecond or more apart are
// those of the presented frames.
GFX_VTABLE watched_screen_vtable;
GFX_VTABLE *plain_screen_vtable = nullptr;
std::vector<double> frames_presented_at;

void note_blit_to_screen(BITMAP *source, BITMAP *dest, int sx, int sy, int dx, int dy, int w, int h)
{
    plain_screen_vtable->blit_from_memory(source, dest, sx, sy, dx, dy, w, h);
    double now = wall_now();
    if (frames_presented_at.empty() || now - frames_presented_at.back() >= 1e-3) frames_presented_at.push_back(now);
}

void watch_screen_copies()
{
    plain_screen_vtable = screen->vtable;
    watched_screen_vtable = *plain_screen_vtable;
    watched_screen_vtable.blit_from_memory = note_blit_to_screen;
    screen->vtable = &watched_screen_vtable;
}

void stop_watching_screen_copies() { screen->vtable = plain_screen_vtable; }

// ---------------------------------------------------------------- set-up like the game's

// The match the bench draws and plays on.
match_state bench_match;

void start_like_the_game()
{
    set_uformat(U_ASCII);
    if (allegro_init() != 0) {
        std::printf("error cannot start the library\n");
        std::exit(1);
    }
    install_timer();
    install_keyboard();
    install_sound(DIGI_NONE, MIDI_NONE, nullptr);  // the explosions play silently
    lock_cycle254();

    images = load_checked_datafile("images.dat", check_images_datafile);
    if (!images) {
        std::printf("error cannot load images.dat beside the program\n");
        std::exit(1);
    }
    board_layer = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
    composite = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
    set_color_depth(8);
    if (!board_layer || !composite || !create_game_screen() || !open_display()) {
        std::printf("error cannot set the graphics mode: %s\n", allegro_error);
        std::exit(1);
    }
    change_palette(game_palette());
    find_palette_roles();
}

// Two characters, as character select would leave them, and a match screen
// with the cycled colour running.
void start_match(int character_1, int character_2)
{
    chosen_character[1] = character_1;
    chosen_character[2] = character_2;
    for (int player = 1; player <= 2; ++player)
        std::snprintf(display_name[player], DISPLAY_NAME_SIZE, "%s", roster[chosen_character[player]].display_name);
    install_cycle254();
    load_characters();
    setup_match();
    start_match_state(bench_match, 1);
    draw_status(bench_match.position);
}

// ---------------------------------------------------------------- frame figures

struct frame_figures {
    double wall, process_cpu, main_thread_cpu;  // seconds per call
};

template <typename Work>
frame_figures time_calls(int calls, Work work)
{
    double wall = wall_now(), cpu = process_cpu_now(), thread = thread_cpu_now();
    for (int i = 0; i < calls; ++i) work();
    return {(wall_now() - wall) / calls, (process_cpu_now() - cpu) / calls, (thread_cpu_now() - thread) / calls};
}

void print_frame_figures(const char *name, const frame_figures &f)
{
    std::printf("%s_wall_us %.1f\n", name, f.wall * 1e6);
    std::printf("%s_process_cpu_us %.1f\n", name, f.process_cpu * 1e6);
    std::printf("%s_main_thread_cpu_us %.1f\n", name, f.main_thread_cpu * 1e6);
}

void bench_frames(int frames, int server_pid)
{
    // The fighters change stance with every frame of a turn, so each frame
    // brings their rows, and the status lines, to the display.
    auto presented_frame = [] {
        toggle_stance();
        draw_status(bench_match.position);
        update_display();
    };
    time_calls(frames / 10 + 1, presented_frame);  // warm the caches and the X connection

    frames_presented_at.clear();
    double server_before = other_process_cpu(server_pid);
    frame_figures whole = time_calls(frames, presented_frame);
    double server_after = other_process_cpu(server_pid);
    std::printf("frames %d\n", frames);
    std::printf("frames_seen_on_screen %zu\n", frames_presented_at.size());
    print_frame_figures("draw_status", whole);
    picture_place place = current_picture_place();
    std::printf("display_scale %d\n", place.scale);
    std::printf("display_width %d\n", SCREEN_W);
    std::printf("display_height %d\n", SCREEN_H);
    if (server_before >= 0 && server_after >= 0)
        std::printf("draw_status_server_cpu_us %.1f\n", (server_after - server_before) / frames * 1e6);

    print_frame_figures("present_frame", time_calls(frames, present_frame));
    print_frame_figures("board_to_composite", time_calls(frames, [] {
        blit(board_layer, composite, 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    }));
    print_frame_figures("fighters", time_calls(frames, draw_fighters));
    print_frame_figures("composite_to_screen", time_calls(frames, [] {
        blit(composite, game_screen, 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    }));
    print_frame_figures("update_display_nothing_changed", time_calls(frames, update_display));
}

// ---------------------------------------------------------------- chain figures

// Every cell one piece short of its capacity for player 1, player 2's one
// piece in the top-right corner behind walls on its two neighbours, a third
// wall at (3, 1); player 1 then drops into the top-left corner. The chain
// runs over the whole board for 37 passes and player 2 keeps the corner, so
// the match goes on and the call returns 1.
void lay_out_long_chain()
{
    start_match_state(bench_match, 1);
    setup_match();  // a fresh backdrop for this layout
    board_position &p = bench_match.position;
    const int walls[][2] = {{3, 1}, {4, 0}, {5, 1}};
    for (auto &w : walls) p.board.board[cell_index(w[0], w[1])] = NEW_WALL;
    for (int column = 0; column < COLUMNS; ++column)
        for (int row = 0; row < ROWS; ++row) {
            int cell = cell_index(column, row);
            if (p.board.board[cell] < 0) continue;
            int owner = (column == 5 && row == 0) ? 2 : 1;
            for (int k = 0; k < capacity[cell] - 1; ++k) note_shown(p.shown, add_piece_to(p.board, cell, owner), owner);
        }
    draw_board_whole(p);
    present_frame();
}

// The moment each pass begins its wait, noted by the pass hook, which then
// shows the pass as a match does: its frames on the composite, ending on
// the plain frame. A pass is timed from one such moment to the next, since
// a pass now presents several frames.
std::vector<double> passes_at;

void note_pass(const chain_pass &pass)
{
    passes_at.push_back(wall_now());
    show_chain_effects(pass);
}

void bench_chains(int chains, int server_pid)
{
    set_chain_pass_hook(note_pass);
    std::vector<double> pass_lengths;
    int passes = 0, calls_going_on = 0;
    double wall_total = 0, cpu = 0, thread_cpu = 0, server_cpu = 0;
    for (int chain = 0; chain < chains; ++chain) {
        lay_out_long_chain();
        passes_at.clear();
        double cpu_before = process_cpu_now(), thread_before = thread_cpu_now();
        double server_before = other_process_cpu(server_pid);
        double started = wall_now();
        int result = play_move_shown(bench_match, 1, {cell_index(0, 0), false}, true);
        double ended = wall_now();
        wall_total += ended - started;
        cpu += process_cpu_now() - cpu_before;
        thread_cpu += thread_cpu_now() - thread_before;
        server_cpu += other_process_cpu(server_pid) - server_before;
        calls_going_on += result;
        // From one pass's start to the next: each pass does much the same
        // work before its wait.
        const std::vector<double> &at = passes_at;
        for (size_t i = 1; i < at.size(); ++i) pass_lengths.push_back(at[i] - at[i - 1]);
        passes += static_cast<int>(at.size());
    }
    set_chain_pass_hook(nullptr);
    std::printf("chains %d\n", chains);
    std::printf("chain_calls_going_on %d\n", calls_going_on);
    std::printf("passes %d\n", passes);
    if (pass_lengths.empty()) return;
    double sum = 0;
    for (double p : pass_lengths) sum += p;
    double mean = sum / static_cast<double>(pass_lengths.size());
    double spread = 0;
    for (double p : pass_lengths) spread += (p - mean) * (p - mean);
    std::vector<double> sorted = pass_lengths;
    std::sort(sorted.begin(), sorted.end());
    std::printf("pass_mean_ms %.3f\n", mean * 1e3);
    std::printf("pass_min_ms %.3f\n", sorted.front() * 1e3);
    std::printf("pass_max_ms %.3f\n", sorted.back() * 1e3);
    std::printf("pass_median_ms %.3f\n", sorted[sorted.size() / 2] * 1e3);
    std::printf("pass_stdev_ms %.3f\n", std::sqrt(spread / static_cast<double>(pass_lengths.size())) * 1e3);
    std::printf("pass_mean_whole_calls_ms %.3f\n", wall_total / passes * 1e3);
    std::printf("pass_process_cpu_ms %.3f\n", cpu / passes * 1e3);
    std::printf("pass_main_thread_cpu_ms %.3f\n", thread_cpu / passes * 1e3);
    if (server_pid > 0) std::printf("pass_server_cpu_ms %.3f\n", server_cpu / passes * 1e3);
    int outside = 0;
    for (double p : pass_lengths) outside += (p < 0.097 || p > 0.103);
    std::printf("passes_outside_97_103_ms %d\n", outside);
}

// The same 7-tick waits with nothing drawn: what the waiting itself and the
// library's own threads cost, to set beside the CPU of a pass.
void bench_empty_waits(int waits, int server_pid)
{
    double cpu = process_cpu_now(), thread = thread_cpu_now();
    double server = other_process_cpu(server_pid);
    double wall = wall_now();
    for (int i = 0; i < waits; ++i) {
        start_step();
        wait_ticks(7);
    }
    std::printf("empty_waits %d\n", waits);
    std::printf("empty_wait_ms %.3f\n", (wall_now() - wall) / waits * 1e3);
    std::printf("empty_wait_process_cpu_ms %.3f\n", (process_cpu_now() - cpu) / waits * 1e3);
    std::printf("empty_wait_main_thread_cpu_ms %.3f\n", (thread_cpu_now() - thread) / waits * 1e3);
    if (server_pid > 0)
        std::printf("empty_wait_server_cpu_ms %.3f\n", (other_process_cpu(server_pid) - server) / waits * 1e3);
}

int argument_after(int argc, char **argv, const char *name, int fallback)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], name) == 0) return std::atoi(argv[i + 1]);
    return fallback;
}

}  // namespace

int main(int argc, char **argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    int frames = argument_after(argc, argv, "--frames", 1000);
    int chains = argument_after(argc, argv, "--chains", 3);
    int server_pid = argument_after(argc, argv, "--server-pid", 0);
    run_window_scale = argument_after(argc, argv, "--window", NO_RUN_CHOICE);
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--fullscreen") == 0) run_full_screen = true;

    start_like_the_game();
    start_match(0, 1);
    watch_screen_copies();
    if (frames > 0) bench_frames(frames, server_pid);
    if (chains > 0) {
        bench_chains(chains, server_pid);
        bench_empty_waits(37 * chains, server_pid);
    }
    stop_watching_screen_copies();

    remove_cycle254();
    close_display();
    destroy_bitmap(board_layer);
    destroy_bitmap(composite);
    destroy_bitmap(backdrop);
    for (int player = 1; player <= 2; ++player) unload_datafile(character_datafile[player]);
    unload_datafile(images);
    board_layer = composite = backdrop = nullptr;
    allegro_exit();
    return 0;
}
END_OF_MAIN()
