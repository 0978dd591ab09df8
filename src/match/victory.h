// SPDX-License-Identifier: GPL-3.0-or-later
// The end of a won match: the banner slides in, squeezes and springs back
// while the fighters strike their final poses, then glows until ESC, Space
// or Enter, or a click.
#pragma once

// One banner position and size.
struct banner_place {
    int x, y, w, h;
};
// The squeeze and spring-back places for s = 0..90.
banner_place squeezed_banner(int winner, int s);

// Runs the whole sequence for the winner, 1 or 2; returns 1 (back to the menu).
int play_victory(int winner);
