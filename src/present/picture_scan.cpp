// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/picture_scan.h"

#include "present/allegro.h"

namespace {

constexpr int PCX_HEADER_SIZE = 128;

int little_word(const unsigned char *at) { return at[0] | at[1] << 8; }

// The rows as the loader decodes them: each row on its own, a byte with the
// two top bits set is a run count for the next byte, any other byte is one
// pixel; a row ends once its bytes-per-line are reached. Every byte the
// loader will ask for must be there.
bool rows_are_present(PACKFILE *f, int height, int bytes_per_line)
{
    for (int y = 0; y < height; ++y) {
        int x = 0;
        while (x < bytes_per_line) {
            int c = pack_getc(f);
            if (c == EOF) return false;
            int run = 1;
            if ((c & 0xC0) == 0xC0) {
                run = c & 0x3F;
                if (pack_getc(f) == EOF) return false;
            }
            x += run;
        }
    }
    return true;
}

}  // namespace

bool picture_is_sound(const char *path)
{
    PACKFILE *f = pack_fopen(path, F_READ);
    if (!f) return false;
    unsigned char header[PCX_HEADER_SIZE];
    bool sound = pack_fread(header, PCX_HEADER_SIZE, f) == PCX_HEADER_SIZE;
    if (sound) {
        int manufacturer = header[0], encoding = header[2], bits = header[3], planes = header[65];
        int width = little_word(header + 8) - little_word(header + 4) + 1;
        int height = little_word(header + 10) - little_word(header + 6) + 1;
        int bytes_per_line = little_word(header + 66);
        sound = manufacturer == 10 && encoding == 1 && bits == 8 && planes == 1 && width >= 1 &&
                height >= 1 && width <= PICTURE_MAX_SIDE && height <= PICTURE_MAX_SIDE &&
                bytes_per_line >= width && rows_are_present(f, height, bytes_per_line);
    }
    pack_fclose(f);
    return sound;
}
