// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

// Paints one pose of a fighter onto a square canvas and returns it cropped, with optional marks
// giving where its hip, head and any blow lie in the cropped picture. pose_skeleton turns the
// build's lengths and the pose's angles into joint positions around the hip, which sits at the
// origin; draw_figure then paints the far arm, far leg, trunk, near leg, head and near arm in that
// order, so each later part covers the earlier ones. Every shape is tagged with one of these part
// codes, which start at 1 so that 0 in the canvas's part map means nothing painted there yet.
// Effects follow the body, then the outline, the crop and the marks.
enum body_part { FAR_ARM = 1, FAR_LEG, TRUNK, NEAR_LEG, HEAD, NEAR_ARM, EFFECT };

// A position or offset in figure units; y grows downward, so "up" vectors have negative y.
struct point {
    float x, y;
};
// Component-wise sum and difference; scaling takes the factor on the right only.
point operator+(point a, point b) { return {a.x + b.x, a.y + b.y}; }
point operator-(point a, point b) { return {a.x - b.x, a.y - b.y}; }
point operator*(point a, float k) { return {a.x * k, a.y * k}; }

// Multiplies degrees into radians for the sin and cos calls below.
const float DEG = 3.14159265f / 180.0f;

// A unit vector at an angle from straight down, positive toward the front.
point limb_dir(float degrees) { return {std::sin(degrees * DEG), std::cos(degrees * DEG)}; }

// Maps figure coordinates to canvas pixels as origin + p * scale, scales every radius and width by
// the same factor, and forwards to the paint_* calls; it keeps a reference to the canvas, so it
// must not outlive it.
struct painter {
    figure_canvas &c;
    point origin;
    float scale;

    // Worked example: with origin (130, 150.8) and scale 1, the figure point (10, -20) lands at
    // pixel (140, 130.8).
    point at(point p) const { return origin + p * scale; }
    void capsule(point a, point b, float ra, float rb, const material &m, int part, int shade) const
    {
        point pa = at(a), pb = at(b);
        paint_capsule(c, pa.x, pa.y, pb.x, pb.y, ra * scale, rb * scale, m, {part, shade});
    }
    // the capsule's part below the line through `line` across `up`
    void capsule_below(point a, point b, float ra, float rb, const material &m, int part, point line,
                       point up) const
    {
        // The dividing point is mapped like any position, but `up` is a direction and is passed
        // unscaled; the shade is fixed at 0.
        point pa = at(a), pb = at(b), pl = at(line);
        paint_capsule_below(c, pa.x, pa.y, pb.x, pb.y, ra * scale, rb * scale, m, {part, 0}, pl.x, pl.y,
                            up.x, up.y);
    }
    void ball(point a, float r, const material &m, int part, int shade) const
    {
        point pa = at(a);
        paint_ball(c, pa.x, pa.y, r * scale, m, {part, shade});
    }
    // A triangle takes a finished colour index, so any shading has to be worked out by the caller.
    void triangle(point a, point b, point d, int colour, int part) const
    {
        point pa = at(a), pb = at(b), pd = at(d);
        paint_triangle(c, pa.x, pa.y, pb.x, pb.y, pd.x, pd.y, colour, part);
    }
    void mark(point a, int colour) const
    {
        point pa = at(a);
        // Pixel positions are floored, so a point anywhere inside a pixel marks that pixel.
        paint_mark(c, int(std::floor(pa.x)), int(std::floor(pa.y)), colour);
    }
    // a line of marks of the given thickness, kept on what is painted
    void stroke(point a, point b, float width, int colour) const
    {
        // Taking the longer axis plus one as the step count keeps samples at most a pixel apart:
        // from (0,0) to (5,2) gives 6 steps, so 7 samples.
        point pa = at(a), pb = at(b), d = pb - pa;
        int steps = int(std::max(std::fabs(d.x), std::fabs(d.y))) + 1;
        // Each sample stamps an n by n square whose top-left is the floored point, so thickness
        // grows right and down; n is at least 1, and a width of 0.5 at scale 1 rounds up to 1.
        int n = std::max(1, int(std::lround(width * scale)));
        for (int k = 0; k <= steps; ++k) {
            point q = pa + d * (float(k) / float(steps));
            for (int y = 0; y < n; ++y)
                for (int x = 0; x < n; ++x)
                    paint_mark(c, int(std::floor(q.x)) + x, int(std::floor(q.y)) + y, colour);
        }
    }
    // A single n by n square at the floored point, with n worked out as in stroke: size 1.25 at
    // scale 1 gives one pixel.
    void pixel_block(point a, float size, int colour) const
    {
        point pa = at(a);
        int n = std::max(1, int(std::lround(size * scale)));
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
                paint_mark(c, int(std::floor(pa.x)) + x, int(std::floor(pa.y)) + y, colour);
    }
};

