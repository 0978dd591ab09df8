// SPDX-License-Identifier: GPL-3.0-or-later
// The composition kit: from parts and notes to the bytes of MIDI tracks.
#include "composer.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <sstream>
#include <stdexcept>

instrument_part make_part(int channel, int program, int volume, int pan)
{
    instrument_part part;
    part.channel = channel;
    part.program = program;
    part.volume = volume;
    part.pan = pan;
    return part;
}

instrument_part make_drum_part(int volume)
{
    // Channel 9 is the drum channel, so the program given here is never sent; the pan is centred.
    return make_part(drum_channel, 0, volume, 64);
}

// Semitone of a pitch letter within its octave, C = 0.
static int letter_semitone(char letter)
{
    // Lower-case letters are accepted too; any other character throws.
    switch (std::toupper(static_cast<unsigned char>(letter))) {
    case 'C': return 0;
    case 'D': return 2;
    case 'E': return 4;
    case 'F': return 5;
    case 'G': return 7;
    case 'A': return 9;
    case 'B': return 11;
    }
    throw std::invalid_argument(std::string("not a note letter: ") + letter);
}

// Reads a pitch class ("C", "F#", "Bb") at `pos`, moving `pos` past it.
static int read_pitch_class(const std::string &text, size_t &pos)
{
    if (pos >= text.size()) throw std::invalid_argument("missing note in '" + text + "'");
    int semitone = letter_semitone(text[pos++]);
    // Accidentals stack, so "C##" is 2 and "Cb" is -1; read_pitch_class does not wrap the result
    // into an octave.
    while (pos < text.size() && (text[pos] == '#' || text[pos] == 'b')) {
        semitone += text[pos] == '#' ? 1 : -1;
        pos++;
    }
    return semitone;
}

int note_key(const std::string &name)
{
    size_t pos = 0;
    int semitone = read_pitch_class(name, pos);
    if (pos >= name.size()) throw std::invalid_argument("note without octave: " + name);
    // The octave is whatever std::stoi reads from the rest, so "C-1" is key 0 and "A4" is 12 * 5 +
    // 9 = 69.
    int octave = std::stoi(name.substr(pos));
    return 12 * (octave + 1) + semitone;
}

void add_note(instrument_part &part, int tick, int length, int key, int velocity)
{
    // Empty or negative lengths add nothing; velocity is kept at least 1 because a note-on of
    // velocity 0 acts as a note-off in MIDI.
    if (length <= 0) return;
    note n;
    n.tick = tick;
    n.length = length;
    n.key = std::clamp(key, 0, 127);
    n.velocity = std::clamp(velocity, 1, 127);
    part.notes.push_back(n);
}

void add_chord(instrument_part &part, int tick, int length, const std::vector<int> &keys, int velocity)
{
    for (int key : keys) add_note(part, tick, length, key, velocity);
}

int add_melody(instrument_part &part, int tick, const std::string &line, int velocity, int transpose)
{
    std::istringstream tokens(line);
    std::string token;
    while (tokens >> token) {
        if (token == "|") continue;
        // The accent mark is stripped before the length is read, so "E5:4>" is an accented
        // four-sixteenth E5, played 18 louder before add_note clamps it.
        bool accent = token.back() == '>';
        if (accent) token.pop_back();
        int steps = 2;
        size_t colon = token.find(':');
        std::string pitch = token.substr(0, colon);
        if (colon != std::string::npos) steps = std::stoi(token.substr(colon + 1));
        // With the default two steps a note lasts 48 ticks and sounds for 44; "E5:3" lasts 72 and
        // sounds for 66.
        int length = steps * ticks_per_step;
        if (pitch != "r") {
            int v = accent ? velocity + 18 : velocity;
            // A slight gap keeps repeated notes apart without sounding choppy.
            add_note(part, tick, length - length / 12, note_key(pitch) + transpose, v);
        }
        // Rests produce no note but still move the tick on.
        tick += length;
    }
    return tick;
}

