// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/home_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Picks the game's folder from XDG_DATA_HOME or HOME, makes it with its parents and changes into
// it. enter_home_folder runs choose_home_folder, then make_folders, then chdir, stopping at the
// first failure. Each failure becomes one line that begins with STAYING and names the folder it
// failed on.
constexpr const char *STAYING = "the files stay in the current folder: ";

bool is_set(const char *value) { return value && *value; }

std::string error_text(int error)
{
    char buffer[256];
    return strerror_r(error, buffer, sizeof buffer);
}

}  // namespace

home_folder_choice choose_home_folder(const char *xdg_data_home, const char *home)
{
    // Only an absolute XDG_DATA_HOME is used as it stands: "/data" gives "/data/kirr" with no
    // message.
    if (is_set(xdg_data_home) && xdg_data_home[0] == '/') return {std::string(xdg_data_home) + "/kirr", ""};
    std::string ignored;
    if (is_set(xdg_data_home))
        ignored = std::string("XDG_DATA_HOME is not an absolute path (") + xdg_data_home + ")";
    // Joins the note about an ignored XDG_DATA_HOME to the HOME failure, e.g. "...is not an
    // absolute path (rel) and HOME is not set".
    std::string and_ignored = ignored.empty() ? "" : ignored + " and ";
    if (!is_set(home)) return {"", STAYING + and_ignored + "HOME is not set"};
    if (home[0] != '/')
        return {"", STAYING + and_ignored + "HOME is not an absolute path (" + home + ")"};
    std::string path = std::string(home) + "/.local/share/kirr";
    return {path, ignored.empty() ? "" : ignored + ", so the files go to " + path};
}

int make_folders(const std::string &path, std::string &failed_at)
{
    // Every folder on the way, from the top down: the first that is missing
    // and all below it are made.
    for (std::size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
        std::string folder = path.substr(0, end);
        // For "/a/b", end is 2 and then npos, making "/a" then "/a/b". A doubled slash gives a
        // prefix ending in '/', which is skipped.
        if (!folder.empty() && folder.back() != '/' && mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
            failed_at = folder;
            return errno;
        }
        if (end == std::string::npos) break;
    }
    // The last name may stand for a file that is no folder.
    struct stat found;
    // EEXIST above also lets an existing non-folder pass, so the whole path is checked here.
    int error = stat(path.c_str(), &found) != 0 ? errno : S_ISDIR(found.st_mode) ? 0 : ENOTDIR;
    if (error) failed_at = path;
    return error;
}

home_folder_entry enter_home_folder()
{
    home_folder_choice choice = choose_home_folder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (choice.path.empty()) return {false, choice.message};
    std::string failed_at;
    int error = make_folders(choice.path, failed_at);
    if (!error && chdir(choice.path.c_str()) != 0) {
        error = errno;
        failed_at = choice.path;
    }
    if (error) return {false, STAYING + failed_at + ": " + error_text(error)};
    return {true, choice.message};
}
