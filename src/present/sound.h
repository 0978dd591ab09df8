// SPDX-License-Identifier: GPL-3.0-or-later
// Music and effects: the two volume settings and how they reach the library,
// the music fade, and the effect calls every screen uses.
#pragma once
#include "present/allegro.h"

extern int midi_volume;  // music, as the settings file and the options keep it
extern int digi_volume;  // effects

constexpr int DEFAULT_VOLUME = 220;
// The range the options band steps a volume in; a volume read from the
// settings file is brought into it.
constexpr int LOWEST_VOLUME = 0;
constexpr int LOUDEST_VOLUME = 255;

// The library's volume argument for a setting: above 255 plays at the
// maximum, a negative setting leaves the library's volume as it was.
int library_volume(int setting);

// The volume an effect of the given volume plays at, at the effects level.
int effect_volume(int volume);

// Applies both settings; with the music scaled by factor/1000.
void apply_volumes();
void apply_faded_volumes(int factor);

// The music fade: ten steps from the full setting down to a tenth, each
// held for ticks_per_step retrace ticks. The caller stops the music.
void fade_music(int ticks_per_step);

// Plays an images.dat track, looping or once.
void play_music(int object, bool loop);
// Plays an images.dat effect, or any sample, centred, not looping, at the
// effects volume; a sound the file does not hold is silence.
void play_effect(int object, int volume, int frequency);
void play_effect_sample(SAMPLE *sample, int volume, int frequency);

constexpr int NORMAL_PITCH = 1000;

// The chain tone climbs the match song's D minor scale from its D, a step
// for every further pass of a chain, for two octaves, where it stays. It
// is pitched over the explosions' band whoever moves, so it never masks
// them nor hides under them.
constexpr int CHAIN_TONE_VOLUME = 100;
constexpr int CHAIN_TONE_TOP_PASS = 15;
// The frequency argument the tone of a pass (1, 2, ...) plays at.
int chain_tone_pitch(int pass);
// Plays the chain tone for a pass of a chain, over its explosion.
void play_chain_tone(int pass);