// Joint positions in figure units with the hip at the origin; up and forward are unit vectors of
// the leaning trunk, and the angles are in degrees measured as in limb_dir.
struct skeleton {
    point hip, up, forward;
    point near_shoulder, far_shoulder, neck, head;
    point near_hip, far_hip;
    point near_elbow, near_wrist, far_elbow, far_wrist;
    float near_hand_angle, far_hand_angle;
    point near_knee, near_ankle, far_knee, far_ankle;
    float near_shin_angle, far_shin_angle;
    float head_angle;
};

// Lean tilts the trunk's up vector toward the front: lean 0 gives up (0,-1) and forward (1,0). The
// far shoulder and far hip sit further back from the centre line than the near ones sit forward of
// it.
skeleton pose_skeleton(const body_build &b, const pose &p)
{
    skeleton s;
    s.hip = {0, 0};
    s.up = {std::sin(p.lean * DEG), -std::cos(p.lean * DEG)};
    s.forward = {std::cos(p.lean * DEG), std::sin(p.lean * DEG)};
    s.neck = s.hip + s.up * b.torso;
    point shoulder = s.hip + s.up * (b.torso * 0.86f);
    s.near_shoulder = shoulder + s.forward * (b.spread * 0.35f);
    s.far_shoulder = shoulder - s.forward * (b.spread * 0.65f);
    s.head_angle = p.lean + p.head;
    point head_up = {std::sin(s.head_angle * DEG), -std::cos(s.head_angle * DEG)};
    // The head's centre lies beyond the neck by the neck length plus most of the head radius,
    // along the head's own tilt, which adds to the lean.
    s.head = s.neck + head_up * (b.neck + b.head_r * 0.85f);
    s.near_hip = s.hip + s.forward * (b.spread * 0.25f);
    s.far_hip = s.hip - s.forward * (b.spread * 0.45f);

    // The elbow angle is added to the shoulder angle, so a shoulder at 60 with an elbow at 115
    // points the forearm at 175 degrees, almost straight up.
    s.near_elbow = s.near_shoulder + limb_dir(p.near_shoulder) * b.upper_arm;
    s.near_hand_angle = p.near_shoulder + p.near_elbow;
    s.near_wrist = s.near_elbow + limb_dir(s.near_hand_angle) * b.forearm;
    s.far_elbow = s.far_shoulder + limb_dir(p.far_shoulder) * b.upper_arm;
    s.far_hand_angle = p.far_shoulder + p.far_elbow;
    s.far_wrist = s.far_elbow + limb_dir(s.far_hand_angle) * b.forearm;

    // The knee angle is subtracted from the hip angle: a thigh at 90 (straight forward) with the
    // knee at 90 gives a shin at 0, hanging straight down.
    s.near_knee = s.near_hip + limb_dir(p.near_hip) * b.thigh;
    s.near_shin_angle = p.near_hip - p.near_knee;
    s.near_ankle = s.near_knee + limb_dir(s.near_shin_angle) * b.shin;
    s.far_knee = s.far_hip + limb_dir(p.far_hip) * b.thigh;
    s.far_shin_angle = p.far_hip - p.far_knee;
    s.far_ankle = s.far_knee + limb_dir(s.far_shin_angle) * b.shin;
    return s;
}

