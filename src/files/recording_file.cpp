// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/recording_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int recording_fd = -1;
std::string recording_path;
int last_failure = 0;

}  // namespace

bool open_recording_file(const char *path, std::string &why)
{
    close_recording_file();
    // O_NOFOLLOW refuses a link as the name itself; O_NONBLOCK keeps a FIFO
    // from holding the game up before it is refused below.
    int fd = open(path, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) {
        // A FIFO without a reader answers ENXIO to a write-only open.
        why = errno == ELOOP ? "it is a symbolic link" : errno == ENXIO ? "it is not a regular file" : std::strerror(errno);
        return false;
    }
    struct stat found;
    if (fstat(fd, &found) != 0 || !S_ISREG(found.st_mode)) {
        close(fd);
        why = "it is not a regular file";
        return false;
    }
    // Writes block again as for any file.
    fcntl(fd, F_SETFL, O_WRONLY | O_APPEND);
    recording_fd = fd;
    recording_path = path;
    return true;
}

bool recording_matches() { return recording_fd >= 0; }

bool record_text(const std::string &text)
{
    if (recording_fd < 0) return true;
    struct stat before;
    bool sized = fstat(recording_fd, &before) == 0;
    const char *data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t written = write(recording_fd, data, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            last_failure = written < 0 ? errno : ENOSPC;
            if (sized && ftruncate(recording_fd, before.st_size) != 0) {
                // What was written of the match stays; the reader reports it.
            }
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

const std::string &recording_file_name() { return recording_path; }

int recording_failure() { return last_failure; }

void close_recording_file()
{
    if (recording_fd >= 0) close(recording_fd);
    recording_fd = -1;
}
