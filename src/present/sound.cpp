#include "present/sound.h"

#include "present/allegro.h"
#include "present/assets.h"
#include "present/pacing.h"

int midi_volume = DEFAULT_VOLUME;
int digi_volume = DEFAULT_VOLUME;

int library_volume(int setting) { return setting > 255 ? 255 : setting; }

void apply_volumes() { set_volume(library_volume(digi_volume), library_volume(midi_volume)); }

void apply_faded_volumes(int factor)
{
    set_volume(library_volume(digi_volume), library_volume(midi_volume * factor / 1000));
}

void fade_music(int ticks_per_step)
{
    for (int factor = 1000; factor >= 100; factor -= 100) {
        start_step();
        apply_faded_volumes(factor);
        wait_ticks(ticks_per_step);
    }
}

void play_music(int object, bool loop) { play_midi(image_midi(object), loop ? -1 : 0); }

void play_effect(int object, int volume, int frequency)
{
    play_sample(image_sample(object), volume, 128, frequency, 0);
}
