// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/fade.h"

#include "present/display.h"
#include "present/pacing.h"

namespace {

constexpr int FADE_STEPS = 64;

// The library's fade: the mix moves on by speed / 2 in 64 with every
// retrace tick, and ends on the target.
void fade_between(const RGB *from, const RGB *to, int speed)
{
    PALETTE mixed;
    start_step();
    int last = -1;
    for (int mix; (mix = step_ticks() * speed / 2) < FADE_STEPS;) {
        if (mix != last) {
            fade_interpolate(from, to, mixed, mix, 0, PAL_SIZE - 1);
            change_palette(mixed);
            last = mix;
        }
        wait_retrace();
    }
    change_palette(to);
    update_display();
}

}  // namespace

void fade_palette_in(const RGB *palette, int speed) { fade_between(black_palette, palette, speed); }

void fade_palette_out(int speed)
{
    PALETTE current;
    read_palette(current);
    fade_between(current, black_palette, speed);
}