int add_pattern(instrument_part &part, int tick, const std::vector<int> &keys, const std::string &steps,
                int velocity, int repeats)
{
    for (int r = 0; r < repeats; r++) {
        // A start of -1 means no hit is sounding; finish closes the open hit at the given tick and
        // plays the chord for that span.
        int start = -1, hit_velocity = 0;
        auto finish = [&](int end) {
            if (start >= 0) add_chord(part, start, end - start, keys, hit_velocity);
            start = -1;
        };
        for (char c : steps) {
            if (c == ' ' || c == '|') continue;
            if (c == 'X' || c == 'x' || c == 'o') {
                // A new hit or a '.' ends the hit before it, while '-' only lets it run on by a
                // step.
                finish(tick);
                start = tick;
                // With velocity 100, 'X' plays at 120, 'x' at 100 and 'o' at 60.
                hit_velocity = c == 'X' ? velocity + 20 : c == 'o' ? velocity * 3 / 5 : velocity;
            } else if (c == '.') {
                finish(tick);
            } else if (c != '-') {
                throw std::invalid_argument("bad step '" + std::string(1, c) + "' in " + steps);
            }
            tick += ticks_per_step;
        }
        // A hit still held at the pattern's end is closed there, so holds never run into the next
        // repeat.
        finish(tick);
    }
    return tick;
}

int add_arpeggio(instrument_part &part, int tick, const std::vector<int> &keys, const std::vector<int> &order,
                 const std::string &steps, int velocity)
{
    size_t next = 0;
    int end = tick;
    // Each hit is a one-key pattern of its own: the hit and its holds.
    for (size_t i = 0; i < steps.size(); i++) {
        char c = steps[i];
        if (c == ' ' || c == '|') continue;
        if (c == 'X' || c == 'x' || c == 'o') {
            // The hit's span runs over its holds and spacers up to the next hit or '.', so "x--."
            // gives add_pattern "x--", a single 72-tick note.
            size_t to = i + 1;
            while (to < steps.size() && (steps[to] == '-' || steps[to] == ' ' || steps[to] == '|')) to++;
            // Keys cycle through order by index; an index outside keys throws std::out_of_range.
            int key = keys.at(size_t(order.at(next++ % order.size())));
            // The return of add_pattern is ignored, because end advances here by one step per
            // character that is not a space or '|'.
            add_pattern(part, end, {key}, steps.substr(i, to - i), velocity);
        } else if (c != '-' && c != '.') {
            throw std::invalid_argument("bad step '" + std::string(1, c) + "' in " + steps);
        }
        end += ticks_per_step;
    }
    return end;
}

void vary_velocities(instrument_part &part, int amount, uint32_t seed)
{
    uint32_t state = seed;
    for (note &n : part.notes) {
        // A linear congruential step; only the upper bits are used, since the low bits of such a
        // generator repeat quickly. The nudge lies in -amount..amount, and an amount of 0 gives 0.
        state = state * 1664525u + 1013904223u;
        int nudge = int((state >> 16) % uint32_t(2 * amount + 1)) - amount;
        n.velocity = std::clamp(n.velocity + nudge, 1, 127);
    }
}

// Splits a chord name into its root pitch class and the quality after it.
static int chord_parts(const std::string &name, std::string &quality)
{
    size_t pos = 0;
    int root = read_pitch_class(name, pos);
    quality = name.substr(pos);
    size_t slash = quality.find('/');
    if (slash != std::string::npos) quality = quality.substr(0, slash);
    // Adding 12 before the modulo keeps roots with flats in 0..11, so "Cb" gives 11.
    return (root + 12) % 12;
}

int chord_root(const std::string &name, int low_key)
{
    std::string quality;
    int root = chord_parts(name, quality);
    // The double modulo keeps the offset in 0..11 even when the root is below low_key mod 12: "E"
    // with low_key 50 gives (4 - 50) % 12 = -10, then 2, so key 52.
    return low_key + ((root - low_key) % 12 + 12) % 12;
}

