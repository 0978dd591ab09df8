// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/screenshot.h"

#include <cerrno>
#include <vector>

#include "present/allegro.h"
#include "present/assets.h"
#include "present/display.h"
#include "present/folder_files.h"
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

// A held F1 saves the screen on every pass; a failure is told once per
// press, not once per pass.
bool failure_told = false;

// 0 when the picture was saved, else why not (as replace_file tells it).
int write_screenshot()
{
    picture_bytes picture;
    picture.reserve(SCREEN_WIDTH * SCREEN_HEIGHT / 2);
    PACKFILE *file = pack_fopen_vtable(&MEMORY_WRITER, &picture);
    if (!file) return ENOMEM;
    int result = save_pcx_pf(file, game_screen, game_palette());
    pack_fclose(file);
    if (result != 0) return ENOMEM;
    return replace_file(SCREENSHOT_FILE, picture.data(), picture.size());
}

}  // namespace

void save_screenshot()
{
    int error = write_screenshot();
    if (error && !failure_told) report_unsaved("the screenshot was not saved", SCREENSHOT_FILE, error);
    failure_told = failure_told || error;
}

void screenshot_key_released() { failure_told = false; }
