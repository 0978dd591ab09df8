// SPDX-License-Identifier: GPL-3.0-or-later
// The two fighters at the foot of the screen: their state, their drawing
// and the steps that animate them.
#pragma once

struct fighter {
    int anchor_x;   // fighter 1: its frame's left edge; fighter 2: its right edge
    int foot_line;  // the y its frame's bottom edge rests on
    int frame;      // object number in its player's character datafile
};

constexpr int GROUND_LINE = 440;
constexpr int FIGHTER_1_ANCHOR_X = 248;
constexpr int FIGHTER_2_ANCHOR_X = 392;

// Indexed by player number, 1 or 2.
extern fighter fighters[3];

// The foot line a height code stands for.
int height_code_foot_line(char code);
// The frame a move code stands for.
inline int move_code_frame(char code) { return code - 'A'; }

// Both fighters in their opening poses.
void set_opening_poses();
// Both fighters' feet back on the ground.
void put_fighters_on_ground();
// The idle stance: the two fighters alternate frames 0 and 1 in opposite phase.
void toggle_stance();
// One step of the mover's attack at `sequence_index`, which moves on and
// wraps at the end of the move sequence; the other fighter takes the blows.
void step_attack(int mover, int &sequence_index);
// The loser down on the floor, knocked-down frame below the ground, with
// the thump of the fall.
void knock_down(int loser);

// Where a frame of a given size is drawn for a fighter: top-left corner.
int fighter_left_x(int player, int frame_width);
int fighter_top_y(int player, int frame_height);

// Draws fighter 1, then fighter 2, onto the composite, nothing of them on
// or below the ground line; then the spark of a blow that has just landed.
void draw_fighters();
