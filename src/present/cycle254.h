// SPDX-License-Identifier: GPL-3.0-or-later
// The timer routine that cycles palette colour 254 between pure blue and
// pure red, every 20 ms while it is installed.
#pragma once

struct cycle254_state {
    int red;   // red component of colour 254, 0..63
    int blue;  // blue component, always 63 - red
    int step;  // +1 while red rises, -1 while blue rises
};

constexpr cycle254_state CYCLE254_START = {0, 63, +1};

// The state after one call of the routine.
cycle254_state next_cycle254_state(cycle254_state s);

// The timer routine: one step of the state and one set_color.
void cycle254();

// The state as the routine will next read it.
cycle254_state current_cycle254_state();
// Puts the state back to red 0, blue 63, step +1 as one indivisible store,
// safe while the routine runs on the timer thread.
void reset_cycle254();

// Locks the routine and its state for interrupt use (done once at start-up).
void lock_cycle254();

// Installs the routine unless it is installed (a failure ends the program);
// removes it if it is installed. The flag follows at once.
void install_cycle254();
void remove_cycle254();
bool cycle254_installed();