// Paints the arm in four skin capsules, shoulder to biceps to elbow to the forearm's swell to the
// wrist, then any sleeve and wristband over them, and finally the hand, each later piece covering
// the earlier.
void draw_arm(const painter &pt, const body_build &b, const body_look &look, point shoulder,
              point elbow, point wrist, float hand_angle, bool open_hand, int part, int shade)
{
    const material &skin = look.skin;
    // the upper arm swells at the biceps; the forearm is thick below the
    // elbow and tapers to a slim wrist
    point biceps = shoulder + (elbow - shoulder) * 0.45f, swell = elbow + (wrist - elbow) * 0.3f;
    pt.capsule(shoulder, biceps, b.shoulder_r, b.shoulder_r * 0.95f, skin, part, shade);
    pt.capsule(biceps, elbow, b.shoulder_r * 0.95f, b.elbow_r * 0.9f, skin, part, shade);
    pt.capsule(elbow, swell, b.elbow_r * 0.9f, b.elbow_r * 1.25f, skin, part, shade);
    pt.capsule(swell, wrist, b.elbow_r * 1.25f, b.wrist_r * 0.75f, skin, part, shade);
    // The gi's sleeve runs 15% past the elbow; the T-shirt's covers only the upper half of the
    // upper arm.
    if (look.top_kind == TOP_GI) {
        point cuff = shoulder + (elbow - shoulder) * 1.15f;
        pt.capsule(shoulder, cuff, b.shoulder_r + 0.6f, b.elbow_r + 0.9f, look.top, part, shade);
    } else if (look.top_kind == TOP_TSHIRT) {
        point cuff = shoulder + (elbow - shoulder) * 0.55f;
        pt.capsule(shoulder, cuff, b.shoulder_r + 0.7f, b.shoulder_r + 0.5f, look.top, part, shade);
    }
    if (look.wristbands) {
        point band = elbow + (wrist - elbow) * 0.78f;
        pt.capsule(band, wrist, b.wrist_r + 0.6f, b.wrist_r + 0.6f, look.band, part, shade);
    }
    point dir = limb_dir(hand_angle);
    if (open_hand) {
        // flat hand with the thumb sticking out on the upper side
        point side = {-dir.y, dir.x};
        // Flipping the perpendicular so it points up the screen keeps the thumb on the upper side
        // whichever way the hand points.
        if (side.y > 0) side = side * -1.0f;
        pt.capsule(wrist, wrist + dir * (b.fist_r * 1.9f), b.fist_r * 0.95f, b.fist_r * 0.75f, skin,
                   part, shade);
        pt.capsule(wrist + dir * (b.fist_r * 0.4f), wrist + dir * (b.fist_r * 1.1f) + side * (b.fist_r * 1.1f),
                   b.fist_r * 0.45f, b.fist_r * 0.4f, skin, part, shade);
    } else {
        // a squared fist: the fingers curled into a block across the hand,
        // the gaps between them cut back from the knuckles, the thumb
        // folded over on the upper side
        point side = {-dir.y, dir.x};
        if (side.y > 0) side = side * -1.0f;
        float r = b.fist_r;
        point centre = wrist + dir * (r * 0.75f);
        pt.capsule(centre - side * (r * 0.3f), centre + side * (r * 0.3f), r * 0.82f, r * 0.82f, skin, part, shade);
        // The shade moves the gap colour up from the material's dark index and the lit colour down
        // from its light index, so the shaded far arm has a flatter fist.
        int gap = pal::ramp(skin.ramp, skin.dark + shade), lit = pal::ramp(skin.ramp, skin.light - shade);
        // the knuckles: a lit ridge across the front, parted by the gaps
        pt.stroke(centre + dir * (r * 0.62f) - side * (r * 0.55f), centre + dir * (r * 0.62f) + side * (r * 0.55f),
                  0.5f, lit);
        // Two gaps, a little to each side of the middle, run back from the knuckle ridge to split
        // it into fingers.
        for (float t : {-0.3f, 0.3f})
            pt.stroke(centre + dir * (r * 0.75f) + side * (r * t), centre + dir * (r * 0.3f) + side * (r * t),
                      0.5f, gap);
        pt.mark(centre + dir * (r * 0.55f) + side * (r * 0.65f), lit);
        pt.stroke(centre - dir * (r * 0.15f) + side * (r * 0.45f), centre + dir * (r * 0.35f) + side * (r * 0.1f),
                  0.5f, gap);
    }
}

// foot_dir turns the foot a right angle from the shin, less foot_turn: a shin at 0 with no turn
// gives limb_dir(90) = (1,0), a foot pointing forward. The heel sits just behind the ankle.
void draw_leg(const painter &pt, const body_build &b, const body_look &look, point hip, point knee,
              point ankle, float shin_angle, float foot_turn, int part, int shade)
{
    point foot_dir = limb_dir(shin_angle + 90.0f - foot_turn);
    point heel = ankle - foot_dir * (b.foot_r * 0.6f);
    point toe = ankle + foot_dir * b.foot_len;
    if (look.legs_kind == LEGS_LONG) {
        // Shoes are painted before the trousers so the trouser leg, drawn wider than the skin
        // radii, covers where they meet.
        pt.capsule(ankle, toe, b.foot_r, b.foot_r * 0.85f, look.shoes, part, shade);
        pt.capsule(heel, ankle, b.foot_r, b.foot_r, look.shoes, part, shade);
        // the trouser leg follows the calf's swell below the knee, then
        // narrows to the ankle
        point calf = knee + (ankle - knee) * 0.3f;
        pt.capsule(hip, knee, b.thigh_r + 0.5f, b.knee_r + 0.5f, look.legwear, part, shade);
        pt.capsule(knee, calf, b.knee_r + 0.5f, b.knee_r + 1.3f, look.legwear, part, shade);
        pt.capsule(calf, ankle, b.knee_r + 1.3f, b.ankle_r + 0.7f, look.legwear, part, shade);
    } else {
        pt.capsule(hip, knee, b.thigh_r, b.knee_r, look.skin, part, shade);
        // the trunks' leg: a straight-cut tube over the top of the thigh
        point trunk_end = hip + (knee - hip) * 0.32f, along = (knee - hip) * (1.0f / b.thigh);
        point across = point{-along.y, along.x} * (b.thigh_r + 0.7f);
        // Triangles take no shade, so the shading is applied here by hand and kept no darker than
        // the dark index: light 12, dark 4, shade 2 gives 12 - 3 - 4 = 5.
        int cloth = pal::ramp(look.legwear.ramp, std::max(look.legwear.dark, look.legwear.light - 3 - 2 * shade));
        pt.triangle(hip + across, hip - across, trunk_end - across, cloth, part);
        pt.triangle(hip + across, trunk_end - across, trunk_end + across, cloth, part);
        pt.stroke(trunk_end - across, trunk_end + across, 1.0f, pal::ramp(look.legwear.ramp, look.legwear.dark));
        // The boot starts 45% of the way down the shin, leaving bare skin from knee to boot top.
        point boot_top = knee + (ankle - knee) * 0.45f, calf = knee + (ankle - knee) * 0.25f;
        pt.capsule(knee, calf, b.knee_r, b.knee_r * 1.25f, look.skin, part, shade);
        pt.capsule(calf, boot_top, b.knee_r * 1.25f, b.knee_r * 0.95f, look.skin, part, shade);
        pt.capsule(boot_top, ankle, b.knee_r + 0.6f, b.ankle_r + 0.8f, look.shoes, part, shade);
        pt.capsule(heel, toe, b.foot_r, b.foot_r * 0.9f, look.shoes, part, shade);
    }
}

