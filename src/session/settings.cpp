// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/settings.h"

#include <atomic>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "files/folder_files.h"
#include "present/display_mode.h"
#include "present/sound.h"
#include "session/players.h"

namespace {

// Only the start of a settings file is read: a huge file, or a link to an
// endless one, must not hold up the start.
constexpr std::size_t SETTINGS_READ_LIMIT = 64 * 1024;

// The byte-order mark some editors put before the first line of a UTF-8 file.
constexpr char BYTE_ORDER_MARK[] = "\xEF\xBB\xBF";

// Not before the file was read, and not when it exists but could not be
// read: rewriting it then would replace the player's settings with the
// defaults. Read by the exit of a lost display from another thread.
std::atomic<bool> settings_may_be_rewritten{false};

// The text of kirr.ini as the settings stood when the main flow last looked,
// for the exit of a lost display: that runs in Xlib's thread while the main
// flow may be changing the settings themselves, so it reads only this copy,
// which the main flow replaces whole under the lock.
std::mutex snapshot_lock;
std::string snapshot_text;

// The settings file's text for the settings as they stand now.
std::string current_settings_text()
{
    return settings_text(midi_volume, digi_volume, computer_level, describe_window_setting().text,
                         last_peer_address.c_str(), puzzles_solved);
}

// The atoi rules (white space, optional sign, digits up to the first other
// character, no digits give 0), but a number too big for an int is held at
// the int's limit instead of overflowing.
int read_number(const char *text)
{
    while (std::isspace(static_cast<unsigned char>(*text))) ++text;
    bool negative = false;
    if (*text == '+' || *text == '-') negative = *text++ == '-';
    long long value = 0;
    while (std::isdigit(static_cast<unsigned char>(*text))) {
        value = value * 10 + (*text++ - '0');
        if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    if (value > INT_MAX) value = INT_MAX;
    if (value < INT_MIN) value = INT_MIN;
    return static_cast<int>(value);
}

// A volume as the options band can show and step it.
int volume_in_range(int volume)
{
    if (volume < LOWEST_VOLUME) return LOWEST_VOLUME;
    if (volume > LOUDEST_VOLUME) return LOUDEST_VOLUME;
    return volume;
}

// The text starts with this word, in any case, and the word ends there: no
// letter, digit or underscore follows it ("Window" but not "Wallpaper" or
// "Windows").
bool starts_with_word(const char *text, const char *word)
{
    std::size_t k = 0;
    for (; word[k]; ++k)
        if (std::tolower(static_cast<unsigned char>(text[k])) != word[k]) return false;
    unsigned char next = static_cast<unsigned char>(text[k]);
    return !std::isalnum(next) && next != '_';
}

// Hands each line of a settings file to `take`, from its first character
// that is not a blank (space or tab), past a byte-order mark before the
// first line. A line is read whole however long it is, so that the tail of
// a long comment is never taken for a setting.
template <typename Take>
void each_setting_line(FILE *file, Take take)
{
    char *line = nullptr;
    std::size_t capacity = 0;
    bool first = true;
    while (getline(&line, &capacity, file) != -1) {
        const char *p = line;
        if (first && std::strncmp(p, BYTE_ORDER_MARK, 3) == 0) p += 3;
        first = false;
        while (*p == ' ' || *p == '\t') ++p;
        take(p);
    }
    std::free(line);
}

}  // namespace

void read_settings_from(FILE *file, int &midi, int &digi, FILE *echo, int *computer)
{
    each_setting_line(file, [&](const char *p) {
        int *target;
        if (*p == 'M' || *p == 'm') {
            target = &midi;
            std::fputs("MIDI volume:", echo);
        } else if (*p == 'D' || *p == 'd') {
            target = &digi;
            std::fputs("DIGI volume:", echo);
        } else {
            // The computer's level: no echo, and any value that is not a
            // level gives level 0.
            const char *equals = starts_with_word(p, "computer") ? std::strchr(p, '=') : nullptr;
            if (computer && equals) *computer = valid_computer_level(read_number(equals + 1));
            return;
        }
        const char *equals = std::strchr(p, '=');
        if (!equals) return;
        *target = volume_in_range(read_number(equals + 1));
        std::fprintf(echo, " %d\n", *target);
    });
}

void read_window_setting_from(FILE *file)
{
    each_setting_line(file, [](const char *p) {
        const char *equals = starts_with_word(p, "window") ? std::strchr(p, '=') : nullptr;
        if (equals) take_window_setting(equals + 1);
    });
}

std::string last_peer_address;
int puzzles_solved = 0;

void read_puzzles_setting_from(FILE *file)
{
    each_setting_line(file, [](const char *p) {
        const char *equals = starts_with_word(p, "puzzles") ? std::strchr(p, '=') : nullptr;
        if (!equals) return;
        int solved = read_number(equals + 1);
        puzzles_solved = solved < 0 ? 0 : solved;
    });
}

void read_peer_setting_from(FILE *file)
{
    each_setting_line(file, [](const char *p) {
        const char *equals = starts_with_word(p, "peer") ? std::strchr(p, '=') : nullptr;
        if (!equals) return;
        const char *c = equals + 1;
        while (*c == ' ') ++c;
        std::string address;
        for (; *c && *c != '\n' && *c != '\r'; ++c)
            if (*c >= 0x20 && *c <= 0x7e && address.size() < MAX_PEER_ADDRESS_SIZE) address += *c;
        last_peer_address = address.substr(0, address.find_last_not_of(' ') + 1);
    });
}

void read_settings()
{
    midi_volume = DEFAULT_VOLUME;
    digi_volume = DEFAULT_VOLUME;
    computer_level = 0;
    puzzles_solved = 0;
    std::string text;
    file_reading found = read_regular_file(SETTINGS_FILE, SETTINGS_READ_LIMIT, text);
    FILE *file = text.empty() ? nullptr : fmemopen(text.data(), text.size(), "r");
    if (file) {
        read_settings_from(file, midi_volume, digi_volume, stdout, &computer_level);
        std::rewind(file);
        read_window_setting_from(file);
        std::rewind(file);
        read_peer_setting_from(file);
        std::rewind(file);
        read_puzzles_setting_from(file);
        std::fclose(file);
    }
    // The copy for the lost display's exit is there before it may be written.
    keep_settings_snapshot();
    settings_may_be_rewritten = found != FILE_UNREADABLE;
}

std::string settings_text(int midi, int digi, int computer, const char *window, const char *peer, int puzzles)
{
    std::string text = "; Automatically Generated file - Will be overwritten\n"
                       "\nMIDI = " + std::to_string(midi) + "\n"
                       "DIGI = " + std::to_string(digi) + "\n"
                       "; EOF";
    if (computer != 0) text += "\nComputer = " + std::to_string(computer);
    if (*window) text += std::string("\nWindow = ") + window;
    if (*peer) text += std::string("\nPeer = ") + peer;
    if (puzzles > 0) text += "\nPuzzles = " + std::to_string(puzzles);
    return text;
}

int save_settings_file(const char *path, int midi, int digi, int computer, const char *window, const char *peer,
                       int puzzles)
{
    std::string text = settings_text(midi, digi, computer, window, peer, puzzles);
    return replace_file(path, text.data(), text.size());
}

bool write_settings_file(const char *path, int midi, int digi, int computer, const char *window, const char *peer,
                         int puzzles)
{
    return save_settings_file(path, midi, digi, computer, window, peer, puzzles) == 0;
}

void keep_settings_snapshot()
{
    // Only the main flow calls this: what it published last is its own.
    static std::string published;
    std::string text = current_settings_text();
    if (text == published) return;
    published = text;
    std::lock_guard<std::mutex> hold(snapshot_lock);
    snapshot_text.swap(text);
}

namespace {

void write_settings_text(const std::string &text)
{
    constexpr const char *NOT_SAVED = "the settings were not saved";
    if (settings_may_be_rewritten) {
        int error = replace_file(SETTINGS_FILE, text.data(), text.size());
        report_unsaved(NOT_SAVED, SETTINGS_FILE, error);
        return;
    }
    // A kirr.ini that could not be read at start-up is kept as it is; the
    // player hears why when it still cannot be read. Settings never read
    // (an exit before start-up got that far) leave nothing to say.
    struct stat found;
    if (stat(SETTINGS_FILE, &found) != 0 || !S_ISREG(found.st_mode)) return;
    int fd = open(SETTINGS_FILE, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd >= 0)
        close(fd);
    else
        report_unsaved(NOT_SAVED, SETTINGS_FILE, errno);
}

}  // namespace

void write_settings() { write_settings_text(current_settings_text()); }

void write_settings_snapshot()
{
    std::string text;
    {
        std::lock_guard<std::mutex> hold(snapshot_lock);
        text = snapshot_text;
    }
    // No snapshot yet: the settings were never read, nothing may be written.
    if (text.empty() && settings_may_be_rewritten) return;
    write_settings_text(text);
}
