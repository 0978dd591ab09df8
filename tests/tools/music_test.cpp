// SPDX-License-Identifier: GPL-3.0-or-later
// The game's songs: well-formed MIDI that Allegro can loop cleanly, of the
// right length, played only on instruments the built patch set holds; and
// the composition kit they are written with.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "assets.h"
#include "music/composer.h"
#include "present/allegro.h"

namespace {

// ---- a small MIDI reader, independent of the writer ----

struct midi_message {
    long tick = 0;
    int status = 0;  // 0x80..0xef for channel messages, 0xff meta, 0xf0/0xf7 sysex
    int meta_type = -1;
    std::vector<uint8_t> data;
};

struct parsed_track {
    std::vector<midi_message> messages;
    long end_tick = 0;  // tick of the end-of-track event
};

// Walks one track's bytes; on any malformation records a failure and
// returns what it read so far.
parsed_track parse_track(const std::vector<uint8_t> &bytes)
{
    parsed_track track;
    size_t pos = 0;
    long tick = 0;
    int running = 0;
    auto read_number = [&](uint32_t &value) {
        value = 0;
        for (int i = 0; i < 4; i++) {
            if (pos >= bytes.size()) return false;
            uint8_t b = bytes[pos++];
            value = (value << 7) | (b & 0x7f);
            if (!(b & 0x80)) return true;
        }
        return false;
    };
    while (pos < bytes.size()) {
        uint32_t delta;
        if (!read_number(delta)) {
            ADD_FAILURE() << "bad delta time at byte " << pos;
            return track;
        }
        tick += long(delta);
        if (pos >= bytes.size()) {
            ADD_FAILURE() << "track ends after a delta time";
            return track;
        }
        midi_message m;
        m.tick = tick;
        uint8_t b = bytes[pos];
        if (b & 0x80) {
            m.status = b;
            pos++;
        } else if (running) {
            m.status = running;
        } else {
            ADD_FAILURE() << "data byte without status at byte " << pos;
            return track;
        }
        uint32_t length = 0;
        if (m.status == 0xff) {
            if (pos >= bytes.size()) {
                ADD_FAILURE() << "meta event without type";
                return track;
            }
            m.meta_type = bytes[pos++];
            if (!read_number(length)) {
                ADD_FAILURE() << "bad meta length";
                return track;
            }
        } else if (m.status == 0xf0 || m.status == 0xf7) {
            if (!read_number(length)) {
                ADD_FAILURE() << "bad sysex length";
                return track;
            }
        } else if (m.status >= 0x80 && m.status < 0xf0) {
            running = m.status;
            int kind = m.status & 0xf0;
            length = (kind == 0xc0 || kind == 0xd0) ? 1 : 2;
        } else {
            ADD_FAILURE() << "unexpected status " << m.status;
            return track;
        }
        if (pos + length > bytes.size()) {
            ADD_FAILURE() << "event runs past the end of the track";
            return track;
        }
        m.data.assign(bytes.begin() + long(pos), bytes.begin() + long(pos + length));
        pos += length;
        if (m.status < 0xf0) {
            for (uint8_t d : m.data) EXPECT_LT(d, 0x80) << "data byte with the top bit set";
        }
        track.messages.push_back(m);
        if (m.status == 0xff && m.meta_type == 0x2f) {
            track.end_tick = tick;
            EXPECT_EQ(pos, bytes.size()) << "bytes after the end-of-track event";
            return track;
        }
    }
    ADD_FAILURE() << "track without end-of-track event";
    return track;
}

struct song_case {
    const char *name;
    std::function<midi_song()> make;
    bool loops;
    double min_seconds, max_seconds;
    int object;  // in images.dat
};

const song_case songs[] = {
    {"menu", make_menu_music, true, 30, 60, 5},
    {"select", make_select_music, true, 15, 30, 18},
    {"match", make_match_music, true, 120, 180, 4},
    {"victory", make_victory_music, false, 4, 10, 6},
};

std::vector<parsed_track> parse_song(const midi_song &song)
{
    std::vector<parsed_track> tracks;
    for (const auto &bytes : song.tracks) tracks.push_back(parse_track(bytes));
    return tracks;
}

long song_end(const std::vector<parsed_track> &tracks)
{
    long end = 0;
    for (const parsed_track &t : tracks) end = std::max(end, t.end_tick);
    return end;
}

// Seconds from the start to `tick`, following the tempo events of track 0.
double seconds_at(const midi_song &song, const parsed_track &conductor, long tick)
{
    double seconds = 0, per_tick = 0.5 / song.divisions;  // 120 bpm until told otherwise
    long at = 0;
    for (const midi_message &m : conductor.messages) {
        if (m.tick >= tick) break;
        if (m.status == 0xff && m.meta_type == 0x51 && m.data.size() == 3) {
            seconds += (m.tick - at) * per_tick;
            at = m.tick;
            per_tick = ((m.data[0] << 16) | (m.data[1] << 8) | m.data[2]) / 1e6 / song.divisions;
        }
    }
    return seconds + (tick - at) * per_tick;
}

TEST(songs, are_well_formed_midi_with_tempo_in_the_first_track)
{
    for (const song_case &c : songs) {
        SCOPED_TRACE(c.name);
        midi_song song = c.make();
        EXPECT_GT(song.divisions, 0);
        EXPECT_LT(song.divisions, 0x8000);  // metrical time, not SMPTE
        ASSERT_GE(song.tracks.size(), 2u);
        ASSERT_LE(song.tracks.size(), 32u);  // Allegro's MIDI holds 32 tracks
        std::vector<parsed_track> tracks = parse_song(song);
        int tempos = 0;
        for (const midi_message &m : tracks[0].messages)
            if (m.status == 0xff && m.meta_type == 0x51) {
                EXPECT_EQ(m.data.size(), 3u);
                EXPECT_EQ(m.tick, 0);
                tempos++;
            }
        EXPECT_EQ(tempos, 1);
        for (size_t t = 1; t < tracks.size(); t++)
            for (const midi_message &m : tracks[t].messages)
                EXPECT_FALSE(m.status == 0xff && m.meta_type == 0x51) << "tempo outside the first track";
    }
}

TEST(songs, last_as_long_as_their_screens_need)
{
    for (const song_case &c : songs) {
        SCOPED_TRACE(c.name);
        midi_song song = c.make();
        std::vector<parsed_track> tracks = parse_song(song);
        ASSERT_FALSE(tracks.empty());
        double seconds = seconds_at(song, tracks[0], song_end(tracks));
        EXPECT_GE(seconds, c.min_seconds);
        EXPECT_LE(seconds, c.max_seconds);
    }
}

// Every note that starts also stops, on the same channel and key, no key is
// struck again while it still sounds, and nothing sounds past the end.
TEST(songs, release_every_note_before_the_end)
{
    for (const song_case &c : songs) {
        SCOPED_TRACE(c.name);
        std::vector<parsed_track> tracks = parse_song(c.make());
        long end = song_end(tracks);
        int notes = 0;
        for (const parsed_track &t : tracks) {
            std::map<int, long> sounding;  // channel * 128 + key -> start tick
            for (const midi_message &m : t.messages) {
                int kind = m.status & 0xf0;
                if (m.status >= 0xf0 || (kind != 0x80 && kind != 0x90)) continue;
                int id = (m.status & 15) * 128 + m.data[0];
                if (kind == 0x90 && m.data[1] > 0) {
                    EXPECT_EQ(sounding.count(id), 0u) << "key " << m.data[0] << " struck again at " << m.tick;
                    sounding[id] = m.tick;
                    notes++;
                } else {
                    EXPECT_EQ(sounding.count(id), 1u) << "key " << m.data[0] << " released unplayed at " << m.tick;
                    sounding.erase(id);
                }
                EXPECT_LE(m.tick, end);
            }
            for (const auto &s : sounding)
                ADD_FAILURE() << "key " << s.first % 128 << " from tick " << s.second << " never released";
        }
        EXPECT_GT(notes, 8);
    }
}

// Allegro loops a song from the end of its longest track: every track must
// end exactly there, on a bar line.
TEST(songs, that_loop_end_every_track_on_the_same_bar_line)
{
    for (const song_case &c : songs) {
        if (!c.loops) continue;
        SCOPED_TRACE(c.name);
        midi_song song = c.make();
        std::vector<parsed_track> tracks = parse_song(song);
        long end = song_end(tracks);
        for (const parsed_track &t : tracks) EXPECT_EQ(t.end_tick, end);
        int beats = 4, unit = 4;
        for (const midi_message &m : tracks[0].messages)
            if (m.status == 0xff && m.meta_type == 0x58 && m.data.size() == 4) {
                beats = m.data[0];
                unit = 1 << m.data[1];
            }
        long bar = long(song.divisions) * 4 * beats / unit;
        EXPECT_EQ(end % bar, 0) << "ends " << end % bar << " ticks into a bar";
        // The first bar has something on it, or the loop would stutter.
        bool starts = false;
        for (const parsed_track &t : tracks)
            for (const midi_message &m : t.messages)
                if ((m.status & 0xf0) == 0x90 && m.status < 0xf0 && m.data[1] > 0 && m.tick == 0) starts = true;
        EXPECT_TRUE(starts) << "nothing plays on the first beat";
    }
}

// ---- what the songs are like ----

struct heard_note {
    long tick = 0, end = 0;
    int channel = 0, key = 0, velocity = 0;
};

// Every note of the song with its start, end, channel, key and velocity.
std::vector<heard_note> song_notes(const midi_song &song)
{
    std::vector<heard_note> notes;
    for (const parsed_track &t : parse_song(song)) {
        std::map<int, size_t> sounding;
        for (const midi_message &m : t.messages) {
            int kind = m.status & 0xf0;
            if (m.status >= 0xf0 || (kind != 0x80 && kind != 0x90)) continue;
            int id = (m.status & 15) * 128 + m.data[0];
            if (kind == 0x90 && m.data[1] > 0) {
                sounding[id] = notes.size();
                notes.push_back({m.tick, m.tick, m.status & 15, m.data[0], m.data[1]});
            } else if (sounding.count(id)) {
                notes[sounding[id]].end = m.tick;
                sounding.erase(id);
            }
        }
    }
    return notes;
}

// The lowest key struck in each bar on a pitched channel: the bass line.
std::vector<int> bass_by_bar(const std::vector<heard_note> &notes, long bar_ticks, long end)
{
    std::vector<int> lowest(size_t(end / bar_ticks), 128);
    for (const heard_note &n : notes) {
        size_t bar = size_t(n.tick / bar_ticks);
        if (n.channel != drum_channel && bar < lowest.size()) lowest[bar] = std::min(lowest[bar], n.key);
    }
    return lowest;
}

// The match song is the one heard longest: a tune from the first bar,
// several different 8-bar stretches rather than one loop, a stretch that
// comes back lifted by one or two semitones, and a brawler's tempo.
TEST(songs, match_song_has_a_tune_at_once_sections_and_a_key_lift)
{
    midi_song song = make_match_music();
    std::vector<parsed_track> tracks = parse_song(song);
    std::vector<heard_note> notes = song_notes(song);
    long bar = 4L * song.divisions, end = song_end(tracks);

    bool tune_at_once = false;
    for (const heard_note &n : notes)
        if (n.channel != drum_channel && n.tick < bar && n.key >= note_key("C5")) tune_at_once = true;
    EXPECT_TRUE(tune_at_once) << "no tune in the first bar";

    std::vector<int> bass = bass_by_bar(notes, bar, end);
    std::vector<std::vector<int>> stretches;
    for (size_t first = 0; first + 8 <= bass.size(); first += 8)
        stretches.emplace_back(bass.begin() + long(first), bass.begin() + long(first) + 8);
    std::set<std::vector<int>> different(stretches.begin(), stretches.end());
    EXPECT_GE(different.size(), 3u) << "the same bass line over and over";

    bool lifted = false;
    for (size_t i = 0; i < stretches.size(); i++)
        for (size_t j = i + 1; j < stretches.size(); j++)
            for (int step : {1, 2}) {
                std::vector<int> up = stretches[i];
                for (int &k : up) k += step;
                if (up == stretches[j]) lifted = true;
            }
    EXPECT_TRUE(lifted) << "no stretch comes back in a higher key";

    double seconds_per_bar = seconds_at(song, tracks[0], bar);
    EXPECT_LE(seconds_per_bar, 4 * 60.0 / 126) << "slower than 126 beats a minute";
}

// The onsets of one channel in each bar, as sixteenth positions: the bar's
// rhythm on that channel.
std::vector<std::set<long>> rhythm_by_bar(const std::vector<heard_note> &notes, int channel, long bar_ticks,
                                          long end)
{
    std::vector<std::set<long>> rhythm(size_t(end / bar_ticks));
    for (const heard_note &n : notes)
        if (n.channel == channel && size_t(n.tick / bar_ticks) < rhythm.size())
            rhythm[size_t(n.tick / bar_ticks)].insert((n.tick % bar_ticks) * 16 / bar_ticks);
    return rhythm;
}

// The menu song: one channel breaks the chords into arpeggios that can be
// heard (single keys one after another, at a fair velocity, in most bars),
// and the arpeggio and the bass change their rhythm over the piece.
TEST(songs, menu_song_has_an_audible_arpeggio_and_varied_rhythms)
{
    midi_song song = make_menu_music();
    std::vector<heard_note> notes = song_notes(song);
    long bar = 4L * song.divisions, end = song_end(parse_song(song));
    size_t bars = size_t(end / bar);

    int best_channel = -1;
    size_t best_bars = 0;
    for (int channel = 0; channel < 16; channel++) {
        if (channel == drum_channel) continue;
        size_t arpeggio_bars = 0;
        for (size_t b = 0; b < bars; b++) {
            std::map<long, int> struck;  // tick -> keys struck at once
            std::set<int> keys;
            int velocity = 0, count = 0;
            for (const heard_note &n : notes)
                if (n.channel == channel && size_t(n.tick / bar) == b) {
                    struck[n.tick]++;
                    keys.insert(n.key);
                    velocity += n.velocity;
                    count++;
                }
            bool single = std::all_of(struck.begin(), struck.end(), [](const auto &s) { return s.second == 1; });
            if (count >= 4 && single && keys.size() >= 3 && velocity / count >= 60) arpeggio_bars++;
        }
        if (arpeggio_bars > best_bars) best_bars = arpeggio_bars, best_channel = channel;
    }
    ASSERT_GE(best_channel, 0) << "no arpeggio";
    EXPECT_GE(best_bars * 4, bars * 3) << "the arpeggio plays in fewer than three bars of four";

    std::vector<std::set<long>> arpeggio = rhythm_by_bar(notes, best_channel, bar, end);
    EXPECT_GE(std::set<std::set<long>>(arpeggio.begin(), arpeggio.end()).size(), 3u) << "the arpeggio keeps one rhythm";
    // The bass is the part with the lowest notes.
    int bass_channel = 0, lowest = 128;
    for (const heard_note &n : notes)
        if (n.channel != drum_channel && n.key < lowest) lowest = n.key, bass_channel = n.channel;
    std::vector<std::set<long>> bass = rhythm_by_bar(notes, bass_channel, bar, end);
    EXPECT_GE(std::set<std::set<long>>(bass.begin(), bass.end()).size(), 3u) << "the bass keeps one rhythm";
}

// The select song breathes: somewhere after its opening, a stretch of bars
// where no more than half of the pitched parts play (a breakdown), and the
// drums hit much harder in the loudest four bars than in the softest.
TEST(songs, select_song_has_a_breakdown_and_dynamics)
{
    midi_song song = make_select_music();
    std::vector<heard_note> notes = song_notes(song);
    long bar = 4L * song.divisions, end = song_end(parse_song(song));
    size_t bars = size_t(end / bar);

    std::vector<std::set<int>> playing(bars);
    std::vector<double> drum_velocity(bars, 0);
    std::vector<int> drum_hits(bars, 0);
    std::set<int> pitched;
    for (const heard_note &n : notes) {
        size_t b = size_t(n.tick / bar);
        if (b >= bars) continue;
        if (n.channel == drum_channel) {
            drum_velocity[b] += n.velocity;
            drum_hits[b]++;
        } else {
            playing[b].insert(n.channel);
            pitched.insert(n.channel);
        }
    }
    bool breakdown = false;
    for (size_t b = 4; b + 1 < bars; b++)
        if (playing[b].size() * 2 <= pitched.size() && playing[b + 1].size() * 2 <= pitched.size()) breakdown = true;
    EXPECT_TRUE(breakdown) << "every part plays all the way through";

    std::vector<double> block;
    for (size_t b = 0; b + 4 <= bars; b += 2) {
        double sum = 0;
        int hits = 0;
        for (size_t k = b; k < b + 4; k++) sum += drum_velocity[k], hits += drum_hits[k];
        if (hits) block.push_back(sum / hits);
    }
    ASSERT_FALSE(block.empty());
    auto range = std::minmax_element(block.begin(), block.end());
    EXPECT_GE(*range.second - *range.first, 12.0) << "one flat level throughout";
}

// The program each channel plays: its first program change.
std::map<int, int> channel_programs(const midi_song &song)
{
    std::map<int, int> programs;
    for (const parsed_track &t : parse_song(song))
        for (const midi_message &m : t.messages)
            if ((m.status & 0xf0) == 0xc0 && m.status < 0xf0 && !programs.count(m.status & 15))
                programs[m.status & 15] = m.data[0];
    return programs;
}

// The channel that carries the tune between two bars: the one striking the
// most notes from A4 up.
int tune_channel(const std::vector<heard_note> &notes, long from, long to)
{
    std::map<int, int> count;
    for (const heard_note &n : notes)
        if (n.channel != drum_channel && n.tick >= from && n.tick < to && n.key >= note_key("A4")) count[n.channel]++;
    int best = -1, most = 0;
    for (auto &c : count)
        if (c.second > most) most = c.second, best = c.first;
    return best;
}

// Programs of freepats whose notes swell in over 50 ms or more: brass
// section, strings, charang, pads, choir, horn. A run of sixteenths on
// one of them smears into a blur.
const std::set<int> slow_attack_programs = {gm_brass, gm_strings, gm_charang, gm_halo_pad, gm_voice_oohs,
                                            gm_french_horn};

// The select song's tune runs in sixteenths: it must speak at once.
TEST(songs, select_song_tune_is_on_a_fast_attack_instrument)
{
    midi_song song = make_select_music();
    std::vector<heard_note> notes = song_notes(song);
    long bar = 4L * song.divisions;
    int channel = tune_channel(notes, 0, 8 * bar);
    ASSERT_GE(channel, 0);
    bool sixteenths = false;
    for (const heard_note &n : notes)
        if (n.channel == channel && n.end - n.tick <= song.divisions / 4) sixteenths = true;
    EXPECT_TRUE(sixteenths) << "the tune has no sixteenths to smear";
    EXPECT_EQ(slow_attack_programs.count(channel_programs(song)[channel]), 0u)
        << "program " << channel_programs(song)[channel];
}

// The match song: the tune passes between instruments from section to
// section, and the band plays the form: the verse held back under the
// chorus, the chorus lifted into the new key louder than the first one.
TEST(songs, match_song_lead_changes_instrument_and_loudness_follows_the_form)
{
    midi_song song = make_match_music();
    std::vector<heard_note> notes = song_notes(song);
    std::map<int, int> programs = channel_programs(song);
    long bar = 4L * song.divisions;
    // The hook, verse, chorus, lifted chorus and turnaround.
    const int sections[][2] = {{0, 8}, {8, 24}, {24, 40}, {48, 64}, {72, 80}};
    std::set<int> lead_programs;
    for (auto &s : sections) {
        int channel = tune_channel(notes, s[0] * bar, s[1] * bar);
        ASSERT_GE(channel, 0) << "no tune in bars " << s[0] << "-" << s[1];
        lead_programs.insert(programs[channel]);
    }
    EXPECT_GE(lead_programs.size(), 3u) << "the lead keeps one instrument";

    auto mean_velocity = [&](int from, int to) {
        double sum = 0;
        int count = 0;
        for (const heard_note &n : notes)
            if (n.tick >= from * bar && n.tick < to * bar) sum += n.velocity, count++;
        return count ? sum / count : 0.0;
    };
    double verse = mean_velocity(8, 24), chorus = mean_velocity(24, 40), lifted = mean_velocity(48, 64);
    EXPECT_GT(chorus, verse + 8) << "the verse is not held back";
    EXPECT_GT(lifted, chorus + 6) << "the key lift does not lift";
}

// The victory fanfare ends on a chord of three or more keys held for two
// seconds or more, under a cymbal roll that swells: many strokes, the last
// ones far harder than the first.
TEST(songs, victory_holds_its_last_chord_over_a_cymbal_swell)
{
    midi_song song = make_victory_music();
    std::vector<parsed_track> tracks = parse_song(song);
    std::vector<heard_note> notes = song_notes(song);
    long end = song_end(tracks);

    // The longest chord of the song: keys struck together, held as long as
    // the third longest of them lasts. It must reach into the last second.
    std::map<long, std::vector<long>> ends_by_start;
    for (const heard_note &n : notes)
        if (n.channel != drum_channel) ends_by_start[n.tick].push_back(n.end);
    long chord_start = -1, chord_end = -1;
    for (auto &c : ends_by_start) {
        if (c.second.size() < 3) continue;
        std::sort(c.second.rbegin(), c.second.rend());
        if (c.second[2] - c.first > chord_end - chord_start) chord_start = c.first, chord_end = c.second[2];
    }
    ASSERT_GE(chord_start, 0) << "no chord";
    double song_seconds = seconds_at(song, tracks[0], end);
    EXPECT_GE(seconds_at(song, tracks[0], chord_end) - seconds_at(song, tracks[0], chord_start), 2.0);
    EXPECT_GE(seconds_at(song, tracks[0], chord_end), song_seconds - 1.0) << "the long chord is not the last";

    const std::set<int> cymbals = {drum_crash, drum_ride, 52, drum_splash, drum_crash_2, 59};
    std::vector<int> strokes;
    for (const heard_note &n : notes)
        if (n.channel == drum_channel && cymbals.count(n.key) && n.tick > chord_start && n.tick < chord_end)
            strokes.push_back(n.velocity);
    ASSERT_GE(strokes.size(), 8u) << "no cymbal roll under the held chord";
    size_t quarter = strokes.size() / 4;
    double first = 0, last = 0;
    for (size_t i = 0; i < quarter; i++) first += strokes[i], last += strokes[strokes.size() - 1 - i];
    EXPECT_GE((last - first) / double(quarter), 30.0) << "the roll does not swell";
}

// ---- the patch set ----

struct patch_index {
    std::map<int, std::string> programs;  // from 1, as the Gravis index counts
    std::map<int, std::string> drums;     // by key
    std::set<std::string> patch_objects;  // names of the PAT objects held
};

// Reads patches.dat (beside the game, the tests' working folder): its
// Gravis index and the names of the patches it holds.
patch_index read_patch_set()
{
    patch_index index;
    DATAFILE *data = load_datafile("patches.dat");
    if (!data) {
        ADD_FAILURE() << "cannot load patches.dat";
        return index;
    }
    std::string cfg;
    for (DATAFILE *d = data; d->type != DAT_END; d++) {
        std::string name = get_datafile_property(d, DAT_NAME);
        if (name == "default_cfg") cfg.assign(static_cast<const char *>(d->dat), size_t(d->size));
        else if (d->type == DAT_ID('P', 'A', 'T', ' ')) index.patch_objects.insert(name);
    }
    unload_datafile(data);
    EXPECT_FALSE(cfg.empty()) << "patches.dat has no default_cfg";
    std::istringstream lines(cfg);
    std::string line;
    bool drums = false;
    while (std::getline(lines, line)) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string first, second;
        if (!(words >> first)) continue;
        words >> second;
        if (first == "end_multipatch") drums = false;
        else if (first == "129" && second == "begin_multipatch") drums = true;
        else if (!second.empty() && std::isdigit(static_cast<unsigned char>(first[0])))
            (drums ? index.drums : index.programs)[std::stoi(first)] = second;
    }
    return index;
}