// Paints the neck, then the torso in two capsules up to a chest point 62% of the way up, in skin
// when the top is bare; then the gi's skirt and lapels, the waistband, the belt and its knot, and
// the belly last, so it lies over the belt.
void draw_trunk(const painter &pt, const body_build &b, const body_look &look, const skeleton &s)
{
    const material &cloth = look.top_kind == TOP_BARE ? look.skin : look.top;
    point chest = s.hip + s.up * (b.torso * 0.62f);
    pt.capsule(s.neck, s.head, b.head_r * 0.42f, b.head_r * 0.42f, look.skin, TRUNK, 0);
    pt.capsule(s.hip, chest, b.hip_r, b.chest_r, cloth, TRUNK, 0);
    pt.capsule(chest, s.neck, b.chest_r, b.chest_r * 0.62f, cloth, TRUNK, 0);
    if (look.top_kind == TOP_BARE) {
        // chest muscles and a navel line
        pt.ball(chest + s.forward * (b.chest_r * 0.45f), b.chest_r * 0.55f, look.skin, TRUNK, 0);
    }
    if (look.top_kind == TOP_GI) {
        // the tunic's skirt hangs straight below the belt, flaring a little
        point waist_line = s.hip + s.up * (b.torso * 0.22f), hem = s.hip - s.up * 3.0f;
        // The skirt runs from the belt line to 3 units below the hip, widening from hip_r + 0.6 to
        // hip_r + 1.8 on each side.
        float top = b.hip_r + 0.6f, flare = b.hip_r + 1.8f;
        int skirt = pal::ramp(cloth.ramp, (cloth.dark + cloth.light) / 2);
        pt.triangle(waist_line - s.forward * top, waist_line + s.forward * top, hem + s.forward * flare, skirt, TRUNK);
        pt.triangle(waist_line - s.forward * top, hem + s.forward * flare, hem - s.forward * flare, skirt, TRUNK);
        pt.stroke(hem - s.forward * flare, hem + s.forward * flare, 1.0f, pal::ramp(cloth.ramp, cloth.dark));
        pt.stroke(waist_line + s.forward * 0.5f, hem + s.forward * 0.8f, 1.0f, pal::ramp(cloth.ramp, cloth.dark));
        // the crossed lapels leave a V of skin at the throat
        point throat = s.neck - s.up * 1.0f + s.forward * (b.chest_r * 0.35f);
        pt.triangle(throat + s.forward * 1.5f, throat - s.up * 6.0f + s.forward * 0.5f,
                    throat - s.forward * 2.0f, pal::ramp(look.skin.ramp, look.skin.light - 3), TRUNK);
    }
    if (look.legs_kind == LEGS_TRUNKS) {
        pt.capsule_below(s.hip, s.hip + s.up * b.torso, b.hip_r - 1.0f, b.chest_r, look.legwear, TRUNK,
                         s.hip + s.up * (b.torso * 0.14f), s.up);
    } else {
        // Trousers get a seat capsule up to 12% of the torso, and a covered top gets a second
        // cloth capsule from 20% up to the chest, over the waistband's upper edge.
        pt.capsule(s.hip, s.hip + s.up * (b.torso * 0.12f), b.hip_r + 0.6f, b.hip_r + 0.4f,
                   look.legwear, TRUNK, 0);
        if (look.top_kind != TOP_BARE)
            pt.capsule(s.hip + s.up * (b.torso * 0.2f), chest, b.hip_r + 0.4f, b.chest_r, cloth,
                       TRUNK, 0);
    }
    // belt across the waist, its knot at the front; a big belly hangs over it
    bool trunks = look.legs_kind == LEGS_TRUNKS;
    // The belt sits at 14% of the torso with trunks, where capsule_below cut them, and at 22%
    // otherwise, the gi skirt's belt line.
    point waist = s.hip + s.up * (b.torso * (trunks ? 0.14f : 0.22f));
    float half = b.hip_r + 0.7f;
    pt.capsule(waist - s.forward * half, waist + s.forward * half, 1.3f, 1.3f, look.belt, TRUNK, 0);
    // Only a gi or a bare top without trunks gets the knot and its two hanging ends.
    if ((look.top_kind == TOP_GI || look.top_kind == TOP_BARE) && !trunks) {
        point knot = waist + s.forward * (half * 0.8f);
        pt.capsule(knot, knot - s.up * 7.0f + s.forward * 1.0f, 1.0f, 0.8f, look.belt, TRUNK, 0);
        pt.capsule(knot, knot - s.up * 6.0f - s.forward * 2.0f, 1.0f, 0.8f, look.belt, TRUNK, 0);
    }
    // A belly radius of zero or less leaves the belly out.
    if (b.belly_r > 0) {
        point belly = s.hip + s.up * (b.torso * 0.36f) + s.forward * (b.hip_r * 0.4f);
        pt.ball(belly, b.belly_r, cloth, TRUNK, 0);
    }
}

