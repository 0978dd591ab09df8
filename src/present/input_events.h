// SPDX-License-Identifier: GPL-3.0-or-later
// The one way the game's screens learn of the player's presses. Every key
// or mouse button going down becomes an event, taken in order by the screen
// that is listening, so a press released before the screen next looks is
// still seen, once. Keys that act while held (Shift keeps the fighters
// fighting, F1 saves the screen), the release waits and the pointer's place
// and buttons are read here too: nothing else reads the keyboard or mouse.
#pragma once
#include "present/input_queue.h"
#include "present/pointer.h"

// Starts turning presses into events; the keyboard and the mouse are
// installed. `display_keys` sees every key change first, with Allegro's
// scancode (bit 7 set on a release) and the modifiers held (held_modifier
// bits); when it answers true the press belongs to the display (its switch
// keys): it makes no event and the key does not count as held.
void start_input_events(bool (*display_keys)(int scancode, int modifiers));
void stop_input_events();

// The oldest press not yet taken; false when there is none.
bool next_input(input_event &event);
// Takes the oldest press of this key and leaves every other press for
// whoever looks next; false when the key was not pressed.
bool take_key_press(int key_code);
// Drops every press not yet taken: a screen that starts listening does not
// act on keys meant for the one before it.
void forget_input();

// Whether the event is the press of this key (whatever modifiers were held),
// or of this button on the picture, and where on the picture (the game's
// 640x480 coordinates).
bool is_key_press(const input_event &event, int key_code);
bool is_button_press(const input_event &event, pointer_button button, int &x, int &y);

// Whether the key is down now (and not taken by the display). Every key
// that acts while held is read through this.
bool key_held(int key_code);
// Whether either Shift key is down now (key_held of both).
bool shift_key_held();

// Where the pointer lies on the display, as the mouse last told; false
// before it told anything.
bool pointer_display_place(int &x, int &y);
// The buttons down now (pointer_button bits).
int buttons_held();

// Waits for a press of the key or a left click on the picture; a key that is
// already down ends the wait at once.
void wait_key_or_click(int key_code);
