// SPDX-License-Identifier: GPL-3.0-or-later
// The game palette, designed for Kirr!: components on Allegro's 0..63 scale.
//
// Layout:
//   0          ink of the status lines and the options band: light yellow
//   1          pure black (the only all-zero entry: the game's black index)
//   2..241     fifteen ramps of 16 shades, dark (level 0) to light (level 15)
//   242..252   single accent colours
//   253        pure white (the last entry above 50 in all three: the white index)
//   254, 255   animated by the game (critical outline, victory banner)
//
// Every ramp is hue-shifted the way a painter shades: its dark levels lean
// toward blue and purple, its light levels toward yellow, so shadows look
// cool and lit faces warm whatever the material.
#pragma once
#include <array>
#include <cstdint>

namespace pal {

struct rgb { uint8_t r, g, b; };
using palette = std::array<rgb, 256>;

constexpr int INK = 0;
constexpr int BLACK = 1;
constexpr int WHITE = 253;
constexpr int CYCLED = 254;
constexpr int BANNER = 255;

enum ramp_name {
    GREY,     // neutral grey, near black to light grey
    SKIN,     // warm skin tones
    WOOD,     // browns: wood, leather, hair, earth
    RED,      // cloth red
    BLUE,     // cloth blue
    GREEN,    // cloth green
    PURPLE,   // cloth purple
    GOLD,     // ochre to gold, yellow cloth, brass
    STONE,    // blue-grey stone
    SKY,      // deep blue to pale sky
    DUSK,     // violet through rose to orange glow
    FOLIAGE,  // dark to light leaf green
    FIRE,     // dark red through orange to yellow
    SAND,     // desert sand
    HAZE,     // deep indigo through violet to a pale lavender haze
    RAMP_COUNT,
    // Browns that were once ramps of their own and now share WOOD.
    HAIR = WOOD,
};

constexpr int RAMP_LEVELS = 16;
constexpr int FIRST_RAMP_ENTRY = 2;

// Palette index of a ramp shade; level is clamped to 0..15.
constexpr int ramp(ramp_name name, int level)
{
    return FIRST_RAMP_ENTRY + int(name) * RAMP_LEVELS +
           (level < 0 ? 0 : level > RAMP_LEVELS - 1 ? RAMP_LEVELS - 1 : level);
}

enum accent_name {
    TEAL = 242, TEAL_LIGHT, PINK, PINK_LIGHT, NIGHT, NIGHT_LIGHT,
    LAMP, ORANGE, DEEP_RED, CREAM, SHADOW
};

// The full 256-entry game palette.
const palette &game_palette();

// The palette index closest to a colour on the 0..63 scale, searched among
// entries 1..253 (never the ink, never the animated entries).
int nearest(int r, int g, int b);

}  // namespace pal