// Head coordinates: local(u, v) steps u head radii along the face's forward direction and v radii
// downward, so local(0.9, 0.12) is just in front of and below the centre, where the nose goes.
void draw_head(const painter &pt, const body_build &b, const body_look &look, const skeleton &s,
               int effects)
{
    float r = b.head_r;
    float a = s.head_angle * DEG;
    point up = {std::sin(a), -std::cos(a)}, fwd = {std::cos(a), std::sin(a)};
    auto local = [&](float u, float v) { return s.head + fwd * (u * r) - up * (v * r); };
    int hair_dark = pal::ramp(look.hair.ramp, look.hair.dark);
    // the jaw and the nose give the face its profile
    auto face = [&] {
        pt.ball(local(0.2f, 0.16f), r * 0.8f, look.skin, HEAD, 0);
        pt.capsule(local(0.25f, 0.45f), local(0.62f, 0.62f), r * 0.42f, r * 0.3f, look.skin, HEAD, 0);
        pt.ball(local(0.9f, 0.12f), r * 0.17f, look.skin, HEAD, 0);
    };
    // The hair mass is painted first and face() after it, so the jaw and nose cover the hair; the
    // bun's fringe and the beard come after the face to lie over it.
    switch (look.hair_kind) {
    case HAIR_BUN:
        pt.ball(local(-0.95f, -0.55f), r * 0.45f, look.hair, HEAD, 0);
        pt.capsule(local(-0.9f, -0.5f), local(-1.5f, 0.7f), r * 0.2f, r * 0.12f, look.hair, HEAD, 1);
        pt.ball(local(-0.12f, -0.14f), r * 1.0f, look.hair, HEAD, 0);
        face();
        pt.capsule(local(0.05f, -0.62f), local(0.66f, -0.44f), r * 0.2f, r * 0.12f, look.hair, HEAD, 0);
        break;
    case HAIR_SPIKES:
        pt.triangle(local(-0.2f, -0.9f), local(0.6f, -0.6f), local(0.1f, -1.6f), hair_dark + 4, HEAD);
        pt.triangle(local(-0.7f, -0.6f), local(0.1f, -0.8f), local(-0.6f, -1.65f), hair_dark + 3, HEAD);
        pt.triangle(local(-0.9f, -0.2f), local(-0.5f, -0.8f), local(-1.5f, -1.05f), hair_dark + 2, HEAD);
        pt.ball(local(-0.1f, -0.16f), r * 0.98f, look.hair, HEAD, 0);
        face();
        break;
    case HAIR_BALD_BEARD:
        pt.ball(s.head, r, look.skin, HEAD, 0);
        face();
        pt.capsule(local(-0.2f, 0.5f), local(0.5f, 0.82f), r * 0.42f, r * 0.34f, look.hair, HEAD, 0);
        pt.capsule(local(-0.35f, 0.1f), local(-0.2f, 0.5f), r * 0.28f, r * 0.38f, look.hair, HEAD, 0);
        break;
    case HAIR_SHORT:
        pt.ball(local(-0.1f, -0.16f), r * 1.0f, look.hair, HEAD, 0);
        face();
        pt.triangle(local(0.15f, -0.95f), local(0.9f, -0.4f), local(0.4f, -0.5f), hair_dark + 6, HEAD);
        break;
    }
    // A band across the forehead, then two tails trailing back from its rear end in shades 1 and
    // 2.
    if (look.headband) {
        pt.capsule(local(-0.95f, -0.5f), local(0.8f, -0.7f), r * 0.17f, r * 0.17f, look.band, HEAD, 0);
        pt.capsule(local(-0.95f, -0.5f), local(-1.8f, -0.05f), r * 0.15f, r * 0.1f, look.band, HEAD, 1);
        pt.capsule(local(-0.95f, -0.5f), local(-1.6f, 0.4f), r * 0.15f, r * 0.1f, look.band, HEAD, 2);
    }
    // the ear, its hollow a darker curl
    pt.ball(local(-0.22f, 0.1f), r * 0.17f, look.skin, HEAD, 1);
    // The ear's hollow is only stroked at close-up scale, where it spans more than a pixel.
    if (pt.scale > 1.5f) pt.stroke(local(-0.2f, 0.02f), local(-0.2f, 0.2f), 0.5f, pal::ramp(look.skin.ramp, look.skin.dark));

    int dark = pal::ramp(pal::GREY, 0), brow = pal::ramp(look.hair.ramp, 1);
    // Worked example: head_r 7 gives px 1 and head_r 16 gives px 2.
    float px = std::max(1.0f, r / 8.0f);  // a feature pixel, larger on portraits
    // Above scale 1.5 each face style draws its own eyes, brow and mouth; below it every face gets
    // the same plain features.
    bool close_up = pt.scale > 1.5f;
    // a line through several points, in head coordinates
    auto line = [&](std::initializer_list<point> uv, float width, int colour) {
        const point *prev = nullptr;
        for (const point &q : uv) {
            if (prev) pt.stroke(local(prev->x, prev->y), local(q.x, q.y), width, colour);
            prev = &q;
        }
    };
    // Shut eyes override both the plain eye and the face style's eye.
    if (effects & FX_EYES_SHUT) {
        pt.stroke(local(0.34f, 0.08f), local(0.66f, 0.12f), px, dark);
    } else if (!close_up) {
        // eye: white with a dark pupil toward the front
        pt.pixel_block(local(0.4f, 0.0f), px * 2, pal::WHITE);
        // The pupil is offset by px / r head units, which is px figure units, and stacked two
        // blocks high toward the front of the white.
        pt.pixel_block(local(0.4f + px / r, 0.0f), px, dark);
        pt.pixel_block(local(0.4f + px / r, px / r), px, dark);
    } else {
        int lid = pal::ramp(look.skin.ramp, 1), socket = pal::ramp(look.skin.ramp, look.skin.dark - 1);
        switch (look.face) {
        case FACE_KEEN:
            line({{0.36f, 0.0f}, {0.58f, -0.02f}}, 0.9f, pal::WHITE);
            pt.pixel_block(local(0.49f, -0.07f), 0.9f, dark);
            line({{0.26f, -0.16f}, {0.32f, -0.1f}, {0.62f, -0.12f}}, 0.45f, dark);
            break;
        case FACE_COCKY:
            line({{0.38f, 0.02f}, {0.6f, 0.02f}}, 0.6f, pal::WHITE);
            pt.pixel_block(local(0.5f, -0.01f), 0.7f, dark);
            line({{0.34f, -0.06f}, {0.64f, -0.02f}}, 0.7f, lid);
            break;
        case FACE_BRUTE:
            line({{0.3f, -0.07f}, {0.66f, -0.05f}}, 1.1f, socket);
            pt.pixel_block(local(0.42f, -0.04f), 0.8f, pal::WHITE);
            pt.pixel_block(local(0.52f, -0.03f), 0.45f, dark);
            break;
        case FACE_JOLLY:
            pt.pixel_block(local(0.36f, -0.1f), 1.25f, pal::WHITE);
            pt.pixel_block(local(0.48f, -0.04f), 0.8f, dark);
            line({{0.32f, -0.14f}, {0.44f, -0.22f}, {0.6f, -0.15f}}, 0.45f, dark);
            break;
        }
    }
    // the brow: a fighter's frown slanting down toward the nose, or the
    // close-up's own
    if (!close_up) {
        pt.stroke(local(0.28f, -0.46f), local(0.72f, -0.3f), px, brow);
    } else {
        switch (look.face) {
        case FACE_KEEN: line({{0.3f, -0.34f}, {0.46f, -0.42f}, {0.68f, -0.36f}}, 0.45f, brow); break;
        case FACE_COCKY: line({{0.26f, -0.42f}, {0.7f, -0.22f}}, 0.8f, brow); break;
        case FACE_BRUTE: line({{0.22f, -0.3f}, {0.74f, -0.24f}}, 1.0f, brow); break;
        case FACE_JOLLY: line({{0.28f, -0.46f}, {0.46f, -0.56f}, {0.68f, -0.48f}}, 0.6f, brow); break;
        }
    }
    // A shout overrides a grin, and either overrides the face's resting mouth.
    if (effects & FX_SHOUT) {
        pt.ball(local(0.6f, 0.58f), r * 0.24f, {pal::RED, 1, 3}, HEAD, 0);
        pt.stroke(local(0.48f, 0.42f), local(0.74f, 0.44f), px, pal::WHITE);
    } else if (effects & FX_GRIN) {
        pt.stroke(local(0.4f, 0.5f), local(0.78f, 0.44f), px * 2, dark);
        pt.stroke(local(0.44f, 0.48f), local(0.74f, 0.43f), px, pal::WHITE);
    } else if (!close_up) {
        pt.stroke(local(0.5f, 0.56f), local(0.76f, 0.52f), px, pal::ramp(look.skin.ramp, 1));
    } else {
        switch (look.face) {
        case FACE_KEEN: line({{0.58f, 0.54f}, {0.74f, 0.52f}}, 0.45f, pal::ramp(pal::RED, 6)); break;
        case FACE_COCKY: line({{0.44f, 0.52f}, {0.5f, 0.6f}, {0.72f, 0.56f}}, 0.45f, pal::ramp(look.skin.ramp, 1)); break;
        case FACE_BRUTE: line({{0.5f, 0.6f}, {0.76f, 0.58f}}, 0.5f, dark); break;
        case FACE_JOLLY: line({{0.46f, 0.44f}, {0.6f, 0.56f}, {0.78f, 0.46f}}, 0.5f, dark); break;
        }
    }
}

