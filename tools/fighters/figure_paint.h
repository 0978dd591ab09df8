// SPDX-License-Identifier: GPL-3.0-or-later
// Painting a figure out of shaded round shapes, in the game palette: each
// shape lit from the front and above, banded into a few ramp levels, a dark
// seam where a shape lies over another part of the body, and a dark outline
// round the whole figure at the end.
#pragma once
#include <cstddef>  // image.h uses size_t
#include <cstdint>
#include <vector>

#include "image.h"
#include "palette.h"

// A colour to paint with: a ramp and the levels its darkest and lightest
// shading may use.
struct material {
    pal::ramp_name ramp;
    int dark, light;
};

// A picture being painted, with the body part that painted each pixel, so
// that a seam is drawn only between different parts.
struct figure_canvas {
    image picture;
    std::vector<uint8_t> part;  // 0 where nothing is painted
    float light_x = 0.4f;       // light from the front (+x) or, negative, from behind

    figure_canvas(int w, int h) : picture(w, h, 0), part(size_t(w) * size_t(h), 0) {}
};

// How a shape is painted: which body part it belongs to and how many ramp
// levels darker than its material it is shaded (limbs on the far side).
struct paint_style {
    int part;
    int shade;
};

// A capsule from (ax, ay) with radius ra to (bx, by) with radius rb.
void paint_capsule(figure_canvas &c, float ax, float ay, float bx, float by, float ra, float rb,
                   const material &m, paint_style s);
// The same capsule cut off by a straight line: only the side of the line
// through (lx, ly) that the direction (nx, ny) points away from is painted.
void paint_capsule_below(figure_canvas &c, float ax, float ay, float bx, float by, float ra, float rb,
                         const material &m, paint_style s, float lx, float ly, float nx, float ny);
// A ball of radius r.
void paint_ball(figure_canvas &c, float x, float y, float r, const material &m, paint_style s);
// A flat triangle in a single level (hair spikes, cloth flaps).
void paint_triangle(figure_canvas &c, float ax, float ay, float bx, float by, float cx, float cy,
                    int colour, int part);
// One pixel, kept only where a part already lies (eyes, mouths, creases).
void paint_mark(figure_canvas &c, int x, int y, int colour);

// Surrounds everything painted with a one-pixel outline in the darkest level
// of the ramp beside it.
void outline_figure(image &img);
// The smallest picture that holds every painted pixel; left and top, when
// given, receive where it was cut from.
image crop_to_content(const image &img, int *left = nullptr, int *top = nullptr);
// The picture turned to face the other way.
image mirrored(const image &img);
