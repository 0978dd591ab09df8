// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/screenshot.h"

#include <cerrno>
#include <vector>

#include "present/allegro.h"
#include "present/assets.h"
#include "present/display.h"
#include "present/input_events.h"
#include "present/layers.h"

namespace {

// A write-only packfile that collects what Allegro's PCX writer puts out, so
// that the picture reaches the disk in one piece or not at all.
using picture_bytes = std::vector<unsigned char>;

picture_bytes &bytes_of(void *userdata) { return *static_cast<picture_bytes *>(userdata); }

int no_close(void *) { return 0; }
int no_getc(void *) { return EOF; }
int no_ungetc(int, void *) { return EOF; }
long no_read(void *, long, void *) { return 0; }
int no_seek(void *, int) { return -1; }
int not_at_end(void *) { return 0; }
int no_error(void *) { return 0; }

int put_byte(int c, void *userdata)
{
    bytes_of(userdata).push_back(static_cast<unsigned char>(c));
    return c;
}

long put_bytes(const void *p, long n, void *userdata)
{
    const unsigned char *first = static_cast<const unsigned char *>(p);
    bytes_of(userdata).insert(bytes_of(userdata).end(), first, first + n);
    return n;
}

const PACKFILE_VTABLE MEMORY_WRITER = {no_close, no_getc,  no_ungetc,  no_read, put_byte,
                                       put_bytes, no_seek, not_at_end, no_error};

// The picture in PCX, as Allegro writes it; empty when it could not be made.
picture_bytes encode_screenshot()
{
    picture_bytes picture;
    picture.reserve(SCREEN_WIDTH * SCREEN_HEIGHT / 2);
    PACKFILE *file = pack_fopen_vtable(&MEMORY_WRITER, &picture);
    if (!file) return {};
    int result = save_pcx_pf(file, game_screen, game_palette());
    pack_fclose(file);
    if (result != 0) return {};
    return picture;
}

}  // namespace

void save_screenshot()
{
    picture_bytes picture = encode_screenshot();
    if (picture.empty())
        screenshot_failed(ENOMEM);
    else
        store_screenshot(picture.data(), picture.size());
}

void look_after_screenshot_key(bool pressed)
{
    if (pressed || key_held(KEY_F1))
        save_screenshot();
    else
        screenshot_key_released();
}