// The programs (from 0) and drum keys a song strikes notes with.
void find_instruments(const midi_song &song, std::set<int> &used_programs, std::set<int> &used_drums)
{
    for (const parsed_track &t : parse_song(song)) {
        int program[16] = {};
        for (const midi_message &m : t.messages) {
            if (m.status >= 0xf0) continue;
            int channel = m.status & 15, kind = m.status & 0xf0;
            if (kind == 0xc0) program[channel] = m.data[0];
            if (kind == 0x90 && m.data[1] > 0) {
                if (channel == 9) used_drums.insert(m.data[0]);
                else used_programs.insert(program[channel]);
            }
        }
    }
}

TEST(songs, play_only_instruments_and_drums_the_patch_set_holds)
{
    patch_index index = read_patch_set();
    ASSERT_FALSE(index.programs.empty());
    ASSERT_FALSE(index.drums.empty());
    for (const song_case &c : songs) {
        SCOPED_TRACE(c.name);
        std::set<int> used_programs, used_drums;
        find_instruments(c.make(), used_programs, used_drums);
        for (int p : used_programs) {
            SCOPED_TRACE("program " + std::to_string(p));
            ASSERT_EQ(index.programs.count(p + 1), 1u) << "not in the patch index";
            EXPECT_EQ(index.patch_objects.count(index.programs[p + 1]), 1u) << index.programs[p + 1] << " not held";
        }
        for (int k : used_drums) {
            SCOPED_TRACE("drum " + std::to_string(k));
            ASSERT_EQ(index.drums.count(k), 1u) << "not in the patch index";
            EXPECT_EQ(index.patch_objects.count(index.drums[k]), 1u) << index.drums[k] << " not held";
        }
    }
}

