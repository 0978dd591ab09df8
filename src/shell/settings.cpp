/*
 * Reads and writes kirr.ini. read_settings sets both volumes to their defaults, then reads an
 * existing file in two passes: one for the M and D lines, echoed to standard output, and one for
 * the Window line, handed to take_window_setting. write_settings_file builds the new file beside
 * the old one under a name holding the process id, flushes and syncs it, and renames it over the
 * old one. Any failing step deletes the temporary file and returns false. write_settings passes
 * the current volumes and window text and drops the result.
 */
#include "shell/settings.h"

#include <cctype>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "present/display_mode.h"
#include "present/sound.h"

namespace {

// A line longer than 79 characters is read in several pieces, and each piece is tested as a line
// of its own.
constexpr int LINE_BUFFER_SIZE = 80;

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
        // The value is capped at INT_MAX + 1 so long runs of digits cannot overflow and
        // "-2147483648" still gives INT_MIN. For example, "99999999999" gives INT_MAX, and with a
        // minus sign it gives INT_MIN.
        if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    if (value > INT_MAX) value = INT_MAX;
    if (value < INT_MIN) value = INT_MIN;
    return static_cast<int>(value);
}

}  // namespace

void read_settings_from(FILE *file, int &midi, int &digi, FILE *echo)
{
    char line[LINE_BUFFER_SIZE];
    while (std::fgets(line, sizeof line, file)) {
        const char *p = line;
        while (*p == ' ') ++p;
        int *target;
        if (*p == 'M' || *p == 'm') {
            target = &midi;
            std::fputs("MIDI volume:", echo);
        } else if (*p == 'D' || *p == 'd') {
            target = &digi;
            std::fputs("DIGI volume:", echo);
        } else {
            continue;
        }
        const char *equals = std::strchr(p, '=');
        if (!equals) continue;
        *target = read_number(equals + 1);
        // Only the first letter is checked, so "music=  -7x" sets midi to -7 and echoes "MIDI
        // volume: -7".
        std::fprintf(echo, " %d\n", *target);
    }
}

void read_window_setting_from(FILE *file)
{
    char line[LINE_BUFFER_SIZE];
    while (std::fgets(line, sizeof line, file)) {
        const char *p = line;
        while (*p == ' ') ++p;
        if (*p != 'W' && *p != 'w') continue;
        const char *equals = std::strchr(p, '=');
        if (equals) take_window_setting(equals + 1);
    }
}

void read_settings()
{
    midi_volume = DEFAULT_VOLUME;
    digi_volume = DEFAULT_VOLUME;
    FILE *file = std::fopen(SETTINGS_FILE, "r");
    if (!file) return;
    read_settings_from(file, midi_volume, digi_volume, stdout);
    // The volume pass left the file at its end, so the window pass must start over from the
    // beginning.
    std::rewind(file);
    read_window_setting_from(file);
    std::fclose(file);
}

bool write_settings_file(const char *path, int midi, int digi, const char *window)
{
    // The file is replaced by a rename, which only asks for the folder's
    // permission; a settings file that may not be written stays as it is.
    if (access(path, F_OK) == 0 && access(path, W_OK) != 0) return false;
    // For "kirr.ini" and process 4321 this is "kirr.ini.4321.new". O_EXCL makes open fail, and the
    // write give up, if that name already exists.
    std::string temporary = std::string(path) + "." + std::to_string(getpid()) + ".new";
    int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (fd < 0) return false;
    FILE *file = fdopen(fd, "w");
    if (!file) {
        close(fd);
        unlink(temporary.c_str());
        return false;
    }
    std::fprintf(file, "; Automatically Generated file - Will be overwritten\n");
    std::fprintf(file, "\nMIDI = %d\n", midi);
    std::fprintf(file, "DIGI = %d\n", digi);
    std::fprintf(file, "; EOF");
    if (*window) std::fprintf(file, "\nWindow = %s", window);
    // The data is flushed and synced and the close is checked, so the rename happens only after
    // every step of writing succeeded.
    bool written = std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    written = std::fclose(file) == 0 && written;
    if (!written || std::rename(temporary.c_str(), path) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

void write_settings()
{
    write_settings_file(SETTINGS_FILE, midi_volume, digi_volume, describe_window_setting().text);
}
