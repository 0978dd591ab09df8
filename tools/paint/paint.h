// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing helpers shared by the builder's pictures: dithered shading in the
// game palette, deterministic noise, simple shapes and text in our fonts.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "assets.h"
#include "palette.h"

// ---- shading ----

// Threshold of a 4x4 ordered dither at a pixel, in [0, 1).
float dither_threshold(int x, int y);
// A ramp shade at a fractional level, dithered between its two neighbours.
uint8_t ramp_dithered(pal::ramp_name ramp, float level, int x, int y);
// The palette entry nearest to a colour on the 0..63 scale, with an ordered
// dither of the given strength (in 0..63 units) so gradients do not band.
uint8_t colour_dithered(float r, float g, float b, int x, int y, float strength = 3.0f);
// Cached nearest-colour lookup without dither.
uint8_t colour(int r, int g, int b);

// ---- noise, the same on every build ----

uint32_t hash_xy(int x, int y, uint32_t seed);
float hash_unit(int x, int y, uint32_t seed);  // 0..1
// Smooth value noise in 0..1; with periods set it wraps around after that
// many units, for tiles that repeat without a seam.
float value_noise(float x, float y, uint32_t seed, int period_x = 0, int period_y = 0);
// Several octaves of value noise, 0..1. Periods are those of the first octave.
float fractal_noise(float x, float y, uint32_t seed, int octaves, int period_x = 0, int period_y = 0);

// ---- shapes (corners inclusive) ----

void fill_rect(image &img, int x0, int y0, int x1, int y1, uint8_t c);
void draw_rect(image &img, int x0, int y0, int x1, int y1, uint8_t c);
void draw_line(image &img, int x0, int y0, int x1, int y1, uint8_t c);
void fill_circle(image &img, float cx, float cy, float r, uint8_t c);
void fill_polygon(image &img, const std::vector<std::pair<float, float>> &points, uint8_t c);
// Copies src onto dst at (x, y); with skip_zero, index 0 of src stays out.
void paste(image &dst, const image &src, int x, int y, bool skip_zero);

// ---- text in the builder's own fonts ----

int text_width(const mono_font &font, const std::string &text);
int text_height(const mono_font &font);
void draw_text(image &img, const mono_font &font, int x, int y, const std::string &text, uint8_t c);
void draw_text_centre(image &img, const mono_font &font, int cx, int y, const std::string &text, uint8_t c);
