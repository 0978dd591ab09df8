// SPDX-License-Identifier: GPL-3.0-or-later
// What the fight sounds like: a whoosh as a blow is swung, an impact on the
// step where it meets the other fighter's body, a thump when the loser
// goes down. Played at the effects volume, under the board's own effects.
#pragma once

constexpr int WHOOSH_VOLUME = 50;
constexpr int IMPACT_VOLUME = 56;
constexpr int THUMP_VOLUME = 64;

// The images.dat effect for the attack step of `mover` at `position` of
// its move sequence: the impact on a blow (a move with a strike point), the whoosh on the step that
// swings into one, -1 for none.
int attack_sound(int mover, int position);
// Plays that effect, at the mover's voice pitch.
void play_attack_sound(int mover, int position);
// Plays the thump of a fighter hitting the floor, at that player's pitch.
void play_knock_down_sound(int player);