// The Gravis index counts programs from 1: piano, program 0 in a MIDI file,
// is entry 1, and the freepats file names carry the program from 0.
TEST(patch_set, index_counts_programs_from_one_and_lists_the_drum_kit)
{
    patch_index index = read_patch_set();
    for (const auto &p : index.programs) {
        std::string file = p.second.substr(p.second.find_last_of('/') + 1);
        EXPECT_EQ(std::stoi(file.substr(0, 3)) + 1, p.first) << p.second;
    }
    for (const auto &d : index.drums) {
        std::string file = d.second.substr(d.second.find_last_of('/') + 1);
        EXPECT_EQ(std::stoi(file.substr(0, 3)), d.first) << d.second;
    }
    EXPECT_EQ(index.drums.count(drum_kick), 1u);
}

// Nothing rides along that no song plays (the patch set is megabytes).
TEST(patch_set, holds_only_what_the_songs_play)
{
    patch_index index = read_patch_set();
    std::set<int> used_programs, used_drums;
    for (const song_case &c : songs) find_instruments(c.make(), used_programs, used_drums);
    std::set<int> indexed_programs, indexed_drums;
    std::set<std::string> indexed_files;
    for (const auto &p : index.programs) {
        indexed_programs.insert(p.first - 1);
        indexed_files.insert(p.second);
    }
    for (const auto &d : index.drums) {
        indexed_drums.insert(d.first);
        indexed_files.insert(d.second);
    }
    EXPECT_EQ(indexed_programs, used_programs);
    EXPECT_EQ(indexed_drums, used_drums);
    EXPECT_EQ(index.patch_objects, indexed_files);
}

