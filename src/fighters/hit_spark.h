// SPDX-License-Identifier: GPL-3.0-or-later
// The spark where a blow lands: a burst on the attack step that lands the
// blow, fading into a ring of embers on the step after it. Drawn over both
// fighters, so it shows on the struck body whichever side strikes.
#pragma once
#include "present/allegro.h"

// Where a blow of a character's attack meets the opponent, in its
// player-1 frame: columns from the frame's back edge and rows above its
// foot line.
struct strike_point {
    char move;  // the frame letter of the blow
    int from_back, above_foot;
};

// The blows of character 0..3, closed by an entry with move '\0': Kirr
// Li's cross, side kick and two flying kicks; Rkirr's hopping punch and
// flying knee; Zang'kirr's double-fist smash; Bob's haymaker and kick.
extern const strike_point *const strike_points[];

// The strike point of `move` in character `character`'s attack, nullptr
// when that move lands no blow.
const strike_point *find_strike_point(int character, char move);

// The attack step of `mover` has just shown `move` with its feet on
// `foot_line`: a blow starts a spark, the step after it lets the spark fade,
// any other step puts it out.
void note_attack_step(int mover, char move, int foot_line);
// No spark: the attack is over.
void put_out_hit_spark();

// Where the spark burns on the composite and how old it is (0 the burst,
// 1 the embers); false when there is none.
bool hit_spark_at(int &x, int &y, int &age);

// The struck fighter lights up on the step a blow lands, the whole body a
// little and round the blow much more, so that each hit registers on the
// one struck frame and shows where it landed. Draws `player`'s frame, just
// drawn at (left, top), again in lighter colours when it is the one struck.
void draw_struck_flash(BITMAP *target, BITMAP *frame, int left, int top, int player);
// A colour of the struck fighter's frame as the flash shows it.
int flashed_colour(int colour, bool near_the_blow);

// Draws the spark onto the bitmap while the other fighter still takes the
// blows (shows the struck frame).
void draw_hit_spark(BITMAP *target);
