// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/folder_files.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char NAME_LETTERS[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr unsigned NAME_LETTER_COUNT = sizeof NAME_LETTERS - 1;

// A temporary nobody wrote for this long was left by a game killed while it
// wrote: a save takes a fraction of a second.
constexpr time_t STALE_AFTER_SECONDS = 60;

// How many random names a save tries. A name is taken only by a file
// someone put there, and there are 62^6 names.
constexpr int NAME_ATTEMPTS = 100;

bool same_file(const struct stat &a, const struct stat &b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Whether the name still stands for the file open on `fd`.
bool name_is_file(const std::string &name, int fd)
{
    struct stat by_name, open_file;
    return lstat(name.c_str(), &by_name) == 0 && fstat(fd, &open_file) == 0 && same_file(by_name, open_file);
}

// The folder part of a path ("." for a bare name) and the name in it.
void split_path(const std::string &path, std::string &folder, std::string &base)
{
    std::size_t slash = path.rfind('/');
    folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    base = slash == std::string::npos ? path : path.substr(slash + 1);
}

// Letters for a temporary name, from the kernel's random generator; should
// it have nothing to give, the clock, the process and a count stand in.
std::string random_letters()
{
    unsigned char bytes[TEMPORARY_RANDOM_LENGTH];
    if (getrandom(bytes, sizeof bytes, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bytes)) {
        static std::atomic<unsigned> count{0};
        timespec now;
        clock_gettime(CLOCK_REALTIME, &now);
        unsigned long long mix = static_cast<unsigned long long>(now.tv_nsec) ^
                                 (static_cast<unsigned long long>(now.tv_sec) << 30) ^
                                 (static_cast<unsigned long long>(getpid()) << 12) ^ ++count;
        for (unsigned char &byte : bytes) {
            mix = mix * 6364136223846793005ULL + 1442695040888963407ULL;
            byte = static_cast<unsigned char>(mix >> 56);
        }
    }
    std::string letters;
    for (unsigned char byte : bytes) letters += NAME_LETTERS[byte % NAME_LETTER_COUNT];
    return letters;
}

// Whether a temporary found in the folder was left by a killed game of this
// user: a regular file of ours that nobody wrote for a minute. Anything
// else (a folder, a FIFO, a link, another user's file, a fresh file) stays.
bool left_by_a_killed_game(const struct stat &found, time_t now)
{
    return S_ISREG(found.st_mode) && found.st_uid == geteuid() && found.st_mtime + STALE_AFTER_SECONDS < now;
}

// Removes the temporaries of `base` in `folder` that killed games left, so
// that they do not pile up. One that a running game holds its lock on is
// being written and stays.
void clear_stale_temporaries(const std::string &folder, const std::string &base)
{
    DIR *dir = opendir(folder.c_str());
    if (!dir) return;
    int folder_fd = dirfd(dir);
    time_t now = time(nullptr);
    while (dirent *entry = readdir(dir)) {
        if (!is_temporary_name(entry->d_name, base)) continue;
        struct stat found;
        if (fstatat(folder_fd, entry->d_name, &found, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!left_by_a_killed_game(found, now)) continue;
        int fd = openat(folder_fd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd >= 0) {
            struct stat opened;
            bool stays = fstat(fd, &opened) != 0 || !same_file(opened, found) || flock(fd, LOCK_EX | LOCK_NB) != 0;
            close(fd);
            if (stays) continue;
        }
        unlinkat(folder_fd, entry->d_name, 0);
    }
    closedir(dir);
}

// A new, empty temporary file of our own beside `path`, under a random
// name, locked while it is written so that no other game takes it for one
// a killed game left. O_EXCL never follows a link and never opens a file
// that is already there; the file gets the usual mode of a new file (0666
// less the umask). Returns the descriptor, or -1 with errno set.
int create_temporary(const std::string &path, std::string &name)
{
    for (int attempt = 0; attempt < NAME_ATTEMPTS; ++attempt) {
        name = path + TEMPORARY_MARK + random_letters();
        int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
        if (fd >= 0) {
            if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
                // Only someone who guessed the name could hold it; the file
                // is still ours alone to write.
            }
            return fd;
        }
        if (errno != EEXIST) return -1;
    }
    return -1;
}

// 0 when every byte was written, else the error of the first failed write.
int write_all(int fd, const unsigned char *data, std::size_t size)
{
    while (size > 0) {
        ssize_t written = write(fd, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return errno;
        if (written == 0) return ENOSPC;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return 0;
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

bool is_temporary_name(const std::string &name, const std::string &base)
{
    std::string prefix = base + TEMPORARY_MARK;
    if (name.size() != prefix.size() + TEMPORARY_RANDOM_LENGTH || name.compare(0, prefix.size(), prefix) != 0)
        return false;
    for (std::size_t k = prefix.size(); k < name.size(); ++k)
        if (!std::strchr(NAME_LETTERS, name[k])) return false;
    return true;
}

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

int replace_file(const char *path, const void *data, std::size_t size)
{
    struct stat old;
    bool had_file = lstat(path, &old) == 0;
    if (!had_file && errno != ENOENT) return errno;
    bool had_regular_file = had_file && S_ISREG(old.st_mode);
    if (had_file && S_ISDIR(old.st_mode)) return EISDIR;
    if (had_file && !had_regular_file && !S_ISLNK(old.st_mode)) return NOT_A_REGULAR_FILE;
    // A file its owner made read-only stays as it is, although the folder
    // would let a rename replace it.
    if (had_regular_file && access(path, W_OK) != 0) return errno;

    std::string folder, base;
    split_path(path, folder, base);
    clear_stale_temporaries(folder, base);
    std::string temporary;
    int fd = create_temporary(path, temporary);
    if (fd < 0) return errno;
    int error = write_all(fd, static_cast<const unsigned char *>(data), size);
    if (!error && had_regular_file && !keep_owner_and_mode(fd, old)) error = errno;
    if (!error && fsync(fd) != 0) error = errno;
    // Whoever may write the folder may have moved ours away and put
    // something else under its name: only our own file is renamed into
    // place or removed.
    bool ours = name_is_file(temporary, fd);
    if (!error && !ours) error = ENOENT;
    if (!error && std::rename(temporary.c_str(), path) != 0) error = errno;
    if (error && ours) unlink(temporary.c_str());
    close(fd);
    return error;
}

std::string saving_failure_text(int error)
{
    if (error == NOT_A_REGULAR_FILE) return "not a regular file";
    char buffer[256];
    return strerror_r(error, buffer, sizeof buffer);
}

void report_unsaved(const char *what, const char *path, int error)
{
    if (error == 0) return;
    std::fprintf(stderr, "Kirr!: %s: %s: %s\n", what, path, saving_failure_text(error).c_str());
}