// ---- the songs as the game loads them ----

TEST(songs, are_in_images_dat_at_their_catalogue_places)
{
    DATAFILE *data = load_datafile("images.dat");
    ASSERT_NE(data, nullptr);
    int count = 0;
    while (data[count].type != DAT_END) count++;
    for (const song_case &c : songs) {
        SCOPED_TRACE(c.name);
        ASSERT_LT(c.object, count);
        ASSERT_EQ(data[c.object].type, DAT_MIDI);
        const MIDI *midi = static_cast<const MIDI *>(data[c.object].dat);
        midi_song song = c.make();
        EXPECT_EQ(midi->divisions, song.divisions);
        for (int t = 0; t < MIDI_TRACKS; t++) {
            std::vector<uint8_t> held;
            if (midi->track[t].data) held.assign(midi->track[t].data, midi->track[t].data + midi->track[t].len);
            std::vector<uint8_t> made = size_t(t) < song.tracks.size() ? song.tracks[size_t(t)] : std::vector<uint8_t>();
            EXPECT_EQ(held, made) << "track " << t;
        }
    }
    unload_datafile(data);
}

// ---- the composition kit ----

TEST(composer, names_notes_by_letter_accidental_and_octave)
{
    const struct {
        const char *name;
        int key;
    } cases[] = {{"C4", 60}, {"A4", 69}, {"C#4", 61}, {"Db4", 61}, {"Bb3", 58}, {"B3", 59},
                 {"E2", 40}, {"F#5", 78}, {"C-1", 0}, {"G9", 127}, {"Cb4", 59}};
    for (const auto &c : cases) EXPECT_EQ(note_key(c.name), c.key) << c.name;
}

