// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/frame_log.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace {

std::mutex log_lock;
std::FILE *log_file = nullptr;
// This is set on the first look even when the variable is unset or fopen fails, so the environment
// is read at most once and a failed open is never retried.
bool opened = false;
// These are events noted for the next frame shown; frame_shown stamps them all with its own time,
// not the time they were noted.
std::vector<std::string> waiting;

// Opens the log the first time it is asked for; the caller holds the lock.
std::FILE *open_log()
{
    if (!opened) {
        opened = true;
        const char *path = std::getenv("KIRR_FRAME_LOG");
        if (path && *path) log_file = std::fopen(path, "a");
    }
    return log_file;
}

void write_line(std::FILE *file, const std::string &what)
{
    auto now = std::chrono::steady_clock::now().time_since_epoch();
    long long ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
    std::fprintf(file, "%lld %s\n", ns, what.c_str());
    std::fflush(file);
}

}  // namespace

bool frame_log_on()
{
    std::lock_guard<std::mutex> hold(log_lock);
    return open_log() != nullptr;
}

void log_moment(const std::string &what)
{
    std::lock_guard<std::mutex> hold(log_lock);
    if (std::FILE *file = open_log()) write_line(file, what);
}

void note_frame_event(const std::string &what)
{
    std::lock_guard<std::mutex> hold(log_lock);
    // Nothing is queued while the log is off, so the queue never grows without a file to empty it
    // into.
    if (open_log()) waiting.push_back(what);
}

bool frame_event_waiting()
{
    std::lock_guard<std::mutex> hold(log_lock);
    return !waiting.empty();
}

void frame_shown()
{
    std::lock_guard<std::mutex> hold(log_lock);
    // This reads log_file without open_log: waiting can only hold entries after open_log has
    // opened the file.
    if (!log_file) return;
    for (const std::string &what : waiting) write_line(log_file, what);
    waiting.clear();
}
