// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/settings.h"

#include <atomic>
#include <cctype>
#include <climits>
#include <cstring>
#include <string>

#include "present/folder_files.h"
#include "present/display_mode.h"
#include "present/sound.h"
#include "session/players.h"

namespace {

constexpr int LINE_BUFFER_SIZE = 80;

// Only the start of a settings file is read: a huge file, or a link to an
// endless one, must not hold up the start.
constexpr std::size_t SETTINGS_READ_LIMIT = 64 * 1024;

// Not before the file was read, and not when it exists but could not be
// read: rewriting it then would replace the player's settings with the
// defaults. Read by the exit of a lost display from another thread.
std::atomic<bool> settings_may_be_rewritten{false};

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

// "Computer" in any case at the start of the text.
bool names_computer(const char *text)
{
    static const char word[] = "computer";
    for (int k = 0; word[k]; ++k)
        if (std::tolower(static_cast<unsigned char>(text[k])) != word[k]) return false;
    return true;
}

// Hands each line of a settings file to `take`, from its first character
// that is not a space. Lines are read in pieces of at most 79 characters,
// each piece taken as a line of its own.
template <typename Take>
void each_setting_line(FILE *file, Take take)
{
    char line[LINE_BUFFER_SIZE];
    while (std::fgets(line, sizeof line, file)) {
        const char *p = line;
        while (*p == ' ') ++p;
        take(p);
    }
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
            const char *equals = names_computer(p) ? std::strchr(p, '=') : nullptr;
            if (computer && equals) *computer = valid_computer_level(read_number(equals + 1));
            return;
        }
        const char *equals = std::strchr(p, '=');
        if (!equals) return;
        *target = read_number(equals + 1);
        std::fprintf(echo, " %d\n", *target);
    });
}

void read_window_setting_from(FILE *file)
{
    each_setting_line(file, [](const char *p) {
        const char *equals = *p == 'W' || *p == 'w' ? std::strchr(p, '=') : nullptr;
        if (equals) take_window_setting(equals + 1);
    });
}

std::string last_peer_address;

void read_peer_setting_from(FILE *file)
{
    each_setting_line(file, [](const char *p) {
        const char *equals = *p == 'P' || *p == 'p' ? std::strchr(p, '=') : nullptr;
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
    std::string text;
    file_reading found = read_regular_file(SETTINGS_FILE, SETTINGS_READ_LIMIT, text);
    settings_may_be_rewritten = found != FILE_UNREADABLE;
    if (text.empty()) return;
    FILE *file = fmemopen(text.data(), text.size(), "r");
    if (!file) return;
    read_settings_from(file, midi_volume, digi_volume, stdout, &computer_level);
    std::rewind(file);
    read_window_setting_from(file);
    std::rewind(file);
    read_peer_setting_from(file);
    std::fclose(file);
}

std::string settings_text(int midi, int digi, int computer, const char *window, const char *peer)
{
    std::string text = "; Automatically Generated file - Will be overwritten\n"
                       "\nMIDI = " + std::to_string(midi) + "\n"
                       "DIGI = " + std::to_string(digi) + "\n"
                       "; EOF";
    if (computer != 0) text += "\nComputer = " + std::to_string(computer);
    if (*window) text += std::string("\nWindow = ") + window;
    if (*peer) text += std::string("\nPeer = ") + peer;
    return text;
}

bool write_settings_file(const char *path, int midi, int digi, int computer, const char *window, const char *peer)
{
    std::string text = settings_text(midi, digi, computer, window, peer);
    return replace_file(path, text.data(), text.size());
}

void write_settings()
{
    if (settings_may_be_rewritten)
        write_settings_file(SETTINGS_FILE, midi_volume, digi_volume, computer_level, describe_window_setting().text,
                            last_peer_address.c_str());
}