TEST(composer, builds_chords_from_names_above_a_low_key)
{
    const struct {
        const char *name;
        int low;
        std::vector<int> keys;
    } cases[] = {
        {"C", 60, {60, 64, 67}},        {"Am", 57, {57, 60, 64}},       {"Am", 58, {69, 72, 76}},
        {"G7", 55, {55, 59, 62, 65}},   {"Fmaj7", 53, {53, 57, 60, 64}}, {"Dm7", 50, {50, 53, 57, 60}},
        {"Esus4", 52, {52, 57, 59}},    {"Bdim", 59, {59, 62, 65}},     {"F#m", 54, {54, 57, 61}},
        {"C/E", 48, {48, 52, 55}},
    };
    for (const auto &c : cases) EXPECT_EQ(chord_keys(c.name, c.low), c.keys) << c.name << " from " << c.low;
}

// Compares a part's notes, in order, with {tick, length, key, velocity}.
void expect_notes(const instrument_part &part, const std::vector<note> &expected)
{
    ASSERT_EQ(part.notes.size(), expected.size());
    for (size_t i = 0; i < expected.size(); i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(part.notes[i].tick, expected[i].tick);
        EXPECT_EQ(part.notes[i].length, expected[i].length);
        EXPECT_EQ(part.notes[i].key, expected[i].key);
        EXPECT_EQ(part.notes[i].velocity, expected[i].velocity);
    }
}

