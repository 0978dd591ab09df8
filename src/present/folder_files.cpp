// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/folder_files.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool same_file(const struct stat &a, const struct stat &b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Whether the name still stands for the file open on `fd`.
bool name_is_file(const std::string &name, int fd)
{
    struct stat by_name, open_file;
    return lstat(name.c_str(), &by_name) == 0 && fstat(fd, &open_file) == 0 && same_file(by_name, open_file);
}

// A temporary left behind by a write that was cut short is removed. One
// that another running game is writing right now (it holds a lock on it)
// is left alone. Whatever else stands under the name (a link, a FIFO) is
// only unlinked, never opened.
bool clear_old_temporary(const std::string &name)
{
    struct stat found;
    if (lstat(name.c_str(), &found) != 0) return errno == ENOENT;
    if (S_ISDIR(found.st_mode)) return false;
    if (S_ISREG(found.st_mode)) {
        int fd = open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd >= 0) {
            bool in_use = flock(fd, LOCK_EX | LOCK_NB) != 0;
            close(fd);
            if (in_use) return false;
        }
    }
    return unlink(name.c_str()) == 0 || errno == ENOENT;
}

// A new, empty temporary file of our own, locked while it is written.
// O_EXCL never follows a link and never opens an existing file.
int create_temporary(const std::string &name)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
        if (fd >= 0) {
            if (flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
            close(fd);
            return -1;
        }
        if (errno != EEXIST || !clear_old_temporary(name)) return -1;
    }
    return -1;
}

bool write_all(int fd, const unsigned char *data, std::size_t size)
{
    while (size > 0) {
        ssize_t written = write(fd, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// The owner first: changing it clears the set-id bits that the mode then
// puts back. Only root may give a file away, so a failed chown is no error.
bool keep_owner_and_mode(int fd, const struct stat &old)
{
    if (fchown(fd, old.st_uid, old.st_gid) != 0) {
        // Not root: the file stays ours.
    }
    return fchmod(fd, old.st_mode & 07777) == 0;
}

}  // namespace

std::string temporary_name(const char *path) { return std::string(path) + ".new"; }

file_reading read_regular_file(const char *path, std::size_t limit, std::string &text)
{
    text.clear();
    struct stat found;
    if (stat(path, &found) != 0 || !S_ISREG(found.st_mode)) return NO_REGULAR_FILE;
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return FILE_UNREADABLE;
    // The name may have changed between the look and the open.
    if (fstat(fd, &found) != 0 || !S_ISREG(found.st_mode)) {
        close(fd);
        return NO_REGULAR_FILE;
    }
    text.resize(limit);
    std::size_t length = 0;
    file_reading result = FILE_READ;
    while (length < limit) {
        ssize_t got = read(fd, &text[length], limit - length);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) result = FILE_UNREADABLE;
        if (got <= 0) break;
        length += static_cast<std::size_t>(got);
    }
    close(fd);
    text.resize(result == FILE_READ ? length : 0);
    return result;
}

bool replace_file(const char *path, const void *data, std::size_t size)
{
    struct stat old;
    bool had_file = lstat(path, &old) == 0;
    if (!had_file && errno != ENOENT) return false;
    bool had_regular_file = had_file && S_ISREG(old.st_mode);
    if (had_file && !had_regular_file && !S_ISLNK(old.st_mode)) return false;
    // A file its owner made read-only stays as it is, although the folder
    // would let a rename replace it.
    if (had_regular_file && access(path, W_OK) != 0) return false;

    std::string temporary = temporary_name(path);
    int fd = create_temporary(temporary);
    if (fd < 0) return false;
    bool written = write_all(fd, static_cast<const unsigned char *>(data), size) &&
                   (!had_regular_file || keep_owner_and_mode(fd, old)) && fsync(fd) == 0;
    // Another game clearing the name as ours was made would leave it with
    // someone else's file: only our own is renamed into place or removed,
    // and our lock on it lasts until it is.
    bool ours = name_is_file(temporary, fd);
    bool replaced = written && ours && std::rename(temporary.c_str(), path) == 0;
    if (!replaced && ours) unlink(temporary.c_str());
    close(fd);
    return replaced;
}
