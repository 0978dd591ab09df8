// SPDX-License-Identifier: GPL-3.0-or-later
// Shared pieces of the background scenes. A scene is 320x240; the board
// frame covers x 8..311 and y 0..201 once doubled, so only the cells show
// the scene there, and rows 201..239 are the floor the fighters stand on.
#pragma once
#include <vector>

#include "assets.h"

constexpr int SCENE_W = 320;
constexpr int SCENE_H = 240;
constexpr int FLOOR_TOP = 201;

struct rgb_f { float r, g, b; };
struct colour_stop { float at; rgb_f c; };  // at: 0..1 down the range

rgb_f mix(const rgb_f &a, const rgb_f &b, float t);
// A colour along stops sorted by position.
rgb_f along(const std::vector<colour_stop> &stops, float t);
// Fills rows y0..y1 with a dithered vertical gradient.
void vertical_gradient(image &img, int y0, int y1, const std::vector<colour_stop> &stops);
// A ridge line: for each column, the height of a hill range in pixels.
std::vector<int> ridge(float base, float amplitude, float scale, uint32_t seed, int octaves = 4);
// Fills everything below a ridge down to y_bottom with one colour.
void fill_below(image &img, const std::vector<int> &top, int y_bottom, uint8_t c);
// Fills below a ridge with a vertical gradient from the ridge to y_bottom.
void shade_below(image &img, const std::vector<int> &top, int y_bottom, const rgb_f &near_top, const rgb_f &bottom);
// The colour a pixel shows now, on the 0..63 scale.
rgb_f colour_at(const image &img, int x, int y);
// Moves a pixel's colour part of the way (t, 0..1) toward another colour,
// dithered: haze, glow and shade laid over what is drawn.
void tint(image &img, int x, int y, const rgb_f &toward, float t);
// A point on the floor plane of a scene whose horizon lies at horizon_y and
// whose lines of sight meet at vanish_x: `across` is constant along a line
// that runs toward the vanishing point, `near` grows toward the viewer.
struct floor_point { float across, near; };
floor_point on_floor(int x, int y, float vanish_x, float horizon_y);
// A round glowing disc (sun or moon) with a soft halo.
void glowing_disc(image &img, float cx, float cy, float r, const rgb_f &core, const rgb_f &halo, float halo_r);

image make_dojo();
image make_mountains();
image make_city();
image make_forest();
image make_temple();
image make_desert();