TEST(composer, reads_step_patterns_with_holds_rests_and_accents)
{
    instrument_part part = make_part(0, 0);
    int end = add_pattern(part, 1000, {40}, "x--. X.o| -", 80, 2);
    EXPECT_EQ(end, 1000 + 2 * 8 * ticks_per_step);
    expect_notes(part, {
        {1000, 3 * ticks_per_step, 40, 80},
        {1000 + 4 * ticks_per_step, ticks_per_step, 40, 100},
        {1000 + 6 * ticks_per_step, 2 * ticks_per_step, 40, 48},
        {1000 + 8 * ticks_per_step, 3 * ticks_per_step, 40, 80},
        {1000 + 12 * ticks_per_step, ticks_per_step, 40, 100},
        {1000 + 14 * ticks_per_step, 2 * ticks_per_step, 40, 48},
    });
}

TEST(composer, breaks_chords_into_single_keys_in_the_given_order)
{
    instrument_part part = make_part(0, 0);
    int end = add_arpeggio(part, 96, {60, 64, 67}, {0, 2, 1}, "x-x. |o.x-", 80);
    EXPECT_EQ(end, 96 + 8 * ticks_per_step);
    expect_notes(part, {
        {96, 2 * ticks_per_step, 60, 80},
        {96 + 2 * ticks_per_step, ticks_per_step, 67, 80},
        {96 + 4 * ticks_per_step, ticks_per_step, 64, 48},
        {96 + 6 * ticks_per_step, 2 * ticks_per_step, 60, 80},  // the order starts over
    });
    EXPECT_THROW(add_arpeggio(part, 0, {60}, {0}, "x.q.", 80), std::invalid_argument);
}

