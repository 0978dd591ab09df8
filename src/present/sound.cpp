// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/sound.h"

#include <algorithm>
#include <cmath>

#include "present/allegro.h"
#include "present/assets.h"
#include "present/pacing.h"

int midi_volume = DEFAULT_VOLUME;
int digi_volume = DEFAULT_VOLUME;

namespace {

// The music synthesiser here mixes its notes as digital voices, so the
// library's digital volume would turn the music down with the effects. The
// library's digital volume therefore stays at full, and each effect is
// played at its volume scaled by the effects level: the last effects
// volume applied (a negative setting leaves it as it was).
int effects_level = 255;

// The songs at full volume, with the effects over them, reach past full
// scale in the mixer: the music keeps 2.5 dB of headroom at every setting.
constexpr int MUSIC_HEADROOM = 192;

void apply(int digi, int midi)
{
    if (digi >= 0) effects_level = library_volume(digi);
    int music = library_volume(midi);
    set_volume(255, music < 0 ? music : music * MUSIC_HEADROOM / 255);
}

}  // namespace

int library_volume(int setting) { return setting > 255 ? 255 : setting; }

int effect_volume(int volume) { return volume * effects_level / 255; }

void apply_volumes() { apply(digi_volume, midi_volume); }

void apply_faded_volumes(int factor) { apply(digi_volume, midi_volume * factor / 1000); }

void fade_music(int ticks_per_step)
{
    for (int factor = 1000; factor >= 100; factor -= 100) {
        start_step();
        apply_faded_volumes(factor);
        wait_ticks(ticks_per_step);
    }
}

void play_music(int object, bool loop) { play_midi(image_midi(object), loop ? -1 : 0); }

void play_effect(int object, int volume, int frequency) { play_effect_sample(image_sample(object), volume, frequency); }

void play_effect_sample(SAMPLE *sample, int volume, int frequency)
{
    if (sample) play_sample(sample, effect_volume(volume), 128, frequency, 0);
}

int chain_tone_pitch(int pass)
{
    // Semitones above the first pass's D: the steps of D natural minor.
    static const int scale[7] = {0, 2, 3, 5, 7, 8, 10};
    int step = std::clamp(pass, 1, CHAIN_TONE_TOP_PASS) - 1;
    int semitones = 12 * (step / 7) + scale[step % 7];
    return int(std::lround(NORMAL_PITCH * std::exp2(semitones / 12.0)));
}

void play_chain_tone(int pass) { play_effect(CHAIN_TONE, CHAIN_TONE_VOLUME, chain_tone_pitch(pass)); }
