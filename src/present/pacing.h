// SPDX-License-Identifier: GPL-3.0-or-later
// Every wait of the game goes through these helpers. Steps are timed in
// retrace ticks of 1/70 s; waits poll the tick count or the key state but
// hand the processor back between polls. They are where a click on the
// window's close button is noticed and acted on, and where what was drawn
// and the palette's changes reach the display (update_display).
#pragma once

// The start of a timed step: the retrace tick count starts again from 0.
void start_step();
// The retrace ticks since the step started.
int step_ticks();
// Waits until at least `ticks` retrace ticks have passed since start_step.
void wait_ticks(int ticks);
// Waits for the next retrace tick (70 a second).
void wait_retrace();
// Waits this long; the display keeps up meanwhile.
void wait_milliseconds(int milliseconds);

// Key waits, read through the input seam: until the key is up; until both
// keys are up.
void wait_key_released(int key_code);
void wait_keys_released(int key_code_a, int key_code_b);

// One idle moment inside a polling loop: yields the processor and ends the
// program normally if the window was asked to close.
void idle_moment();

// Ends the program normally if the window was asked to close or a quit
// signal arrived (quit_signals.h); otherwise returns at once.
void check_close_request();
// A routine run at every wait and idle moment, for work that must go on
// whatever screen waits (the network game's packets); none by default.
void set_waiting_hook(void (*hook)());

// Asks Allegro to report clicks on the window's close button.
void watch_close_button();