TEST(composer, reads_melody_lines_with_lengths_rests_and_transposition)
{
    instrument_part part = make_part(0, 0);
    int end = add_melody(part, 0, "C5:4 r:2 E5 | G5:8>", 90, -12);
    EXPECT_EQ(end, 16 * ticks_per_step);
    ASSERT_EQ(part.notes.size(), 3u);
    EXPECT_EQ(part.notes[0].key, 60);
    EXPECT_EQ(part.notes[1].key, 64);
    EXPECT_EQ(part.notes[1].tick, 6 * ticks_per_step);
    EXPECT_EQ(part.notes[2].key, 67);
    EXPECT_EQ(part.notes[2].tick, 8 * ticks_per_step);
    EXPECT_GT(part.notes[2].velocity, part.notes[0].velocity);
    for (const note &n : part.notes) EXPECT_LE(n.length, 8 * ticks_per_step);
}

TEST(composer, varies_velocities_within_bounds_the_same_way_each_time)
{
    instrument_part part = make_part(9, 0);
    add_pattern(part, 0, {42}, "xxxx xxxx xxxx xxxx", 64, 4);
    add_note(part, 0, 1, 36, 126);
    add_note(part, 0, 1, 38, 2);
    instrument_part again = part, other = part;
    vary_velocities(part, 8, 7);
    vary_velocities(again, 8, 7);
    vary_velocities(other, 8, 8);
    std::set<int> seen;
    for (size_t i = 0; i < part.notes.size(); i++) {
        EXPECT_EQ(part.notes[i].velocity, again.notes[i].velocity);
        EXPECT_GE(part.notes[i].velocity, 1);
        EXPECT_LE(part.notes[i].velocity, 127);
        if (part.notes[i].key == 42) {
            EXPECT_LE(std::abs(part.notes[i].velocity - 64), 8);
            seen.insert(part.notes[i].velocity);
        }
    }
    EXPECT_GE(seen.size(), 8u) << "hardly varied";
    bool differs = false;
    for (size_t i = 0; i < part.notes.size(); i++) differs |= part.notes[i].velocity != other.notes[i].velocity;
    EXPECT_TRUE(differs) << "the seed changes nothing";
}