std::vector<int> chord_keys(const std::string &name, int low_key)
{
    std::string quality;
    chord_parts(name, quality);
    int root = chord_root(name, low_key);
    std::vector<int> steps;
    // Any bass note after '/' has already been dropped, so "C/E" gives the plain C major keys;
    // add9 puts the ninth an octave above the second.
    if (quality == "") steps = {0, 4, 7};
    else if (quality == "m") steps = {0, 3, 7};
    else if (quality == "7") steps = {0, 4, 7, 10};
    else if (quality == "m7") steps = {0, 3, 7, 10};
    else if (quality == "maj7") steps = {0, 4, 7, 11};
    else if (quality == "sus4") steps = {0, 5, 7};
    else if (quality == "sus2") steps = {0, 2, 7};
    else if (quality == "dim") steps = {0, 3, 6};
    else if (quality == "5") steps = {0, 7};
    else if (quality == "add9") steps = {0, 4, 7, 14};
    else throw std::invalid_argument("unknown chord: " + name);
    std::vector<int> keys;
    for (int s : steps) keys.push_back(root + s);
    return keys;
}

// ---- expression ----

void add_lead_expression(instrument_part &part, uint32_t seed)
{
    const int swell_steps = 4, bend_steps = 4, semitone = 4096;
    // A copy sorted by start tick lets each note see the note after it; the new events are
    // appended to part.events in that order.
    std::vector<note> sorted = part.notes;
    std::sort(sorted.begin(), sorted.end(), [](const note &a, const note &b) { return a.tick < b.tick; });
    auto volume_at = [&](int percent) { return std::clamp(part.volume * percent / 100, 0, 127); };
    for (size_t i = 0; i < sorted.size(); ++i) {
        const note &n = sorted[i];
        // Only notes of at least a quarter get any expression.
        if (n.length < ticks_per_quarter) continue;
        // The pick mixes the seed, the note's tick and its key, so the same seed always chooses
        // the same notes.
        uint32_t pick = (seed * 2654435761u) ^ (uint32_t(n.tick) * 40503u) ^ uint32_t(n.key);
        pick ^= pick >> 15;
        pick *= 2246822519u;
        pick ^= pick >> 13;
        int swell = n.length / 2;
        // Four volume steps over the first half of the note, at 84, 89, 94 and 100 percent of the
        // part volume; for a 96-tick note they fall at ticks 0, 12, 24 and 36.
        for (int k = 0; k < swell_steps; ++k)
            part.events.push_back({channel_event::CONTROLLER, n.tick + swell * k / swell_steps, 7,
                                   volume_at(84 + 16 * k / (swell_steps - 1))});
        // The slide takes at most one sixteenth and at most a quarter of the note, so 24 ticks for
        // a quarter note.
        int glide = std::min(ticks_per_step, n.length / 4);
        // A fall is only made when nothing starts within a quarter note after this one ends, so
        // the drop is not heard going into the next note.
        bool free_after = i + 1 == sorted.size() || sorted[i + 1].tick >= n.tick + n.length + ticks_per_quarter;
        if (pick % 4 == 0) {
            // A scoop: the note starts a semitone flat and slides up to pitch.
            for (int k = 0; k <= bend_steps; ++k)
                part.events.push_back({channel_event::BEND, n.tick + glide * k / bend_steps, 0,
                                       -semitone + semitone * k / bend_steps});
        } else if (pick % 4 == 1 && free_after) {
            // A fall: the note drops a semitone as it ends, before a rest.
            int start = n.tick + n.length - glide;
            for (int k = 1; k <= bend_steps; ++k)
                part.events.push_back({channel_event::BEND, start + glide * k / bend_steps, 0, -semitone * k / bend_steps});
            // The bend goes back to 0 at the note's end, so the next note starts in tune.
            part.events.push_back({channel_event::BEND, n.tick + n.length, 0, 0});
        }
    }
}

// ---- writing tracks ----

