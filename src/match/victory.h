// SPDX-License-Identifier: GPL-3.0-or-later
// The end of a won match: the banner slides in, squeezes and springs back
// while the fighters strike their final poses, then glows until ESC, Space
// or Enter, or a click; U or Ctrl+Z there takes the last exchange back.
#pragma once

// One banner position and size.
struct banner_place {
    int x, y, w, h;
};
// The squeeze and spring-back places for s = 0..90.
banner_place squeezed_banner(int winner, int s);

struct BITMAP;
struct FONT;

// The banner's two pictures: the text in colour 255 and the same letters
// in the black index for its shadow. Either is null if it could not be made.
struct victory_banner {
    BITMAP *letters, *shadow;
};
// How far right and down the shadow lies from the letters, in pixels.
constexpr int BANNER_SHADOW_OFFSET = 5;
victory_banner make_victory_banner(FONT *font, const char *text);
void destroy_victory_banner(victory_banner &banner);
// Draws the shadow, then the letters over it, stretched to the place.
void draw_banner(BITMAP *dest, const victory_banner &banner, banner_place p);

// What the next victory draws under the banner while it slides in (the
// winning chain's bursts); the sequence forgets it once the banner is in.
void set_banner_underlay(void (*draw)(BITMAP *dest));

// Runs the whole sequence for the winner, 1 or 2. Returns 1 (back to the
// menu) when the glow ends, VICTORY_TAKE_BACK when U or Ctrl+Z asked to
// take the last exchange back, which only a match that can take it back
// allows. In a replay Q ends the glow too (glow_ended_by_quit).
constexpr int VICTORY_TAKE_BACK = 2;
int play_victory(int winner, bool may_take_back = false, bool replaying = false);