// A typing slip in a song must stop the build, not turn into wrong notes.
TEST(composer, rejects_notation_it_cannot_read)
{
    instrument_part part = make_part(0, 0);
    const std::vector<std::function<void()>> slips = {
        [] { note_key("H4"); },
        [] { note_key("C"); },
        [] { note_key(""); },
        [] { chord_keys("Cm9", 60); },
        [] { chord_keys("m7", 60); },
        [&] { add_pattern(part, 0, {36}, "x.q.", 90); },
        [&] { add_melody(part, 0, "C5:2 Q5:2", 90); },
        [&] { add_melody(part, 0, "C5:two", 90); },
    };
    for (size_t i = 0; i < slips.size(); i++) EXPECT_THROW(slips[i](), std::invalid_argument) << "slip " << i;
}

// A note that would ring past the song's end is cut at the end.
TEST(composer, cuts_notes_at_the_song_end)
{
    instrument_part part = make_part(2, gm_strings);
    add_note(part, ticks_per_bar - ticks_per_step, ticks_per_bar, 60, 100);
    add_note(part, ticks_per_bar, ticks_per_step, 62, 100);  // starts at the end: dropped
    midi_song song = make_song(100, {part}, ticks_per_bar);
    std::vector<parsed_track> tracks = parse_song(song);
    ASSERT_EQ(tracks.size(), 2u);
    std::vector<std::pair<long, int>> notes;  // tick, key (negative for release)
    for (const midi_message &m : tracks[1].messages) {
        if ((m.status & 0xf0) == 0x90) notes.push_back({m.tick, m.data[0]});
        if ((m.status & 0xf0) == 0x80) notes.push_back({m.tick, -m.data[0]});
    }
    std::vector<std::pair<long, int>> expected = {{ticks_per_bar - ticks_per_step, 60}, {ticks_per_bar, -60}};
    EXPECT_EQ(notes, expected);
    EXPECT_EQ(tracks[1].end_tick, ticks_per_bar);
    EXPECT_NEAR(seconds_at(song, tracks[0], ticks_per_bar), 2.4, 1e-6);
}

}  // namespace
