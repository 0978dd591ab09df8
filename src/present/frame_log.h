// SPDX-License-Identifier: GPL-3.0-or-later
// A log of moments, for measuring how long the game takes to show what
// happened: with KIRR_FRAME_LOG naming a file, each line there is the time
// on the system's monotonic clock (nanoseconds, the same clock for every
// program on the computer) and what happened then. Key presses are logged
// as Allegro's keyboard thread sees them, noted events with the moment
// the display update that follows them has reached the X server. Without
// the variable nothing is written and every call returns at once.
#pragma once
#include <string>

// Whether the log is being written.
bool frame_log_on();
// Logs the event now (any thread).
void log_moment(const std::string &what);
// Logs the event with the moment the next update of the display that
// shows a change is through.
void note_frame_event(const std::string &what);
// For the display: whether an event waits for the next frame shown, and
// the frame shown (the X server has it).
bool frame_event_waiting();
void frame_shown();