// Four triangles make four points: arms `size` long with bases 0.35 * size to each side of the
// centre.
void draw_star(const painter &pt, point centre, float size, int colour)
{
    point up = {0, -size}, right = {size, 0};
    pt.triangle(centre - up, centre + right * 0.35f, centre - right * 0.35f, colour, EFFECT);
    pt.triangle(centre + up, centre + right * 0.35f, centre - right * 0.35f, colour, EFFECT);
    pt.triangle(centre - right, centre + up * 0.35f, centre - up * 0.35f, colour, EFFECT);
    pt.triangle(centre + right, centre + up * 0.35f, centre - up * 0.35f, colour, EFFECT);
}

// A burst where a blow lands: pointed rays in white and gold.
void draw_impact(const painter &pt, point c)
{
    // Eight rays at 22.5 + 45k degrees, alternating 8 and 5.5 units long, the shorter ones darker;
    // the gold ball painted after them covers their roots. These angles are screen angles, not
    // limb_dir's.
    for (int k = 0; k < 8; ++k) {
        float a = (k * 45.0f + 22.5f) * DEG;
        float len = (k % 2) ? 5.5f : 8.0f;
        point ray = {std::cos(a) * len, std::sin(a) * len};
        point side = {-std::sin(a) * 1.4f, std::cos(a) * 1.4f};
        pt.triangle(c + side, c - side, c + ray, pal::ramp(pal::GOLD, k % 2 ? 11 : 14), EFFECT);
    }
    pt.ball(c, 2.2f, {pal::GOLD, 15, 15}, EFFECT, 0);
}

