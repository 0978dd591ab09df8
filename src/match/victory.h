// SPDX-License-Identifier: GPL-3.0-or-later
// The end of a won match: the banner slides in, squeezes and springs back
// while the fighters strike their final poses, then glows until ESC or Space.
#pragma once

// The winner: player 1 unless player 1 has no piece left.
int match_winner();

// One banner position and size.
struct banner_place {
    int x, y, w, h;
};
// The squeeze and spring-back places for s = 0..90.
banner_place squeezed_banner(int winner, int s);

// Runs the whole sequence; returns 1 (back to the menu).
int play_victory();