static void put_number(std::vector<uint8_t> &out, uint32_t value)
{
    // Five groups of seven bits hold any 32-bit value; they are written most significant first,
    // with the top bit set on all but the last, so 200 is written as 0x81 0x48.
    uint8_t groups[5];
    int n = 0;
    do {
        groups[n++] = value & 0x7f;
        value >>= 7;
    } while (value);
    while (n--) out.push_back(groups[n] | (n ? 0x80 : 0));
}

// One timed message; at equal ticks note-offs come first, then set-up
// messages, then note-ons, so a note ending where the next starts is clean.
struct timed_message {
    // order is 0 for note-offs, 1 for controller, program and meta messages, and 2 for note-ons.
    int tick, order;
    std::vector<uint8_t> bytes;
};

static std::vector<uint8_t> write_track(std::vector<timed_message> messages, int length)
{
    // A stable sort keeps messages of equal tick and order in the order they were added.
    std::stable_sort(messages.begin(), messages.end(), [](const timed_message &a, const timed_message &b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::vector<uint8_t> out;
    int now = 0;
    for (const timed_message &m : messages) {
        // Each message is preceded by its tick distance from the previous one, as MIDI delta
        // times.
        put_number(out, uint32_t(m.tick - now));
        out.insert(out.end(), m.bytes.begin(), m.bytes.end());
        now = m.tick;
    }
    // The end-of-track meta event is placed at length, so every track ends at the same tick.
    put_number(out, uint32_t(length - now));
    out.insert(out.end(), {0xff, 0x2f, 0x00});
    return out;
}

midi_song make_song(int beats_per_minute, const std::vector<instrument_part> &parts, int length)
{
    midi_song song;
    song.divisions = ticks_per_quarter;

    // Tempo is microseconds per quarter note, so 120 beats per minute gives 500000.
    uint32_t tempo = uint32_t(60000000 / beats_per_minute);
    // Time signature 4/4: the denominator is written as a power of two, then 24 MIDI clocks per
    // click and 8 thirty-seconds per quarter.
    std::vector<timed_message> conductor = {
        {0, 1, {0xff, 0x58, 0x04, 4, 2, 24, 8}},
        {0, 1, {0xff, 0x51, 0x03, uint8_t(tempo >> 16), uint8_t(tempo >> 8), uint8_t(tempo)}},
    };
    song.tracks.push_back(write_track(conductor, length));

    for (const instrument_part &part : parts) {
        // Only the low four bits of the channel fit in a status byte.
        uint8_t ch = uint8_t(part.channel & 15);
        std::vector<timed_message> track = {
            {0, 1, {uint8_t(0xb0 | ch), 7, uint8_t(part.volume)}},
            {0, 1, {uint8_t(0xb0 | ch), 10, uint8_t(part.pan)}},
        };
        // The drum channel plays no program change.
        if (part.channel != drum_channel) track.push_back({0, 1, {uint8_t(0xc0 | ch), uint8_t(part.program)}});
        for (const channel_event &e : part.events) {
            if (e.tick >= length) continue;
            if (e.kind == channel_event::CONTROLLER) {
                track.push_back({e.tick, 1, {uint8_t(0xb0 | ch), uint8_t(e.number), uint8_t(std::clamp(e.value, 0, 127))}});
            } else {
                // Bends are shifted from -8192..8191 to 0..16383 with 8192 as no bend, then sent
                // as the low seven bits followed by the high seven.
                int v = std::clamp(e.value + 8192, 0, 16383);
                track.push_back({e.tick, 1, {uint8_t(0xe0 | ch), uint8_t(v & 0x7f), uint8_t(v >> 7)}});
            }
        }
        for (const note &n : part.notes) {
            if (n.tick >= length) continue;
            // Notes starting at or after length are dropped and the rest are cut at length;
            // note-offs carry release velocity 64.
            int end = std::min(n.tick + n.length, length);
            track.push_back({n.tick, 2, {uint8_t(0x90 | ch), uint8_t(n.key), uint8_t(n.velocity)}});
            track.push_back({end, 0, {uint8_t(0x80 | ch), uint8_t(n.key), 64}});
        }
        song.tracks.push_back(write_track(track, length));
    }
    return song;
}