// A crescent trail round a limb's root, from the angle the limb swung from
// to where its end is now, thick and light near the limb and thinning out.
void draw_swoosh(figure_canvas &c, const painter &pt, point root, point end, float from_degrees)
{
    // `to` uses atan2(x, y), the same angle limb_dir uses, so it can be compared with
    // from_degrees; a swing of under one degree draws nothing.
    point d = end - root;
    float radius = std::sqrt(d.x * d.x + d.y * d.y);
    float to = std::atan2(d.x, d.y) / DEG;
    float span = to - from_degrees;
    if (std::fabs(span) < 1.0f) return;
    point centre = pt.at(root);
    float r = radius * pt.scale;
    // Steps are about two per pixel of arc: a 90 degree span at radius 20 gives 90 * 20 * 0.01745
    // * 2 = 62.8, so 63 steps.
    int steps = int(std::fabs(span) * r * DEG * 2) + 1;
    for (int k = 0; k <= steps; ++k) {
        float t = float(k) / float(steps);  // 0 at the start of the swing, 1 at the limb
        float a = (from_degrees + span * t) * DEG;
        float width = (0.8f + 2.6f * t) * pt.scale;
        // The band grows from 0.8 to 3.4 units wide and is sampled every half pixel inward from
        // 1.5 units beyond the limb's end.
        for (float w = -width; w <= 0.0f; w += 0.5f) {
            float rr = r + w + 1.5f * pt.scale;
            int x = int(std::floor(centre.x + std::sin(a) * rr)), y = int(std::floor(centre.y + std::cos(a) * rr));
            if (x < 0 || y < 0 || x >= c.picture.w || y >= c.picture.h) continue;
            size_t at = size_t(y) * size_t(c.picture.w) + size_t(x);
            // Writes straight to the picture and the part map, skipping any pixel the body owns,
            // so the trail only shows in empty space or over other effects.
            if (c.part[at] != 0 && c.part[at] != EFFECT) continue;
            c.picture.set(x, y, uint8_t(pal::ramp(pal::SKY, t > 0.5f ? 15 : 13)));
            c.part[at] = EFFECT;
        }
    }
}

// Where a blow of the pose lands, if it lands one: the face of the fist, the
// sole of the foot or the point of the knee.
bool strike_point(const body_build &b, const skeleton &s, int effects, point *at)
{
    // Flags are checked fist, back fist, foot, back foot, knee, and the first set one wins; fist
    // points lie 1.6 fist radii beyond the wrist along the hand, foot points 1.5 foot radii beyond
    // the ankle along the shin.
    if (effects & FX_HIT_FIST)
        *at = s.near_wrist + limb_dir(s.near_hand_angle) * (b.fist_r * 1.6f);
    else if (effects & FX_HIT_BACK_FIST)
        *at = s.far_wrist + limb_dir(s.far_hand_angle) * (b.fist_r * 1.6f);
    else if (effects & FX_HIT_FOOT)
        *at = s.near_ankle + limb_dir(s.near_shin_angle) * (b.foot_r * 1.5f);
    else if (effects & FX_HIT_BACK_FOOT)
        *at = s.far_ankle + limb_dir(s.far_shin_angle) * (b.foot_r * 1.5f);
    else if (effects & FX_HIT_KNEE)
        *at = s.near_knee + (s.near_knee - s.near_hip) * (b.knee_r * 1.2f / b.thigh);
    else
        return false;
    return true;
}

}  // namespace

