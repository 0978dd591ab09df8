// SPDX-License-Identifier: GPL-3.0-or-later
// The presses the player made and the game has not yet taken, oldest first.
// Allegro's keyboard and mouse threads put them in; the main flow takes
// them out. No library calls, so it is tested on its own.
#pragma once
#include <cstddef>
#include <mutex>

// CHARACTER_TYPED carries only a typed character that has no press event to
// go with: a key's repeat, or a press taken before its character was known
// (see add_character).
enum input_kind { KEY_WENT_DOWN, BUTTON_WENT_DOWN, CHARACTER_TYPED };

// Modifier keys held at the moment of a press.
enum held_modifier { SHIFT_HELD = 1, CTRL_HELD = 2, ALT_HELD = 4 };

struct input_event {
    input_kind kind = KEY_WENT_DOWN;
    int code = 0;       // the key's KEY_ code, or the button (1 left, 2 right)
    int modifiers = 0;  // held_modifier bits
    int character = 0;  // what a key press typed, in the keyboard's layout: printable ASCII, else 0
    int x = 0, y = 0;   // where a button went down, on the display
};

// Room for far more presses than a player makes between two frames; a
// press that finds the queue full is dropped.
constexpr std::size_t INPUT_QUEUE_SIZE = 64;

struct input_queue {
    std::mutex lock;
    input_event events[INPUT_QUEUE_SIZE];
    std::size_t first = 0;
    std::size_t count = 0;
};

// Adds a press at the end; false (and nothing added) when the queue is full.
bool put_input(input_queue &queue, const input_event &event);
// Takes the oldest press; false when there is none.
bool take_input(input_queue &queue, input_event &event);
// Takes the oldest key press of this key, leaving the others in their
// order; false when there is none.
bool take_key_input(input_queue &queue, int key_code);
// Drops every press not yet taken.
void clear_input(input_queue &queue);

// The character a key press typed, known only after the press was put in:
// given to that press when it is still the last one waiting, otherwise
// added as a CHARACTER_TYPED event of its own. False when the queue is full.
bool add_character(input_queue &queue, int key_code, int character);
