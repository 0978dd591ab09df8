// SPDX-License-Identifier: GPL-3.0-or-later
// kirr_sound_check: plays one song or effect through Allegro's own sound
// drivers, the way the game does, so that a recording of the sound card
// (see check-sound) shows whether it is heard.
//
//   kirr_sound_check [--patches <patches.dat>] [--as-game <volume> <pitch>] <file.dat> <object number> [seconds]
//   kirr_sound_check [--patches <patches.dat>] [--as-game <volume> <pitch>] <file.mid | file.wav> [seconds]
//
// Allegro finds the MIDI patch set as patches.dat beside the program; with
// --patches the check names it the way an installed game must, through the
// "patches" entry of the [sound] configuration section.
//
// A datafile object is played as a MIDI or a sample according to its type.
// Songs play once, for their own length unless `seconds` is given; samples
// play once at volume 255, centre pan, their own pitch; with --as-game, at
// the given play_sample volume and frequency after the game's default
// set_volume(220, 220), so a recording measures them as the game plays
// them. Prints the drivers
// Allegro chose and what it played; exits 1 if anything could not be
// loaded or started.
#include <allegro.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

static bool has_suffix(const std::string &s, const char *suffix)
{
    size_t n = std::strlen(suffix);
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

int main(int argc, char **argv)
{
    const char *patches = NULL;
    if (argc > 2 && std::strcmp(argv[1], "--patches") == 0) {
        patches = argv[2];
        argc -= 2;
        argv += 2;
    }
    int volume = 255, pitch = 1000;
    bool as_game = false;
    if (argc > 3 && std::strcmp(argv[1], "--as-game") == 0) {
        as_game = true;
        volume = std::atoi(argv[2]);
        pitch = std::atoi(argv[3]);
        if (pitch <= 0) {
            std::fprintf(stderr, "%s: the pitch must be above 0\n", argv[0]);
            return 2;
        }
        argc -= 3;
        argv += 3;
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <file.dat> <object> [seconds] | <file.mid|file.wav> [seconds]\n", argv[0]);
        return 2;
    }
    std::string path = argv[1];
    bool from_datafile = has_suffix(path, ".dat");
    int next_arg = from_datafile ? 3 : 2;
    if (from_datafile && argc < 3) {
        std::fprintf(stderr, "%s: a datafile needs an object number\n", argv[0]);
        return 2;
    }
    double seconds = argc > next_arg ? std::atof(argv[next_arg]) : 0;

    if (allegro_init() != 0) {
        std::printf("allegro_init failed (no X display?): %s\n", allegro_error);
        return 1;
    }
    install_timer();
    if (patches) {
        // An override is never saved; set_config_string would make Allegro
        // write an allegro.cfg beside the program when it shuts down.
        std::string entry = std::string("[sound]\npatches = ") + patches + "\n";
        override_config_data(entry.c_str(), int(entry.size()));
    }
    if (install_sound(DIGI_AUTODETECT, MIDI_AUTODETECT, NULL) != 0) {
        std::printf("install_sound failed: %s\n", allegro_error);
        return 1;
    }
    std::printf("digital driver: %s\nmidi driver: %s\n", digi_driver->name, midi_driver->name);
    if (as_game) set_volume(220, 220);

    MIDI *midi = NULL;
    SAMPLE *sample = NULL;
    DATAFILE *data = NULL;
    if (from_datafile) {
        data = load_datafile(path.c_str());
        if (!data) {
            std::printf("cannot load %s\n", path.c_str());
            return 1;
        }
        int index = std::atoi(argv[2]);
        for (int i = 0; i <= index; i++) {
            if (data[i].type == DAT_END) {
                std::printf("%s has no object %d\n", path.c_str(), index);
                return 1;
            }
        }
        if (data[index].type == DAT_MIDI) midi = (MIDI *)data[index].dat;
        else if (data[index].type == DAT_SAMPLE) sample = (SAMPLE *)data[index].dat;
        else {
            std::printf("object %d of %s is neither MIDI nor sample\n", index, path.c_str());
            return 1;
        }
    } else if (has_suffix(path, ".mid")) {
        midi = load_midi(path.c_str());
    } else {
        sample = load_sample(path.c_str());
    }
    if (!midi && !sample) {
        std::printf("cannot load %s\n", path.c_str());
        return 1;
    }

    if (midi) {
        int length = get_midi_length(midi);
        if (seconds <= 0) seconds = length + 1;
        if (play_midi(midi, FALSE) != 0) {
            std::printf("play_midi failed\n");
            return 1;
        }
        std::printf("playing MIDI of %d s for %.1f s\n", length, seconds);
    } else {
        if (seconds <= 0) seconds = double(sample->len) / sample->freq * 1000 / pitch + 0.5;
        if (play_sample(sample, volume, 128, pitch, FALSE) < 0) {
            std::printf("play_sample found no voice\n");
            return 1;
        }
        std::printf("playing sample of %lu frames at %d Hz, %d bits, volume %d, pitch %d, for %.1f s\n",
                    sample->len, sample->freq, sample->bits, volume, pitch, seconds);
    }
    std::fflush(stdout);
    rest(int(seconds * 1000));
    stop_midi();
    if (data) unload_datafile(data);
    allegro_exit();
    return 0;
}