// The canvas is 260 * scale pixels square with the hip at half its width and 58% of its height: at
// scale 1 that is pixel (130, 150.8).
image draw_figure(const body_build &b, const body_look &look, const pose &p, float scale, figure_marks *marks,
                  light_side light)
{
    int size = int(260 * scale);
    figure_canvas canvas(size, size);
    // Negating light_x moves the light to the other side of the figure for LIGHT_FROM_BEHIND.
    if (light == LIGHT_FROM_BEHIND) canvas.light_x = -canvas.light_x;
    painter pt{canvas, {size * 0.5f, size * 0.58f}, scale};
    skeleton s = pose_skeleton(b, p);
    // FX_OPEN_HANDS opens both hands at once.
    bool open = (p.effects & FX_OPEN_HANDS) != 0;

    // Kept as a lambda so the far arm can be painted first, behind everything at shade 2, or after
    // the head, in front of the body at shade 1.
    auto far_arm = [&] {
        draw_arm(pt, b, look, s.far_shoulder, s.far_elbow, s.far_wrist, s.far_hand_angle, open,
                 FAR_ARM, (p.effects & FX_FAR_ARM_FRONT) ? 1 : 2);
    };
    if (!(p.effects & FX_FAR_ARM_FRONT)) far_arm();
    // The far leg is painted at shade 2 and the near leg at 0, so the nearer limbs read lighter.
    draw_leg(pt, b, look, s.far_hip, s.far_knee, s.far_ankle, s.far_shin_angle, p.far_foot, FAR_LEG, 2);
    draw_trunk(pt, b, look, s);
    draw_leg(pt, b, look, s.near_hip, s.near_knee, s.near_ankle, s.near_shin_angle, p.near_foot,
             NEAR_LEG, 0);
    draw_head(pt, b, look, s, p.effects);
    if (p.effects & FX_FAR_ARM_FRONT) far_arm();
    draw_arm(pt, b, look, s.near_shoulder, s.near_elbow, s.near_wrist, s.near_hand_angle, open,
             NEAR_ARM, 0);

    if (p.effects & FX_DIZZY) {
        // Three stars above the head at 200, 270 and 340 degrees, each one gold index darker than
        // the last.
        for (int k = 0; k < 3; ++k) {
            float a = (200.0f + k * 70.0f) * DEG;
            point c = s.head + point{std::cos(a) * b.head_r * 1.6f, -b.head_r * 1.5f + std::sin(a) * 3.0f};
            draw_star(pt, c, 3.0f, pal::ramp(pal::GOLD, 13 - k));
        }
    }
    if (p.effects & FX_SWEAT) {
        // Two drops behind the head, the second further back and higher.
        for (int k = 0; k < 2; ++k) {
            point c = s.head + point{-b.head_r * (1.4f + 0.5f * k), -b.head_r * (0.9f - 0.8f * k)};
            pt.ball(c, 1.3f, {pal::SKY, 10, 14}, EFFECT, 0);
        }
    }
    point strike;
    bool strikes = strike_point(b, s, p.effects, &strike);
    if (strikes) draw_impact(pt, strike);
    // the trail follows the fist or the foot, not the wrist or the ankle
    point near_fist = s.near_wrist + limb_dir(s.near_hand_angle) * (b.fist_r * 1.2f);
    point far_fist = s.far_wrist + limb_dir(s.far_hand_angle) * (b.fist_r * 1.2f);
    point near_foot = s.near_ankle + limb_dir(s.near_shin_angle) * b.foot_r;
    point far_foot = s.far_ankle + limb_dir(s.far_shin_angle) * b.foot_r;
    switch (p.swoosh_limb) {
    case SWOOSH_NEAR_ARM: draw_swoosh(canvas, pt, s.near_shoulder, near_fist, p.swoosh_from); break;
    case SWOOSH_FAR_ARM: draw_swoosh(canvas, pt, s.far_shoulder, far_fist, p.swoosh_from); break;
    case SWOOSH_NEAR_LEG: draw_swoosh(canvas, pt, s.near_hip, near_foot, p.swoosh_from); break;
    case SWOOSH_FAR_LEG: draw_swoosh(canvas, pt, s.far_hip, far_foot, p.swoosh_from); break;
    }

    // The outline is drawn before cropping so the crop keeps it.
    outline_figure(canvas.picture);
    int left = 0, top = 0;
    image cropped = crop_to_content(canvas.picture, &left, &top);
    // Marks are floored to pixels and shifted by the crop's left and top so they index the cropped
    // picture; the strike mark is written only when the pose strikes, otherwise it keeps whatever
    // the caller had there.
    if (marks) {
        auto mark = [&](point a, int &x, int &y) {
            point q = pt.at(a);
            x = int(std::floor(q.x)) - left;
            y = int(std::floor(q.y)) - top;
        };
        mark(s.hip, marks->hip_x, marks->hip_y);
        mark(s.head, marks->head_x, marks->head_y);
        marks->strikes = strikes;
        if (strikes) mark(strike, marks->strike_x, marks->strike_y);
    }
    return cropped;
}
